// Open, Save, Save As, Insert and the enabling rules of the main window.

#include "tests/editor/MainWindowFixture.h"

#include <QApplication>
#include <QClipboard>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// An untitled page has no path, so Ctrl+S takes the Save As route through the file dialog. The
// name chosen there has no extension and is saved as "index.htm". Each "\n" of the editor text
// goes to disk as "\r\n", including the blank lines before the marker comment. Afterwards the page
// carries the new path, is no longer marked changed, and Save is off again.
TEST_F(MainWindowTest, SaveOfAnUntitledPageIsSaveAsAndWritesCrLfLines)
{
    Start();
    FileChoices = { Dir.File("index") };
    PressKey(Qt::Key_S, Qt::ControlModifier);
    // A name typed without an extension gets ".htm".
    EXPECT_EQ(ReadFileBytes(Dir.File("index.htm")), "<HTML>\r\n<HEAD>\r\n<TITLE>Place your title here</TITLE>\r\n</HEAD>\r\n"
                                                   "<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n\r\n\r\n<!---Made with Corvana--->");
    EXPECT_EQ(Document(), (DocumentState { Dir.File("index.htm"), false, false }));
}

// The bytes mix CR LF pairs, a tab and bytes above 0x7F in several arrangements. Getting every one
// back after Open and Save shows that whatever the editor does to line ends and characters on Open
// is undone on Save.
TEST_F(MainWindowTest, OpenThenSaveKeepsEveryByte)
{
    std::string bytes = "<p>caf\xC3\xA9 \xE9t\xE9 \x80\xFF</p>\r\n\t<b>x</b>\r\n\xA0 nbsp\r\n";
    Start();
    OpenPage("old.htm", bytes);
    EXPECT_EQ(Document(), (DocumentState { Dir.File("old.htm"), false, false }));
    // Save waits for a change, and typing would alter the bytes compared below. The button is
    // therefore enabled directly, so Ctrl+S writes the page exactly as it was opened.
    Form1->ToolbarButton977->SetEnabled(true);
    PressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(std::tuple(ReadFileBytes(Dir.File("old.htm")), Errors.empty()), std::tuple(bytes, true));
}

TEST_F(MainWindowTest, NewAndOpenAskBeforeDiscardingChanges)
{
    WriteFileBytes(Dir.File("a.htm"), "A");
    Start();
    Form1->RichEdit1->SetSelText("typed");
    std::string before = Form1->RichEdit1->Text();

    // Answers holds the replies given to the editor's questions in turn, and Questions records
    // each question asked. No to discarding the typed text stops Open before any file dialog, so
    // no dialog title is recorded and the text is unchanged.
    Answers = { mrNo };
    PressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(std::tuple(Questions[0].Text, Questions[0].Buttons, FileDialogTitles.size(), Form1->RichEdit1->Text()),
        std::tuple("Are you sure you want to discard the changes?", unsigned(mbYes | mbNo), 0u, before));

    Answers = { mrYes };
    // With Yes the typed text is dropped and the chosen file is loaded.
    OpenFile(Dir.File("a.htm"));
    EXPECT_EQ(Form1->RichEdit1->Text(), "A");

    // Without changes nothing is asked.
    Questions.clear();
    // The loaded page is unchanged, so Open goes straight to the file dialog. Choosing nothing
    // there leaves two dialogs in all (the previous Open's and this one) and no question.
    OpenFile(std::nullopt);
    EXPECT_EQ(std::tuple(Questions.size(), FileDialogTitles.size()), std::tuple(0u, 2u));
}

