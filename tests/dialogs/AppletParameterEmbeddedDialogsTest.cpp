// The JAVA Applet, Parameter and Embeded Item dialogs: their elements in both
// tag cases, the applet's tab order, browsing, and their resets.

#include "tests/dialogs/ElementDialogFixture.h"

using EmbeddedObjectsTest = DialogsTest<TForm25, TForm26, TForm28>;

TEST_F(EmbeddedObjectsTest, AppletWritesCodeSizeAndMessage)
{
    // Confirmed at once, the dialog still writes the bare start and end tags.
    ExpectVisits<TForm25>({
        { "confirmed at once", [](TForm25*) {}, "<APPLET></APPLET>", "<applet></applet>" },
        { "everything", [](TForm25* d) {
              // The source is written quoted, the width and height bare, and the message between
              // the tags.
              Retype({ { d->Edit1, "Clock.class" }, { d->Edit2, "200" }, { d->Edit3, "100" }, { d->Edit4, "No JAVA here" } });
          }, "<APPLET CODE=\"Clock.class\" WIDTH=200 HEIGHT=100>No JAVA here</APPLET>",
            "<applet code=\"Clock.class\" width=200 height=100>No JAVA here</applet>" },
        { "Tab from the source to the message before the size, then Cancel", [](TForm25* d) {
              // The focus is checked before each Tab: from the source it goes to the message, then
              // to the width and the height.
              for (TWinControl* next : std::initializer_list<TWinControl*> { d->Edit1, d->Edit4, d->Edit2, d->Edit3 }) {
                  EXPECT_TRUE(HasFocus(d, next)) << next->Name;
                  KeyAtFocus(d->Widget(), Qt::Key_Tab);
              }
              // Cancel writes nothing, so the page is left as it was.
              ClickOn(d->Button2);
          }, "", "" },
    }, [](TForm25* d) { return Emptied({ d->Edit1, d->Edit2, d->Edit3, d->Edit4 }) && HasFocus(d, d->Edit1); });
}

TEST_F(EmbeddedObjectsTest, ParameterLeavesOutEmptyAttributes)
{
    // An attribute whose field is empty is not written at all.
    ExpectVisits<TForm26>({
        { "confirmed at once", [](TForm26*) {}, "<PARAM></PARAM>", "<param></param>" },
        { "name only", [](TForm26* d) { Retype(d->Edit1, "speed"); },
            "<PARAM NAME=\"speed\"></PARAM>", "<param name=\"speed\"></param>" },
        { "name and value", [](TForm26* d) { Retype(d->Edit1, "speed"); Retype(d->Edit2, "fast"); },
            "<PARAM NAME=\"speed\" VALUE=\"fast\"></PARAM>", "<param name=\"speed\" value=\"fast\"></param>" },
    }, [](TForm26* d) { return Emptied({ d->Edit1, d->Edit2 }) && HasFocus(d, d->Edit1); });
}

TEST_F(EmbeddedObjectsTest, EmbeddedItemHasNoEndTagAndPutsWidthFirst)
{
    // A file in the test folder that the browse can choose.
    WriteFileBytes(Dir.File("tune.mid"), "MThd");
    ExpectVisits<TForm28>({
        { "confirmed at once", [](TForm28*) {}, "<EMBEDED SRC=\"\">", "<embeded src=\"\">" },
        { "width only", [](TForm28* d) { Retype(d->Edit3, "120"); },
            "<EMBEDED SRC=\"\" WIDTH=120>", "<embeded src=\"\" width=120>" },
        { "height filled first", [](TForm28* d) {
              // The fields are filled height first, yet the element has the source, then the width
              // from Edit3, then the height from Edit2.
              Retype({ { d->Edit2, "40" }, { d->Edit3, "60" }, { d->Edit1, "movie.avi" } });
          }, "<EMBEDED SRC=\"movie.avi\" WIDTH=60 HEIGHT=40>", "<embeded src=\"movie.avi\" width=60 height=40>" },
        { "browsed to a file, then Cancel", [this](TForm28* d) {
              // The file dialog answers with this file when Browse opens it.
              FileChoices = { Dir.File("tune.mid") };
              ClickOn(d->BitBtn1);
              // Only the file's name, without its folder, goes into the source field, and the
              // focus moves on to the height.
              EXPECT_EQ(std::tuple(d->Edit1->Text(), HasFocus(d, d->Edit2)), std::tuple("tune.mid", true));
              ClickOn(d->Button2);
          }, "", "" },
    }, [](TForm28* d) { return Emptied({ d->Edit1, d->Edit2, d->Edit3 }) && HasFocus(d, d->Edit1); });
}
