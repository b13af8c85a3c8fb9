// The New command and its New Template dialog.

#include "tests/editor/MainWindowFixture.h"

#include "page/PageSkeleton.h"
#include "platform/FileIO.h"

// NewPage(1, title) picks the second template, the default skeleton, and types the title. The
// title goes in exactly as typed, markup characters included, and the result is an untitled,
// unchanged page with Save off.
TEST_F(MainWindowTest, DefaultTemplateWritesTheSkeletonWithTheTypedTitle)
{
    Start();
    OpenPage("open.htm", "open");
    // Save is enabled by hand so the check below shows that New turns it off again.
    Form1->ToolbarButton977->SetEnabled(true);

    NewPage(1, "My <b>&</b> page");
    EXPECT_EQ(std::tuple(Form1->RichEdit1->Text(), Document()),
        std::tuple(PageSkeleton(true, "My <b>&</b> page"), DocumentState { "Untitled", false, false }));
    // The dialog's title field returns to its default text and stays enabled for this choice, and
    // its label keeps its caption.
    EXPECT_EQ(std::tuple(Form2->Edit1->Text(), Form2->Edit1->Enabled(), Form2->Label2->Caption()),
        std::tuple("Place your title here", true, "Orvelin"));

    // An empty title leaves the TITLE element empty.
    NewPage(1, "");
    EXPECT_NE(Form1->RichEdit1->Text().find("<TITLE></TITLE>"), std::string::npos);
}

TEST_F(MainWindowTest, DefaultTemplateFollowsTheTagCase)
{
    SetSetting("Upercase", "No");
    Start();
    // "No" in the Upercase setting gives the lower-case skeleton.
    NewPage(1);
    EXPECT_EQ(Form1->RichEdit1->Text(), PageSkeleton(false, "Place your title here"));
}

TEST_F(MainWindowTest, BlankDocumentStartsAnUntitledUnchangedPage)
{
    Start();
    OpenPage("keep.htm", "keep");
    // Position 0, the blank page, gives empty text and disables the dialog's title field.
    NewPage(0);
    EXPECT_EQ(std::tuple(Form1->RichEdit1->Text(), Form1->Edit1->Text(), Form1->RichEdit1->Modified(), Form2->Edit1->Enabled()),
        std::tuple("", "Untitled", false, false));

    // A later Save asks for a name instead of overwriting the old file.
    PressKey(Qt::Key_S, Qt::ControlModifier);
    // Two file dialogs in all means this Save asked for a name, while keep.htm still holds "keep".
    EXPECT_EQ(std::tuple(ReadFileBytes(Dir.File("keep.htm")), FileDialogTitles.size()), std::tuple("keep", 2u));
}

TEST_F(MainWindowTest, AlphabeticalReadsTheTemplateOfTheTagCase)
{
    Start();
    // Position 2 loads its template from the program folder in Edit3: Alphabet.lat for upper-case
    // tags, Alphabet2.lat for lower case. ToEditorText gives the file's text in the form the
    // editor holds it.
    NewPage(2);
    std::string upper = ReadFileBytes(Form1->Edit3->Text() + "/Alphabet.lat");
    ASSERT_FALSE(upper.empty());
    // The dialog's own editor stays empty and the page gets no path.
    EXPECT_EQ(std::tuple(Form1->RichEdit1->Text(), Form2->RichEdit1->Text(), Form1->Edit1->Text()),
        std::tuple(ToEditorText(upper), "", "Untitled"));

    SetSetting("Upercase", "No");
    Start();
    NewPage(2);
    EXPECT_EQ(Form1->RichEdit1->Text(), ToEditorText(ReadFileBytes(Form1->Edit3->Text() + "/Alphabet2.lat")));
}

TEST_F(MainWindowTest, AMissingTemplateIsShownAndThePageStays)
{
    Start();
    // Edit3 now points at the test folder, which has no Alphabet.lat.
    Form1->Edit3->SetText(Dir.Path());
    std::string before = Form1->RichEdit1->Text();
    NewPage(2);
    EXPECT_EQ(std::tuple(Errors, Form1->RichEdit1->Text(), Form2->Label2->Caption()),
        std::tuple(std::vector { "Cannot open file " + Dir.File("Alphabet.lat") }, before, "Orvelin"));
}

TEST_F(MainWindowTest, CancelChangesNothing)
{
    Start();
    std::string before = Form1->RichEdit1->Text();
    // Cancelling the dialog leaves both the page text and the dialog's label as they were.
    NewPage(-1);
    EXPECT_EQ(std::tuple(Form1->RichEdit1->Text(), Form2->Label2->Caption()), std::tuple(before, "Orvelin"));
}

TEST_F(MainWindowTest, OkWithoutASelectionSaysSoAndTheDialogStays)
{
    Start();
    bool stillOpen = false;
    // InModal runs while the dialog is shown modally. A ModalResult of mrNone there means the
    // dialog has not closed.
    InModal = [&](TForm* form) {
        auto* dialog = static_cast<TForm2*>(form);
        dialog->ListView1->SetSelected(nullptr);
        ClickOn(dialog->Button1);
        stillOpen = dialog->ModalResult() == mrNone;
        // A double-click on empty space closes nothing either.
        auto* list = static_cast<QListWidget*>(dialog->ListView1->Widget());
        ClickInView(list, list->viewport()->rect().bottomRight() - QPoint(2, 2), true);
        stillOpen = stillOpen && dialog->ModalResult() == mrNone;
        // A double-click on an item closes it and carries out that choice.
        ClickInView(list, list->visualItemRect(list->item(0)).center(), true);
    };
    // The last double-click chose item 0, the blank page, so the text ends empty. The single
    // question is the error about the missing selection.
    PressKey(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(std::tuple(stillOpen, Questions.size()), std::tuple(true, 1u));
    EXPECT_EQ(std::tuple(Questions[0].Text, Questions[0].Type, Form1->RichEdit1->Text()),
        std::tuple("You have to select a template", mtError, ""));
}

TEST_F(MainWindowTest, ChoicesAreTakenByPositionNotCaption)
{
    Start();
    // Item 1 takes the caption of item 2, yet choosing position 1 still gives the default
    // skeleton.
    Form2->ListView1->Items(1)->SetCaption("Alphabetical");
    NewPage(1, "T");
    EXPECT_EQ(Form1->RichEdit1->Text(), PageSkeleton(true, "T"));
}

TEST_F(MainWindowTest, EveryChoiceStartsAnUntitledPageWithNothingToSave)
{
    // Each round opens a file, types x and answers Yes to discarding. Every choice must then leave
    // an untitled, unchanged page with Save off.
    for (int position : { 0, 1, 2 }) {
        Start();
        OpenPage("open.htm", "open");
        PressKey(Qt::Key_X);
        Answers = { mrYes };
        NewPage(position);
        EXPECT_EQ(Document(), (DocumentState { "Untitled", false, false })) << position;
    }
}
