// The Font, Form Action and Meta dialogs: their elements in both tag cases,
// the caret inside the font element, the face list, and their resets.

#include "tests/dialogs/ElementDialogFixture.h"

#include "platform/ScreenFonts.h"

#include <QFontDatabase>

#include <set>

using FontFormMetaTest = DialogsTest<TForm19, TForm20, TForm23>;

// The first opening is checked alone with Use; 15 is the length of the opening tag `<FONT
// SIZE="0">` (5 + 1 + 9), so the caret stands between the two tags.
TEST_F(FontFormMetaTest, FontLeavesTheCaretBetweenItsTagsAndListsTheSystemsFacesOnEveryOpening)
{
    // Only the first opening shows the design size.
    TInserted first = Use<TForm19>([](TForm19*) {}, &TForm19::Button1);
    EXPECT_EQ(std::tuple(first.text, first.caret), std::tuple("<FONT SIZE=\"0\"></FONT>", 15));
    // A family that two foundries make is the one the pick is made from.
    const QStringList families = QFontDatabase::families();
    // Qt names a family made by more than one foundry as "Family [Foundry]"; this finds the first
    // such entry in the system's list.
    auto byTwo = std::ranges::find_if(families, [](const QString& family) { return family.contains(QLatin1String(" [")); });
    // The family is the text before " [". With no such family, shared stays empty, the pick step
    // below is skipped and the expected element has no FACE attribute.
    const std::string shared = byTwo == families.end() ? "" : byTwo->left(byTwo->indexOf(QLatin1String(" ["))).toStdString();
    // The face is written double-quoted after any size, in the tag case of the visit.
    const std::string upperFace = shared.empty() ? "" : " FACE=\"" + shared + "\"";
    const std::string lowerFace = shared.empty() ? "" : " face=\"" + shared + "\"";
    // The system's faces come back whatever becomes of the test.
    struct SystemFaces { ~SystemFaces() { SetScreenFontsSource(nullptr); } } systemFaces;
    // Each entry is one opening: its action, then the upper- and lowercase text expected. The two
    // Cancel entries expect nothing written. The lambda after the list is the reset state every
    // opening must show.
    ExpectVisits<TForm19>({
        { "nothing changed", [](TForm19*) {}, "<FONT></FONT>", "<font></font>", 7 },
        { "colour only", [](TForm19* d) { Retype(d->ComboBox2, "Red"); },
            "<FONT COLOR=\"Red\"></FONT>", "<font color=\"Red\"></font>", 7 },
        { "face typed by hand, size", [](TForm19* d) { Retype({ { d->ComboBox1, "No Such Face 9" }, { d->Edit1, "1" } }); },
            "<FONT SIZE=\"1\" FACE=\"No Such Face 9\"></FONT>", "<font size=\"1\" face=\"No Such Face 9\"></font>", 7 },
        { "each family listed once by the name a page asks for", [&](TForm19* d) {
              std::vector<std::string> items = ListItems(d->ComboBox1);
              // A duplicate name would make the set smaller than the vector, so equal sizes mean
              // each family is listed once.
              EXPECT_EQ(std::set(items.begin(), items.end()).size(), items.size());
              // No item keeps a "[Foundry]" suffix, because a page's FACE attribute names the bare
              // family.
              for (const std::string& item : items)
                  EXPECT_EQ(item.find('['), std::string::npos) << item;
              // PickWithArrows needs the bare name to be in the list, which is what the loop above
              // has just checked.
              if (!shared.empty())
                  PickWithArrows(d->ComboBox1, shared);
          }, "<FONT" + upperFace + "></FONT>", "<font" + lowerFace + "></font>", 7 },
        // Each opening lists the faces of the system as it stands then.
        { "other faces come while it is open, then Cancel", [](TForm19* d) {
              // The font source is replaced while the dialog is open. The reset check compares the
              // list with ScreenFonts(), so the next opening must list these names and not those
              // loaded before.
              SetScreenFontsSource([] { return std::vector<std::string> { "Alpha", "Beta" }; });
              ClickOn(d->Button2);
          }, "", "" },
        { "and others again", [](TForm19* d) {
              // A second, different source shows that the list is rebuilt on each opening, not
              // only once.
              SetScreenFontsSource([] { return std::vector<std::string> { "Gamma" }; });
              ClickOn(d->Button2);
          }, "", "" },
    }, [](TForm19* d) {
        // The reset state: face, colour and size empty, focus on the face box, and its items equal
        // to what ScreenFonts() gives at that moment.
        return Emptied({ d->ComboBox1, d->ComboBox2, d->Edit1 }) && HasFocus(d, d->ComboBox1)
            && ListItems(d->ComboBox1) == ScreenFonts();
    });
}

TEST_F(FontFormMetaTest, FormActionPostsToTheQuotedAction)
{
    // METHOD=POST is fixed and unquoted. The action is always double-quoted and, as the third
    // entry shows, quotes, angle brackets, ampersands, newlines and UTF-8 bytes go in unchanged.
    ExpectVisits<TForm20>({
        { "empty action", [](TForm20*) {}, "<FORM METHOD=POST ACTION=\"\"></FORM>", "<form method=post action=\"\"></form>" },
        { "action", [](TForm20* d) { Retype(d->Edit1, "/cgi-bin/mail.pl"); },
            "<FORM METHOD=POST ACTION=\"/cgi-bin/mail.pl\"></FORM>", "<form method=post action=\"/cgi-bin/mail.pl\"></form>" },
        { "odd text as it stands", [](TForm20* d) { d->Edit1->SetText("caf\xc3\xa9 \"<&>\"\nx"); },
            "<FORM METHOD=POST ACTION=\"caf\xc3\xa9 \"<&>\"\nx\"></FORM>",
            "<form method=post action=\"caf\xc3\xa9 \"<&>\"\nx\"></form>" },
    }, [](TForm20* d) { return d->Edit1->Text().empty() && HasFocus(d, d->Edit1); });
}

TEST_F(FontFormMetaTest, MetaWritesAllFourAttributesInTheirOrder)
{
    // The hint is read once, before any opening.
    EXPECT_EQ(Form23->Hint(), "Insert Meta");
    // The attributes keep the order HTTP-EQUIV, CONTENT, NAME, URL, and an empty field is still
    // written as "".
    ExpectVisits<TForm23>({
        { "name and content", [](TForm23* d) { Retype(d->Edit1, "html, editor"); Retype(d->ComboBox2, "Keywords"); },
            "<META HTTP-EQUIV=\"\" CONTENT=\"html, editor\" NAME=\"Keywords\" URL=\"\">",
            "<meta http-equiv=\"\" content=\"html, editor\" name=\"Keywords\" url=\"\">" },
        { "all four", [](TForm23* d) {
              // The fields are filled in the order URL, HTTP-EQUIV, CONTENT, NAME, yet the element
              // lists them in its fixed order, so the fill order has no effect.
              Retype({ { d->Edit2, "next.htm" }, { d->ComboBox1, "Refresh" }, { d->Edit1, "5" }, { d->ComboBox2, "x" } });
          }, "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5\" NAME=\"x\" URL=\"next.htm\">",
            "<meta http-equiv=\"Refresh\" content=\"5\" name=\"x\" url=\"next.htm\">" },
    }, [](TForm23* d) { return Emptied({ d->ComboBox1, d->Edit1, d->ComboBox2, d->Edit2 }) && HasFocus(d, d->ComboBox1); });
}
