// The Insert Tags dialog: picking a tag by mouse or keyboard, the tag case
// of the edit, several insertions in one visit, and its reset on closing.

#include "tests/dialogs/ElementDialogFixture.h"

#include <QListWidget>

namespace {

using InsertTagsTest = DialogsTest<TForm17>;

void ClickRow(TForm17* d, const char* row, bool twice = false)
{
    auto* list = static_cast<QListWidget*>(d->ListBox1->Widget());
    auto found = list->findItems(row, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << row;
    list->scrollToItem(found[0]);
    ClickAt(list->viewport(), list->visualItemRect(found[0]).center(), twice);
}

}

// OK writes without closing; the visit ends with Close.
TEST_F(InsertTagsTest, APickGoesInTheEditInThePagesCaseAndOkInsertsItWithoutClosing)
{
    ExpectVisits<TForm17>({
        { "a click copies the tag, OK twice; Down picks the next, typed on, OK", [](TForm17* d) {
              const bool upper = d->Page().UpperCase();
              ClickRow(d, "<A HREF=\"\"></A>");
              EXPECT_EQ(d->Edit1->Text(), upper ? "<A HREF=\"\"></A>" : "<a href=\"\"></a>");
              ClickOn(d->Button1);
              ClickOn(d->Button1);
              EXPECT_TRUE(d->Visible());
              KeyOn(d->ListBox1, Qt::Key_Down);
              EXPECT_EQ(d->Edit1->Text(), upper ? "<A NAME=\"\"></A>" : "<a name=\"\"></a>");
              // The edit's text is what goes in, changed or not.
              KeyOn(d->Edit1, Qt::Key_End);
              TypeInto(d->Edit1, "!");
              ClickOn(d->Button1);
          }, "<A HREF=\"\"></A><A HREF=\"\"></A><A NAME=\"\"></A>!", "<a href=\"\"></a><a href=\"\"></a><a name=\"\"></a>!" },
        // The anchors keep their own double quotes; what is typed takes the case too.
        { .story = "two picks, each with OK, the second typed on", .act = [](TForm17* d) {
              ClickRow(d, "<BLOCKQUOTE></BLOCKQUOTE>");
              EXPECT_EQ(d->Edit1->Text(), d->Page().UpperCase() ? "<BLOCKQUOTE></BLOCKQUOTE>" : "<blockquote></blockquote>");
              ClickOn(d->Button1);
              ClickRow(d, "<A NAME=\"\"></A>");
              KeyOn(d->Edit1, Qt::Key_End);
              TypeInto(d->Edit1, "X");
              ClickOn(d->Button1);
          }, .upper = "<BLOCKQUOTE></BLOCKQUOTE><A NAME=\"\"></A>X", .lower = "<blockquote></blockquote><a name=\"\"></a>x",
            .quote = "'" },
        { .story = "OK with nothing picked empties the selection, then a double click inserts at once", .act = [](TForm17* d) {
              ClickOn(d->Button1);
              EXPECT_EQ(PageWindow->RichEdit1->Text(), "<P>\nab\n</P>");
              ClickRow(d, "<BR>", true);
              EXPECT_TRUE(d->Visible());
          }, .upper = "<BR>", .lower = "<br>", .selected = 3 },
    }, [](TForm17* d) {
        // Taking the focus picks nothing.
        return d->ListBox1->ItemCount() == 100 && d->Widget()->focusWidget() == d->ListBox1->Widget() && d->Edit1->Text().empty();
    }, &TForm17::Button2, nullptr);
}
