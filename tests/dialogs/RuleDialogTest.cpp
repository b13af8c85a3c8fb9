// The Horizontal Rule dialog: its element in both tag cases, its arrows, and
// its reset.

#include "tests/dialogs/ElementDialogFixture.h"

using RuleDialogTest = DialogsTest<TForm6>;

TEST_F(RuleDialogTest, WritesTheRuleWithQuotedSizeAndWidthAndEveryWayOutLeavesItReset)
{
    EXPECT_EQ(std::tuple(Form6->Caption(), Form6->HelpContext), std::tuple("Horizontal Rule", 44));
    // Each visit names what the page should gain in upper and in lower case; the attributes always
    // come out as ALIGN, SIZE, WIDTH, NOSHADE, whatever order they were filled in.
    ExpectVisits<TForm6>({
        // The second visit's arrows go on from where the first left them.
        { "the arrows, within nought to a hundred", [](TForm6* d) {
              // Edit1 reads 1 in the upper-case run and 2 in the lower-case one, so the arrow's
              // position outlives the emptied text; Edit2 stays at 100, the top.
              d->UpDown1->Step(btNext);
              Retype(d->Edit2, "100");
              d->UpDown2->Step(btNext);
              EXPECT_EQ(std::tuple(d->Edit1->Text(), d->Edit2->Text()), std::tuple(d->Page().UpperCase() ? "1" : "2", "100"));
              // This visit confirms by itself through OK.
              ClickOn(d->Button1);
          }, "<HR SIZE=\"100\" WIDTH=\"1\">", "<hr size=\"100\" width=\"2\">" },
        { "confirmed at once", [](TForm6*) {}, "<HR>", "<hr>" },
        { "width and no shading", [](TForm6* d) { Retype(d->Edit1, "50"); Tick(d->CheckBox1); },
            "<HR WIDTH=\"50\" NOSHADE>", "<hr width=\"50\" noshade>" },
        { "all, typed align", [](TForm6* d) { Retype({ { d->Edit1, "0" }, { d->Edit2, "3" }, { d->ComboBox1, "CENTER" } }); },
            "<HR ALIGN=\"CENTER\" SIZE=\"3\" WIDTH=\"0\">", "<hr align=\"CENTER\" size=\"3\" width=\"0\">" },
        { "odd text as typed", [](TForm6* d) { Retype(d->ComboBox1, "a'<b>\""); d->Edit2->SetText(std::string(10000, 'x')); },
            "<HR ALIGN=\"a'<b>\"\" SIZE=\"" + std::string(10000, 'x') + "\">",
            "<hr align=\"a'<b>\"\" size=\"" + std::string(10000, 'x') + "\">" },
    }, [](TForm6* d) {
        // Every field empty, the box unticked and Edit1 focused at each opening.
        return Emptied({ d->Edit1, d->Edit2, d->ComboBox1 }) && !d->CheckBox1->Checked() && HasFocus(d, d->Edit1);
    });
}
