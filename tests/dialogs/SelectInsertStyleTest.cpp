// The Select Insert Style dialog: the word each way out leaves for the one
// who asked.

#include "tests/dialogs/ElementDialogFixture.h"

using SelectInsertStyleTest = DialogsTest<TForm3>;

TEST_F(SelectInsertStyleTest, EachChoiceLeavesItsWordAndTheCloseBoxAndEscapeLeaveNone)
{
    // The list starts on Hyper Link.
    EXPECT_EQ(std::tuple(Form3->Caption(), Form3->ComboBox1->Text()), std::tuple("Select Insert Style", "Hyper Link"));
    // Chooses the item with the arrow keys, then presses OK.
    auto pick = [](const char* item) {
        return [=](TForm3* d) {
            PickWithArrows(d->ComboBox1, item);
            ClickOn(d->Button1);
        };
    };
    auto cancel = [](TForm3* d) { ClickOn(d->Button2); };
    // The word a visit leaves, "Orvelin" being one that no button gives.
    const std::tuple<const char*, std::function<void(TForm3*)>, const char*> visits[] = {
        { "the close box", [](TForm3* d) { CloseBox(d); }, "Orvelin" },
        { "Escape, which does nothing, then the close box", [](TForm3* d) {
              KeyOn(d->ComboBox1, Qt::Key_Escape);
              // Escape sets no modal result, so the dialog stays open.
              EXPECT_EQ(d->ModalResult(), mrNone);
              CloseBox(d);
          }, "Orvelin" },
        { "OK without touching the list", [](TForm3* d) { ClickOn(d->Button1); }, "Link" },
        { "Hyper Link picked", pick("Hyper Link"), "Link" },
        { "Cancel, whatever is chosen", cancel, "No" },
        { "Image picked", pick("Image"), "Image" },
        { "Cancel after Image", cancel, "No" },
        { "Background Sound picked", pick("Background Sound"), "Sound" },
        { "Cancel after Background Sound", cancel, "No" },
        { "Pre-formated Text picked", pick("Pre-formated Text"), "Text" },
        { "the last choice shown again, Cancel", [](TForm3* d) {
              // The list keeps the last item picked into the next opening.
              EXPECT_EQ(d->ComboBox1->Text(), "Pre-formated Text");
              ClickOn(d->Button2);
          }, "No" },
        { "typed text that names no item", [](TForm3* d) { Retype(d->ComboBox1, "Picture"); ClickOn(d->Button1); }, "Link" },
    };
    // Seeded so that a way out that sets no word leaves this one showing; the close-box visits
    // come first, before any button has set a word.
    Form3->Label2->SetCaption("Orvelin");
    for (const auto& [story, act, word] : visits) {
        // Nothing is written into the page whichever way out is taken, and the dialog is closed
        // after each visit; typed text naming no item gives Link, as OK alone does.
        const TInserted written = Use<TForm3>(act);
        EXPECT_EQ(std::tuple(StillOpen, written.text, Form3->Label2->Caption()), std::tuple(false, "", word)) << story;
    }
}
