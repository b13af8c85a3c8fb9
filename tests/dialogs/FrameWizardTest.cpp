// The frame wizard, both steps worked through their controls: the frame
// sets it writes, a count it has no frame set for, what step 1 keeps when
// it is left, and the reset of both steps whenever step 2 closes.

#include "tests/dialogs/ElementDialogFixture.h"

namespace {

// Both steps as the wizard first opens.
bool IsReset()
{
    // Step 1 as it first opens: the first radio button is on, the second off, and the count is
    // "2".
    bool reset = Form13->RadioButton1->Checked() && !Form13->RadioButton2->Checked() && Form13->Edit1->Text() == "2";
    for (int n = 1; n <= 8; ++n) {
        const auto& f = Form14->Frames[std::size_t(n - 1)];
        reset = reset && f.Name->Text() == "Frame " + std::to_string(n) && f.Address->Text() == "http://"
            && f.Scrolling->Text() == "Auto" && !f.NoResize->Checked();
    }
    return reset;
}

// One run of the wizard: step 1 worked by `step1` and step 2, where it is
// reached, by `step2`, OK pressed on each step left open; what the page
// gained at the caret in the tag case and quote.
struct TWizardRun {
    // Printed with any failed expectation, to name the run.
    const char* story;
    // An empty step1 or step2 does nothing on that step before OK.
    std::function<void(TForm13*)> step1;
    std::function<void(TForm14*)> step2;
    // The text expected at the caret; empty means the run writes nothing.
    std::string written;
    // These values are set in the page window before the run. The defaults give the uppercase,
    // double-quoted output of most runs.
    const char* tagCase = "Upercase";
    const char* quote = "\"";
};

using FrameWizardTest = DialogsTest<TForm13, TForm14>;

}