TEST_F(MainWindowTest, AFailedSaveKeepsTheOldFileThePathAndTheChanges)
{
    Start();
    // OpenPage returns the path it opened. The 4096 typed characters make the page far larger than
    // the 1024-byte limit set below.
    std::string page = OpenPage("page.htm", "old contents");
    Form1->RichEdit1->SetSelText(std::string(4096, 'n'));
    // A file-size limit makes the write fail as a full disk would, whoever runs the test.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Past RLIMIT_FSIZE the kernel sends SIGXFSZ, whose default action ends the process; with the
    // signal ignored, the write fails with EFBIG instead and the editor meets an ordinary write
    // error.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered and the hard limit stays at old.rlim_max, so the old soft
    // limit can be put back without privileges.
    const struct rlimit small { 1024, old.rlim_max };
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The limit holds for the whole test process, so it and the signal handler are restored right
    // after the press; otherwise later writes of the test would fail too.
    Do([this] { PressKey(Qt::Key_S, Qt::ControlModifier); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(Errors.size(), 1u);
    // The file keeps its old bytes, the page stays marked changed and the path field still names
    // the file, so the user can still try another Save.
    EXPECT_EQ(std::tuple(ReadFileBytes(page), Form1->RichEdit1->Modified(), Form1->Edit1->Text()),
        std::tuple("old contents", true, page));
    EXPECT_EQ(std::filesystem::directory_iterator(Dir.Path())->path().filename(), "page.htm") << "no temporary file is left";
}

TEST_F(MainWindowTest, SaveIntoAMissingFolderIsShownAndChangesNothing)
{
    Start();
    Form1->RichEdit1->SetSelText("x");
    // Edit1 holds the page's path. Giving it one under folders that do not exist makes Save write
    // there without a dialog, and the single message names that full path while the changes stay.
    Form1->Edit1->SetText(Dir.File("no/such/folder/page.htm"));
    Do([this] { PressKey(Qt::Key_S, Qt::ControlModifier); });
    EXPECT_EQ(std::tuple(Errors, Form1->RichEdit1->Modified()),
        std::tuple(std::vector { "Cannot create file " + Dir.File("no/such/folder/page.htm") }, true));
}

TEST_F(MainWindowTest, OpeningAMissingBinaryOrHugeFileChangesNothing)
{
    WriteFileBytes(Dir.File("binary.htm"), std::string("MZ\0\0\x90", 5));
    WriteFileBytes(Dir.File("huge.htm"), std::string(TRichEdit::kMaxFileSize + 1, 'a'));
    Start();
    std::string before = Form1->RichEdit1->Text();
    // Errors is cleared for each name, so each round counts only its own messages. In every round
    // the editor text and the "Untitled" path must stay as before the first.
    for (const char* name : { "missing.htm", "binary.htm", "huge.htm" }) {
        Errors.clear();
        // The dialog itself refuses a missing file; the others reach the load.
        Do([&] { OpenFile(Dir.File(name)); });
        EXPECT_EQ(Errors.size(), std::string(name) == "missing.htm" ? 0u : 1u) << name;
        EXPECT_EQ(std::tuple(Form1->RichEdit1->Text(), Form1->Edit1->Text()), std::tuple(before, "Untitled")) << name;
    }
}

// A FIFO opened for reading waits for a writer, and /dev/zero never reaches its end, so both must
// be refused as not being files before any read. The sparse file reports a size far over the 32 MB
// limit while taking no disk blocks.
TEST_F(MainWindowTest, OpenAndInsertRefuseSpecialAndHugeFilesWithoutReadingOrWaiting)
{
    std::string fifo = Dir.File("pipe.htm");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string sparse = Dir.File("sparse.htm");
    WriteFileBytes(sparse, "");
    // 20 << 30 is 20 × 1,073,741,824 = 21,474,836,480 bytes, set by resize_file so only the length
    // changes.
    std::filesystem::resize_file(sparse, std::uintmax_t(20) << 30);  // 20 GB, no blocks
    const std::pair<std::string, const char*> cases[] = {
        { fifo, ": it is not a file" }, { "/dev/zero", ": it is not a file" },
        { sparse, ": it is larger than the editor takes (32 MB)" },
    };
    Start();
    std::string before = Form1->RichEdit1->Text();
    for (const auto& [file, reason] : cases) {
        // Each file goes through both Open (Ctrl+O) and Insert (the Insert1 menu), and both must
        // give the same message and leave the page untitled and unchanged.
        for (bool insert : { false, true }) {
            SCOPED_TRACE(file + (insert ? " (Insert)" : " (Open)"));
            Errors.clear();
            FileChoices = { file };
            alarm(20);  // a read that blocks fails the run instead of hanging it
            Do([&] { insert ? ChooseMenu("Insert1") : PressKey(Qt::Key_O, Qt::ControlModifier); });
            alarm(0);
            EXPECT_EQ(std::tuple(Errors, Form1->RichEdit1->Text(), Form1->Edit1->Text()),
                std::tuple(std::vector { "Cannot open file " + file + reason }, before, "Untitled"));
        }
    }
}

TEST_F(MainWindowTest, SaveAsAsksBeforeReplacingAFile)
{
    WriteFileBytes(Dir.File("taken.htm"), "keep me");
    Start();
    Answers = { mrNo };
    // The name without an extension gets ".htm" and so meets the existing file. No to the replace
    // question keeps its bytes and leaves the page untitled.
    FileChoices = { Dir.File("taken") };
    ChooseMenu("Saveas1");
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_NE(Questions[0].Text.find("already exists"), std::string::npos);
    EXPECT_EQ(std::tuple(ReadFileBytes(Dir.File("taken.htm")), Form1->Edit1->Text()), std::tuple("keep me", "Untitled"));
}

TEST_F(MainWindowTest, InsertPutsTheFileAtTheCaretAndLeavesPathAndSaveButton)
{
    WriteFileBytes(Dir.File("part.txt"), "one\r\ntwo");
    WriteFileBytes(Dir.File("part.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Bold\\par words}");
    Start();
    // SetPage puts "[]" in the editor with the caret at 1, between the brackets.
    SetPage("[]", 1);
    Form1->RichEdit1->SetModified(false);
    FileChoices = { Dir.File("part.txt") };
    ChooseMenu("Insert1");
    // The file's "\r\n" arrives as "\n", giving "[one\ntwo]", and the caret ends after the 7
    // inserted characters at 1 + 7 = 8 with nothing selected. The page is changed but keeps
    // "Untitled", Save stays off, and the dialog is titled "Insert File".
    EXPECT_EQ(std::tuple(EditorState(), Document(), FileDialogTitles.back()),
        std::tuple(PageState { "[one\ntwo]", 8, 0 }, DocumentState { "Untitled", true, false }, "Insert File"));

    // A selection is replaced; rich text comes in as its plain text.
    Select(1, 7);
    // Select(1, 7) covered "one\ntwo". The RTF's \par becomes the "\n" between "Bold" and "words",
    // and its font table adds no text.
    FileChoices = { Dir.File("part.rtf") };
    ChooseMenu("Insert1");
    EXPECT_EQ(Form1->RichEdit1->Text(), "[Bold\nwords]");
}

TEST_F(MainWindowTest, AnyKeyInTheEditorEnablesSave)
{
    Start();
    EXPECT_FALSE(Form1->ToolbarButton977->Enabled());
    // The left arrow only moves the caret, yet Save becomes enabled while the modified flag stays
    // false.
    PressKey(Qt::Key_Left);
    EXPECT_EQ(std::tuple(Form1->ToolbarButton977->Enabled(), Form1->RichEdit1->Modified()), std::tuple(true, false))
        << "an arrow key changes nothing";
}

TEST_F(MainWindowTest, CtrlSSavesOnceThroughTheContextMenu)
{
    Start();
    OpenPage("p.htm", "P");
    int saves = 0;
    // Save2 is the context menu's Save. Wrapping its OnClick counts the saves while still running
    // the original handler.
    auto* save2 = FindComponentAs<TMenuItem>(Form1, "Save2");
    auto original = save2->OnClick;
    save2->OnClick = [&](TObject* s) {
        ++saves;
        original(s);
    };
    // Z without a modifier types "z" at the caret, which sits at 0 after opening, so the page
    // becomes "zP".
    PressKey(Qt::Key_Z, Qt::NoModifier);
    ASSERT_TRUE(Form1->RichEdit1->Modified());
    PressKey(Qt::Key_S, Qt::ControlModifier);
    // Exactly one save ran and the file holds "zP" with no "s" added, so Ctrl+S did not also reach
    // the editor as a typed key.
    EXPECT_EQ(std::tuple(saves, Document(), ReadFileBytes(Dir.File("p.htm"))),
        std::tuple(1, DocumentState { Dir.File("p.htm"), false, false }, "zP")) << "the shortcut is no key for the editor";
}

TEST_F(MainWindowTest, CutAndCopyFollowTheSelectionAndCutEnablesSave)
{
    Start();
    // ToolbarButton975 and ToolbarButton978 are the Cut and Copy buttons, and both follow whether
    // anything is selected.
    auto cutAndCopy = [] { return std::tuple(Form1->ToolbarButton975->Enabled(), Form1->ToolbarButton978->Enabled()); };
    Form1->RichEdit1->SetSelStart(0);
    EXPECT_EQ(cutAndCopy(), std::tuple(false, false));
    // Six characters from 0 are the skeleton's "<HTML>".
    Form1->RichEdit1->SetSelLength(6);
    EXPECT_EQ(cutAndCopy(), std::tuple(true, true));

    ClickOn(Form1->ToolbarButton978);
    EXPECT_EQ(std::tuple(Form1->ToolbarButton977->Enabled(), QApplication::clipboard()->text().toStdString()),
        std::tuple(false, "<HTML>")) << "Copy does not enable Save";
    // Cut removes "<HTML>", so the text now starts with the newline that followed it.
    ClickOn(Form1->ToolbarButton975);
    EXPECT_EQ(std::tuple(Form1->ToolbarButton977->Enabled(), Form1->RichEdit1->Text().substr(0, 7)),
        std::tuple(true, "\n<HEAD>"));

    Form1->RichEdit1->SetSelStart(0);
    // With the caret back at 0, ToolbarButton979 pastes the clipboard's "<HTML>" in front,
    // restoring the first line.
    ClickOn(Form1->ToolbarButton979);
    EXPECT_EQ(Form1->RichEdit1->Text().substr(0, 7), "<HTML>\n");

    ChooseMenu("PopupMenu1");
    // After the paste nothing is selected, so Cut is off, while the clipboard text keeps Paste on
    // and the edits keep Undo on.
    EXPECT_EQ(std::tuple(Form1->Paste1->Enabled, Form1->Cut1->Enabled, Form1->Undo1->Enabled), std::tuple(true, false, true));
}

TEST_F(MainWindowTest, OfTheEditCommandsOnlyCutAndPasteOfferSave)
{
    const std::pair<const char*, bool> commands[] = {
        { "Cut1", true }, { "Copy1", false }, { "Paste1", true }, { "SelectAll1", false }, { "Undo1", false },
    };
    for (const auto& [item, offered] : commands) {
        // Start runs again for each command, so each begins with Save off. The clipboard text
        // gives Paste something to put over the six selected characters.
        Start();
        QApplication::clipboard()->setText("clip");
        Select(0, 6);
        ChooseMenu(item);
        EXPECT_EQ(Form1->ToolbarButton977->Enabled(), offered) << item;
    }
}

TEST_F(MainWindowTest, AFileThatCannotBeReadLeavesTheChangesAndSave)
{
    const std::string binary = Dir.File("binary.htm");
    WriteFileBytes(binary, std::string("MZ\0\0\x90", 5));
    // The same unreadable file makes Open, Insert and New fail. For New, the program folder field
    // points at the test folder, which holds no template, and position 2 is the choice that reads
    // one. Each Yes answers the question about discarding the typed text.
    const std::pair<const char*, std::function<void()>> commands[] = {
        { "Open", [&] { Answers = { mrYes }; OpenFile(binary); } },
        { "Insert", [&] { FileChoices = { binary }; ChooseMenu("Insert1"); } },
        { "New from a missing template", [&] { Form1->Edit3->SetText(Dir.Path()); Answers = { mrYes }; NewPage(2); } },
    };
    for (const auto& [command, run] : commands) {
        Start();
        // One typed x marks the page changed and enables Save; this is the state each failed
        // command must leave.
        PressKey(Qt::Key_X);
        const PageState before = EditorState();
        Errors.clear();
        Do(run);
        // One message, the same text and caret, and still an untitled, changed page with Save on.
        EXPECT_EQ(std::tuple(Errors.size(), EditorState(), Document()), std::tuple(1u, before, DocumentState { "Untitled", true, true }))
            << command;
    }
}
