// Start-up of the main window: settings, the page skeleton, layout on
// resize, the start-up tip and the close question.

#include "tests/editor/MainWindowFixture.h"

#include "page/PageSkeleton.h"
#include "platform/StrUtils.h"

// The editor holds these lines with "\n"; the same skeleton goes to disk with "\r\n" pairs.
static const std::string kUpperSkeleton =
    "<HTML>\n<HEAD>\n<TITLE>Place your title here</TITLE>\n</HEAD>\n<BODY>\n\n\n</BODY>\n</HTML>\n\n\n<!---Made with Corvana--->";

TEST_F(MainWindowTest, FirstStartShowsTheUpperCaseSkeletonWithTheCaretInTheBody)
{
    Start();
    EXPECT_EQ(std::tuple(Form1->Caption(), Form1->Edit4->Text(), Form1->StatusBar1->SimpleText()),
        std::tuple("Corvana", "Upercase", "Welcome to Corvana"));
    // find gives the index of "<BODY>", and 7 is the length of "<BODY>\n". The caret thus starts
    // on the body's first empty line with nothing selected.
    EXPECT_EQ(EditorState(), (PageState { kUpperSkeleton, int(kUpperSkeleton.find("<BODY>\n") + 7), 0 }));
    EXPECT_EQ(Document(), (DocumentState { "Untitled", false, false }));

    // The marker comment is grey, the text before it is not.
    Select(int(kUpperSkeleton.rfind("<!---")), 3);
    EXPECT_EQ(Form1->RichEdit1->SelColor(), clGray);
    Select(0, 3);
    EXPECT_NE(Form1->RichEdit1->SelColor(), clGray);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(MainWindowTest, TheProgramFolderIsTheFolderOfTheProgramNotTheCurrentOne)
{
    Start();
    // Edit3 holds the running program's folder, not the current directory, and the logo loaded
    // from it shows that path is used.
    EXPECT_EQ(Form1->Edit3->Text(), ExtractFileDir(TApplication::ExeName()));
    EXPECT_FALSE(Form1->Image2->Empty()) << "the logo is loaded from the program folder";
}

TEST_F(MainWindowTest, LowerCaseSettingGivesTheLowerCaseSkeleton)
{
    SetSetting("Upercase", "No");
    Start();
    // The lower-case choice also shows as a pressed itaPopupButton2, and loading the skeleton does
    // not mark the page changed.
    EXPECT_EQ(std::tuple(Form1->Edit4->Text(), Form1->itaPopupButton2->Down(), Form1->RichEdit1->Modified()),
        std::tuple("Lowercase", true, false));
    const std::string skeleton = PageSkeleton(false, "Place your title here");
    EXPECT_EQ(EditorState(), (PageState { skeleton, int(skeleton.find("<body>\n") + 7), 0 }));
}

TEST_F(MainWindowTest, OnlyExactlyNoSelectsLowerCase)
{
    // The setting is compared with "No" exactly, so other case forms, "Yes" and the empty string
    // all keep upper case.
    for (const char* value : { "no", "NO", "Yes", "" }) {
        SetSetting("Upercase", value);
        Start();
        EXPECT_EQ(Form1->Edit4->Text(), "Upercase") << value;
    }
}

TEST_F(MainWindowTest, PanelSettingOneHidesThePanelAnyOtherNumberShowsIt)
{
    for (int value : { 1, 0, 2, 7 }) {
        // 1 hides the panel, while 0, 2 and 7 show it. FormResize runs by hand to lay the window
        // out before the width check, and itaPopupButton1 is pressed exactly when the panel shows.
        SetSetting("Panel", value);
        Start();
        Form1->FormResize(Form1);
        const bool shown = value != 1;
        // Hidden, the editor fills the window; shown, it leaves the panel its width.
        const bool fits = shown ? Form1->RichEdit1->Width() == Form1->Width() - 217 : Form1->RichEdit1->Align() == alClient;
        EXPECT_EQ(std::tuple(Form1->Panel3->Visible(), fits, Form1->itaPopupButton1->Down()), std::tuple(shown, true, shown))
            << value;
    }
}

TEST_F(MainWindowTest, ToolbarsTakeTheWindowWidthOnResize)
{
    Start();
    // The posted messages run first so the new size is in place when FormResize lays out; each
    // toolbar then starts at 0 and is 8 narrower than the form.
    Form1->SetBounds(0, 0, 700, 500);
    ProcessPostedMessages();
    Form1->FormResize(Form1);
    for (TitaToolBar* bar : { Form1->MainMenu, Form1->Standard, Form1->Toolbar1 })
        EXPECT_EQ(std::tuple(bar->Width(), bar->Left()), std::tuple(Form1->Width() - 8, 0)) << bar->Name;
}

TEST_F(MainWindowTest, StartUpTipIsShownOnceWhenNotSwitchedOff)
{
    // With the tip on, Start shows it as one modal dialog, and the later resizes must not show it
    // again.
    Start(/*tip=*/true);
    EXPECT_EQ(std::tuple(ModalShowings, Form1->Label6->Caption()), std::tuple(1, "Orvelins"));
    Form1->FormResize(Form1);
    Form1->FormResize(Form1);
    EXPECT_EQ(ModalShowings, 1);
}

TEST_F(MainWindowTest, NoSettingsKeyCreatesItOnFirstAccess)
{
    // After a start that reads the settings, the settings key exists, made on its first access.
    Start(/*tip=*/true);
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    EXPECT_TRUE(reg.KeyExists("Software\\Corvana"));
}

TEST_F(MainWindowTest, ASettingOfTheWrongTypeIsShownOnceAndReadsAsAbsent)
{
    // Each setting gets a value of the other type: a number for Upercase and Tip, a string for
    // Panel.
    const std::pair<std::string, std::function<void()>> cases[] = {
        { "Upercase", [] { SetSetting("Upercase", 5); } }, { "Panel", [] { SetSetting("Panel", "1"); } },
        { "Tip", [] { SetSetting("Tip", 0); } },
    };
    for (const auto& [name, store] : cases) {
        SCOPED_TRACE(name);
        Errors.clear();
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        // The whole key is deleted first, so the wrongly typed value is the only setting present.
        reg.DeleteKey("Software\\Corvana");
        store();
        // The tip is switched on only in the Tip case, so only that case reads Tip.
        Start(/*tip=*/name == "Tip");
        // Exactly one message names the setting. The value then counts as absent, giving the
        // defaults checked below.
        EXPECT_EQ(Errors, std::vector { "Invalid data type for '" + name + "'" });

        // The window is complete: upper case, logo, side panel, laid out;
        // typed text goes into the body.
        EXPECT_EQ(std::tuple(Form1->Edit4->Text(), Form1->Image2->Empty(), Form1->Panel3->Visible(), Form1->RichEdit1->Width()),
            std::tuple("Upercase", false, true, Form1->Width() - 217));
        EXPECT_EQ(Form1->RichEdit1->SelStart(), int(kUpperSkeleton.find("<BODY>\n") + 7));
        PressKey(Qt::Key_X);
        // The x typed at the start caret lands on the body's first empty line.
        EXPECT_NE(Form1->RichEdit1->Text().find("<BODY>\nx\n"), std::string::npos);

        Form1->SetBounds(0, 0, 700, 500);
        ProcessPostedMessages();
        Form1->FormResize(Form1);
        // Laying out again after SetBounds must not bring another message.
        EXPECT_EQ(Errors.size(), 1u) << "a resize does not repeat the message";
    }
}

TEST_F(MainWindowTest, ClosingWithoutChangesAsksNothing)
{
    Start();
    // CloseBox presses the window's close box; with no changes the application ends without a
    // question.
    CloseBox(Form1);
    EXPECT_EQ(std::tuple(Application->Terminated(), Questions.size()), std::tuple(true, 0u));
}

TEST_F(MainWindowTest, ClosingWithChangesAsksAndFollowsTheAnswer)
{
    Start();
    Form1->RichEdit1->SetSelText("x");
    // Each close box that closes the window.
    int closes = 0;
    // OnClose counts only the closes that go through.
    Form1->OnClose = [&closes](TObject*, TCloseAction&) { ++closes; };

    // Cancel keeps the window open, and the question offers Yes, No and Cancel.
    Answers = { mrCancel };
    CloseBox(Form1);
    ASSERT_EQ(std::tuple(closes, Questions.size()), std::tuple(0, 1u));
    EXPECT_EQ(std::tuple(Questions[0].Text, Questions[0].Buttons), std::tuple("Do you want to save the changes?", mbYesNoCancel));

    // Yes on an "Untitled" page asks for a name; cancelling that keeps all.
    Answers = { mrYes };
    CloseBox(Form1);
    EXPECT_EQ(std::tuple(closes, FileDialogTitles.size(), Form1->RichEdit1->Modified(), Form1->Edit1->Text()),
        std::tuple(0, 1u, true, "Untitled"));

    // Yes with a name saves and still keeps the window open; the next close
    // finds nothing to save.
    Answers = { mrYes };
    FileChoices = { Dir.File("page.htm") };
    CloseBox(Form1);
    EXPECT_EQ(std::tuple(closes, Form1->RichEdit1->Modified(), FileExists(Dir.File("page.htm")), Application->Terminated()),
        std::tuple(0, false, true, false));
    // Nothing is changed now, so this close asks nothing and ends the application.
    CloseBox(Form1);
    EXPECT_EQ(std::tuple(closes, Application->Terminated()), std::tuple(1, true));

    Form1->RichEdit1->SetSelText("y");
    Answers = { mrNo };
    // After a new change, No closes without saving.
    CloseBox(Form1);
    EXPECT_EQ(closes, 2);
}

TEST_F(MainWindowTest, ExitAsksLikeClosingAndEndsOnlyWhenAllowed)
{
    Start();
    Form1->RichEdit1->SetSelText("unsaved");
    // Cancel leaves the application running; No then ends it without saving.
    Answers = { mrCancel };
    ChooseMenu("Exit1");
    EXPECT_EQ(std::tuple(Questions.size(), Application->Terminated()), std::tuple(1u, false));

    Answers = { mrNo };
    ChooseMenu("Exit1");
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(MainWindowTest, ACorruptSettingsStoreReadsAsEmptyAndIsNotOverwritten)
{
    // XDG_CONFIG_HOME names the settings folder the test uses, and the store file of
    // HKEY_LOCAL_MACHINE is filled with bytes that are not in the store's format.
    std::string folder = std::string(std::getenv("XDG_CONFIG_HOME")) + "/corvana-registry";
    std::filesystem::create_directories(folder);
    std::string file = folder + "/HKEY_LOCAL_MACHINE";
    const std::string garbage = "\x01\x02 this is not a settings file [[[";
    WriteFileBytes(file, garbage);
    StartDesktop();  // not Start(): its switching off of the tip would write the store
    MakeWindows();
    // The store reads as empty: upper case, the panel shown and the tip shown once. The file keeps
    // its bytes because nothing is written back.
    EXPECT_EQ(std::tuple(Form1->Edit4->Text(), Form1->Panel3->Visible(), ModalShowings, ReadFileBytes(file)),
        std::tuple("Upercase", true, 1, garbage)) << "the tip shows as with no settings at all";
}

TEST_F(MainWindowTest, TheFirstPageGreysItsMarkerCommentInEitherCase)
{
    for (const char* setting : { "Yes", "No" }) {
        SetSetting("Upercase", setting);
        Start();
        // With either setting, the three characters at the marker comment are grey.
        Select(int(Form1->RichEdit1->Text().rfind(kMarkerComment)), 3);
        EXPECT_EQ(Form1->RichEdit1->SelColor(), clGray) << setting;
    }
}