TEST_F(FrameWizardTest, WritesTheFrameSetOfTheCountAndStepTwoResetsBothStepsHoweverItCloses)
{
    // Both steps must already be in the reset state before any run.
    EXPECT_EQ(std::tuple(Form13->Caption(), Form14->Caption(), Form14->HelpContext, IsReset()),
        std::tuple("Frame Wizard", "Frame Wizard", 45, true));
    // The expected lowercase, single-quoted text for eight columns. The fourth width is '*', and
    // only the fifth frame carries what step 2 types in that run.
    std::string eight = "<frameset cols='14%,7%,6%,*,11%,10%,16%,15%'>\n";
    for (int n = 1; n <= 8; ++n)
        eight += n == 5 ? "<frame name='menu' src='menu.htm' scrolling='No' noresize>\n"
                        : "<frame name='Frame " + std::to_string(n) + "' src='http://' scrolling='Auto'>\n";
    // Switches to columns and replaces the count with any text, including counts out of range, an
    // empty count and one with a trailing blank.
    auto columns = [](const char* count) {
        return [=](TForm13* d) {
            ClickOn(d->RadioButton2);
            EraseAndType(d->Edit1, count);
        };
    };
    // If step 2 shows in these runs, this change must not survive: the check after the run still
    // requires both steps reset and nothing written.
    auto named = [](TForm14* d) { EraseAndType(d->Frames[0].Name, "kept?"); };
    // From the reset count of 2, one arrow step gives 3, which later runs expect step 1 to have
    // kept.
    auto threeColumns = [](TForm13* d) {
        ClickOn(d->RadioButton2);
        d->UpDown1->Step(btNext);
    };
    // Step 2 changed, Escape (which it does not take), then `leave`.
    auto leftAtStepTwo = [](void (*leave)(TForm14*)) {
        return [=](TForm14* d) {
            EraseAndType(d->Frames[7].Address, "x.htm");
            ClickOn(d->Frames[0].NoResize);
            // Escape in a step-2 field must leave step 2 open, so `leave` alone decides how it
            // closes.
            KeyOn(d->Frames[0].Name, Qt::Key_Escape);
            EXPECT_TRUE(d->Visible());
            leave(d);
        };
    };
    // All runs share one wizard, in order. The Escape run and the run after it rely on what the
    // run before left at step 1. The runs with counts 9, 1, empty and "3 " write nothing.
    const TWizardRun runs[] = {
        { "the arrows keep the count within two to eight, then Cancel", [](TForm13* d) {
              // Ten steps each way overshoot both bounds, so the count stops at 8 going up and at
              // 2 going down.
              for (auto [arrow, count] : { std::pair(btNext, "8"), std::pair(btPrev, "2") }) {
                  for (int i = 0; i < 10; ++i)
                      d->UpDown1->Step(arrow);
                  EXPECT_EQ(d->Edit1->Text(), count);
              }
              // Cancel at step 1 means step 2 is never reached, and written keeps its empty
              // default.
              ClickOn(d->Button2);
          } },
        { "OK on each step", {}, {},
            "<FRAMESET ROWS=\"27%,*\">\n<FRAME NAME=\"Frame 1\" SRC=\"http://\" SCROLLING=\"Auto\">\n"
            "<FRAME NAME=\"Frame 2\" SRC=\"http://\" SCROLLING=\"Auto\">\n</FRAMESET>\n" },
        { "one more frame", [](TForm13* d) { d->UpDown1->Step(btNext); }, {},
            "<FRAMESET ROWS=\"27%,*,31%\">\n<FRAME NAME=\"Frame 1\" SRC=\"http://\" SCROLLING=\"Auto\">\n"
            "<FRAME NAME=\"Frame 2\" SRC=\"http://\" SCROLLING=\"Auto\">\n"
            "<FRAME NAME=\"Frame 3\" SRC=\"http://\" SCROLLING=\"Auto\">\n</FRAMESET>\n" },
        { .story = "eight columns, the fifth named, not resizable", .step1 = [=](TForm13* d) {
              columns("8")(d);
              KeyOn(d->Edit1, Qt::Key_Return);
          }, .step2 = [](TForm14* d) {
              // Only the fifth frame (index 4) is changed; the other seven keep their defaults in
              // the expected text.
              auto& f = d->Frames[4];
              EraseAndType(f.Name, "menu");
              EraseAndType(f.Address, "menu.htm");
              EraseAndType(f.Scrolling, "No");
              ClickOn(f.NoResize);
          }, .written = eight + "</frameset>\n", .tagCase = "Lowercase", .quote = "'" },
        { "nine frames: no frame set", columns("9"), named, "" },
        { "one frame: no frame set", columns("1"), named, "" },
        { "no count: no frame set", columns(""), named, "" },
        { "a count with a blank: no frame set", columns("3 "), named, "" },
        { "columns and a frame more, then Cancel at step 1", [=](TForm13* d) {
              // Leaves step 1 on columns with a count of 3, which the next two runs check is kept.
              threeColumns(d);
              ClickOn(d->Button2);
          } },
        { "the choices kept, then Escape at step 1", [=](TForm13* d) {
              EXPECT_EQ(std::tuple(d->RadioButton2->Checked(), d->Edit1->Text()), std::tuple(true, "3")) << "as left";
              // Escape at step 1 closes it; the next run expects the same choices still there.
              KeyOn(d->Edit1, Qt::Key_Escape);
          } },
        { "the choices kept, a frame more, then Cancel at step 2", [=](TForm13* d) {
              EXPECT_EQ(std::tuple(d->RadioButton2->Checked(), d->Edit1->Text()), std::tuple(true, "3")) << "as left";
              threeColumns(d);
          }, leftAtStepTwo([](TForm14* d) { ClickOn(d->Button2); }) },
        { "the close box at step 2", threeColumns, leftAtStepTwo([](TForm14* d) { CloseBox(d); }) },
    };
    // Both steps are reset once step 2 has shown.
    for (const TWizardRun& run : runs) {
        // Tag case and quote are set in the page window before each run, and the expected text
        // follows them.
        PageWindow->Edit4->SetText(run.tagCase);
        PageWindow->Edit2->SetText(run.quote);
        bool reached = false;
        // Runs when step 2 opens from step 1. It marks that step 2 was reached, works it, and
        // presses OK only if nothing has closed it yet.
        NextWindow = [&](TForm*) {
            reached = true;
            if (run.step2)
                run.step2(Form14);
            // Visible with ModalResult mrNone means step 2 is still open and unanswered.
            if (Form14->Visible() && Form14->ModalResult() == mrNone)
                ClickOn(Form14->Button1);
        };
        const TInserted got = Use<TForm13>([&](TForm13* d) {
            if (run.step1)
                run.step1(d);
        }, &TForm13::Button1);
        // Errors is swapped for an empty list, so each run's errors are checked alone. The reset
        // check applies only to runs that reached step 2.
        EXPECT_EQ(std::tuple(got.text, StillOpen, !reached || IsReset(), std::exchange(Errors, {})),
            std::tuple(run.written, false, true, std::vector<std::string> {})) << run.story;
    }
}
