// The Create Link, E-Mail and Music/Sound Effects dialogs: their elements in
// both tag cases, where they leave the caret, their own rules and resets.

#include "tests/dialogs/ElementDialogFixture.h"

using LinkMailSoundTest = DialogsTest<TForm7, TForm8, TForm11>;

TEST_F(LinkMailSoundTest, CreateLinkWaitsInsideTheLinkWithoutADescriptionAndResetsToHttp)
{
    EXPECT_EQ(std::tuple(Form7->Caption(), Form7->HelpContext), std::tuple("Create Link", 38));
    // The file browsed to in the fourth entry.
    WriteFileBytes(Dir.File("page.html"), "<html>");
    ExpectVisits<TForm7>({
        { "confirmed at once", [](TForm7*) {}, "<A HREF=\"http://\"></A>", "<a href=\"http://\"></a>", 4 },
        { "typing goes on after http://", [](TForm7* d) { TypeInto(d->Edit1, "x.org"); },
            "<A HREF=\"http://x.org\"></A>", "<a href=\"http://x.org\"></a>", 4 },
        { "description and target", [](TForm7* d) {
              // The description goes between the tags unescaped, and TARGET appears only when a
              // target is given.
              Retype({ { d->Edit1, "a.htm" }, { d->Edit2, "Home <b>" }, { d->ComboBox1, "_top" } });
          }, "<A HREF=\"a.htm\" TARGET=\"_top\">Home <b></A>", "<a href=\"a.htm\" target=\"_top\">Home <b></a>" },
        { "browsed to a bare name, then Cancel", [this](TForm7* d) {
              FileChoices = { Dir.File("page.html") };
              ClickOn(d->BitBtn1);
              // Browsing writes only the bare file name and moves focus to the description.
              EXPECT_EQ(std::tuple(d->Edit1->Text(), d->Widget()->focusWidget()), std::tuple("page.html", d->Edit2->Widget()));
              // Button1 cancels in this dialog, as the entry's story and its empty expectations
              // show.
              ClickOn(d->Button1);
          }, "", "" },
    }, [](TForm7* d) {
        return d->Edit1->Text() == "http://" && d->Edit1->SelStart() == 7 && Emptied({ d->Edit2, d->ComboBox1 })
            && HasFocus(d, d->Edit1);
    }, &TForm7::Button2, &TForm7::Button1);
}

TEST_F(LinkMailSoundTest, EMailWritesAMailtoLink)
{
    // The address always follows "mailto:" inside HREF, even when it is empty.
    ExpectVisits<TForm8>({
        { "confirmed at once", [](TForm8*) {}, "<A HREF=\"mailto:\"></A>", "<a href=\"mailto:\"></a>", 4 },
        { "address only", [](TForm8* d) { Retype(d->Edit1, "me@x.org"); },
            "<A HREF=\"mailto:me@x.org\"></A>", "<a href=\"mailto:me@x.org\"></a>", 4 },
        { "address and description", [](TForm8* d) { Retype(d->Edit1, "me@x.org"); Retype(d->Edit2, "Write me"); },
            "<A HREF=\"mailto:me@x.org\">Write me</A>", "<a href=\"mailto:me@x.org\">Write me</a>" },
    }, [](TForm8* d) { return Emptied({ d->Edit1, d->Edit2 }) && HasFocus(d, d->Edit1); });
}

TEST_F(LinkMailSoundTest, SoundLoopsForeverUntilANumberIsGiven)
{
    EXPECT_EQ(Form11->OpenDialog1->Filter, kSoundFiles.filter);
    // With Infinite ticked the loop is written as INFINITE. A typed or stepped number replaces it,
    // ticking Infinite again restores it, and an emptied edit writes a bare "LOOP=".
    ExpectVisits<TForm11>({
        { "confirmed at once", [](TForm11*) {}, "<BGSOUND SRC=\"\" LOOP=INFINITE>", "<bgsound src=\"\" loop=infinite>" },
        { "typed loop", [](TForm11* d) { Retype(d->Edit1, "a.mid"); Retype(d->MultiBaseEdit1, "3"); },
            "<BGSOUND SRC=\"a.mid\" LOOP=3>", "<bgsound src=\"a.mid\" loop=3>" },
        { "loop then Infinite again", [](TForm11* d) { Retype(d->MultiBaseEdit1, "3"); Tick(d->CheckBox1); },
            "<BGSOUND SRC=\"\" LOOP=INFINITE>", "<bgsound src=\"\" loop=infinite>" },
        { "stepped loop", [](TForm11* d) { d->UpDown1->Step(btNext); d->UpDown1->Step(btNext); },
            "<BGSOUND SRC=\"\" LOOP=2>", "<bgsound src=\"\" loop=2>" },
        { "emptied loop", [](TForm11* d) { Retype(d->MultiBaseEdit1, "x"); KeyOn(d->MultiBaseEdit1, Qt::Key_Backspace); },
            "<BGSOUND SRC=\"\" LOOP=>", "<bgsound src=\"\" loop=>" },
    }, [](TForm11* d) {
        // The reset state: no source, loop "0" with Infinite ticked, and focus on the source.
        return Emptied({ d->Edit1 }) && d->MultiBaseEdit1->Text() == "0" && d->CheckBox1->Checked() && HasFocus(d, d->Edit1);
    });
}
