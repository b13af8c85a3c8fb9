// The Image dialog: the element it writes in either tag case and with any
// quote, its refusal of an empty source, the browse step, the border's
// arrows, and its reset on every way out.

#include "tests/dialogs/ElementDialogFixture.h"

#include "platform/FileMask.h"

using ImageDialogTest = DialogsTest<TForm5>;

TEST_F(ImageDialogTest, WritesTheAttributesGivenAndStartsAfreshOnEveryOpening)
{
    // Design-time settings checked before any opening: the eight alignments in order, an empty
    // alignment, help context 39, OK as default, Cancel without the Cancel flag, and the file
    // filter.
    EXPECT_EQ(std::tuple(ListItems(Form5->ComboBox1), Form5->ComboBox1->Text(), Form5->Caption(), Form5->HelpContext,
                  Form5->Button1->Default, Form5->Button2->Cancel, Form5->OpenDialog1->Filter),
        std::tuple(std::vector<std::string> { "TOP", "LEFT", "RIGHT", "MIDDLE", "TEXTTOP", "ABSMIDDLE", "BASELINE", "BOTTOM" },
            "", "Image", 39, true, false, "Image Files (*.gif; *.jpg)|*.gif; *.jpg|All Files (*.*)|*.*"));
    // A name with a space and an uppercase extension, and a hidden file, both to be reached by
    // browsing.
    WriteFileBytes(Dir.File("My Cat.GIF"), "GIF89a");
    WriteFileBytes(Dir.File(".hidden.jpg"), "jpg");
    // The same fields are used by three entries that differ only in quote, so the quote's effect
    // shows on its own.
    auto typical = [](TForm5* d) {
        Retype({ { d->Edit1, "a.gif" }, { d->Edit5, "10" }, { d->ComboBox1, "top" }, { d->Edit2, "alt" } });
    };
    // Only SRC, ALIGN and ALT are quoted. WIDTH, HEIGHT and BORDER are always bare. BORDER is
    // written even at "0", while an empty width, height or alignment is left out.
    ExpectVisits<TForm5>({
        { "a source, OK", [](TForm5* d) { d->Edit1->SetText("a.gif"); },
            "<IMG SRC=\"a.gif\" BORDER=0 ALT=\"\">", "<img src=\"a.gif\" border=0 alt=\"\">" },
        // An emptied border leaves the bare name; "0" and a blank are values.
        { "every field, the border emptied", [](TForm5* d) {
              Retype({ { d->Edit1, "pics/cat.jpg" }, { d->Edit2, "A \"cat\"" } });
              d->Edit3->SetText("");
              // The item index picks the list's fourth entry directly, without typing.
              d->ComboBox1->SetItemIndex(3);  // MIDDLE
              // WIDTH takes "0" and HEIGHT a single space. Both are written as given, so HEIGHT is
              // followed by two spaces.
              Retype({ { d->Edit5, "0" }, { d->Edit4, " " } });
          }, "<IMG SRC=\"pics/cat.jpg\" WIDTH=0 HEIGHT=  BORDER= ALIGN=\"MIDDLE\" ALT=\"A \"cat\"\">",
            "<img src=\"pics/cat.jpg\" width=0 height=  border= align=\"MIDDLE\" alt=\"A \"cat\"\">" },
        { "an alignment typed as it stands", [](TForm5* d) {
              // An alignment in no list item is written as typed, in its own case; "top" likewise
              // stays lowercase in the uppercase element.
              Retype({ { d->Edit1, "b.gif" }, { d->ComboBox1, "center" }, { d->Edit3, "12" } });
          }, "<IMG SRC=\"b.gif\" BORDER=12 ALIGN=\"center\" ALT=\"\">",
            "<img src=\"b.gif\" border=12 align=\"center\" alt=\"\">" },
        { "source, width, alignment and text", typical, "<IMG SRC=\"a.gif\" WIDTH=10 BORDER=0 ALIGN=\"top\" ALT=\"alt\">",
            "<img src=\"a.gif\" width=10 border=0 align=\"top\" alt=\"alt\">" },
        { .story = "no quote", .act = typical, .upper = "<IMG SRC=a.gif WIDTH=10 BORDER=0 ALIGN=top ALT=alt>",
            .lower = "<img src=a.gif width=10 border=0 align=top alt=alt>", .quote = "" },
        { .story = "single quotes", .act = typical, .upper = "<IMG SRC='a.gif' WIDTH=10 BORDER=0 ALIGN='top' ALT='alt'>",
            .lower = "<img src='a.gif' width=10 border=0 align='top' alt='alt'>", .quote = "'" },
        // The caret stands after the image.
        { .story = "over a selection, which goes", .act = [](TForm5* d) { d->Edit1->SetText("x.gif"); },
            .upper = "<IMG SRC=\"x.gif\" BORDER=0 ALT=\"\">", .lower = "<img src=\"x.gif\" border=0 alt=\"\">", .selected = 3 },
        { "no source: refused, the other fields stay, then Cancel", [this](TForm5* d) {
              d->Edit2->SetText("kept");
              d->Edit5->SetText("40");
              // With no source, OK leaves the dialog open with ModalResult mrNone and the other
              // fields untouched.
              ClickOn(d->Button1);
              EXPECT_EQ(std::tuple(d->Visible(), d->ModalResult(), d->Edit2->Text(), d->Edit5->Text()),
                  std::tuple(true, mrNone, "kept", "40"));
              // ASSERT stops the entry before Questions[0] is read if no message was raised.
              ASSERT_EQ(Questions.size(), 1u);
              EXPECT_EQ(std::tuple(Questions[0].Text, Questions[0].Type, Questions[0].Buttons),
                  std::tuple("You have to select an image before you can insert the HTML text!", mtError, unsigned(mbOK)));
              // Once checked, the message is cleared and the list is empty for what follows.
              Questions.clear();
              ClickOn(d->Button2);
          }, "", "" },
        // Hidden files too; a cancelled choice changes nothing.
        { "browsed to the bare file name", [this](TForm5* d) {
              // The count before the loop lets the check below require exactly three file dialogs,
              // one per round.
              const std::size_t shown = FileDialogTitles.size();
              for (auto [choice, source] : { std::pair(Dir.File("My Cat.GIF"), "My Cat.GIF"),
                       std::pair(Dir.File(".hidden.jpg"), ".hidden.jpg"), std::pair(std::string(), ".hidden.jpg") }) {
                  // An empty path means a cancelled choice. The third round expects the source to
                  // stay ".hidden.jpg" from the round before.
                  FileChoices = { choice.empty() ? std::nullopt : std::optional(choice) };
                  Do([d] { ClickOn(d->BitBtn1); });
                  EXPECT_EQ(d->Edit1->Text(), source);
              }
              EXPECT_EQ(FileDialogTitles.size() - shown, 3u);
          }, "<IMG SRC=\".hidden.jpg\" BORDER=0 ALT=\"\">", "<img src=\".hidden.jpg\" border=0 alt=\"\">" },
        // A cancelled file dialog over the window does not open it anew:
        // the focus stays on Browse, where the click put it.
        { "a file dialog cancelled, then Cancel", [this](TForm5* d) {
              FileChoices = { std::nullopt };
              ClickOn(d->BitBtn1);
              // Posted messages are handled first, so any deferred focus change has happened
              // before focus is read.
              ProcessPostedMessages();
              EXPECT_EQ(d->Widget()->focusWidget(), d->BitBtn1->Widget());
              ClickOn(d->Button2);
          }, "", "" },
        // Typed text that is no number: the arrows go on from the last position.
        { "the border's arrows, within nought to ten", [](TForm5* d) {
              // Trace: 9 up gives 10; untouched 10 up stays 10; 0 down stays 0; 3 up gives 4;
              // "lots" up gives 5, going on from 4; 250 down gives 9.
              for (auto [typed, arrow, shown] : { std::tuple("9", btNext, "10"), std::tuple("", btNext, "10"),
                       std::tuple("0", btPrev, "0"), std::tuple("3", btNext, "4"), std::tuple("lots", btNext, "5"),
                       std::tuple("250", btPrev, "9") }) {
                  // An empty string types nothing, and the edit keeps the previous round's value.
                  if (*typed)
                      d->Edit3->SetText(typed);
                  d->UpDown1->Step(arrow);
                  EXPECT_EQ(d->Edit3->Text(), shown) << (*typed ? typed : "no text typed");
              }
              ClickOn(d->Button2);
          }, "", "" },
    }, [](TForm5* d) {
        // Every way out leaves the source, text, alignment, width and height empty, the border at
        // "0" and focus on the source.
        return Emptied({ d->Edit1, d->Edit2, d->ComboBox1, d->Edit5, d->Edit4 }) && d->Edit3->Text() == "0"
            && d->Widget()->focusWidget() == d->Edit1->Widget();
    });
}

// The link dialog's web-document filter shows ".html" pages as well as
// ".htm" ones.
TEST(ElementDialogFilters, WebDocumentsIncludeHtmlPages)
{
    // The filter string is parsed into description-and-mask items, expected to be three.
    auto items = ParseFilter(kWebFiles.filter);
    ASSERT_EQ(items.size(), 3u);
    // The second item's mask takes both .html and .htm pages. The first also takes .html. The
    // third takes .jpg but not .html.
    EXPECT_EQ(std::tuple(items[1].Description, MatchesMask("index.html", items[1].Mask), MatchesMask("index.htm", items[1].Mask),
                  MatchesMask("index.html", items[0].Mask), MatchesMask("photo.jpg", items[2].Mask),
                  MatchesMask("index.html", items[2].Mask)),
        std::tuple("Web Documents (*.htm; *.html)", true, true, true, true, false));
}
