// Controls of the program's own: painting, the mouse, window procedures and
// their subclassing, mouse filters, the menu runner; and the
// posted messages they receive.

#include "platform/AppHooks.h"
#include "platform/CustomControl.h"
#include "platform/Form.h"
#include "platform/Menus.h"
#include "platform/Messages.h"
#include "platform/Mouse.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Fills itself with one colour and marks one pixel, and logs what reaches it: a painted control, or a windowed one.
template <class Base = TGraphicControl>
struct Probe : Base {
    // Placed at `left`, 20 by 20, so probes at lefts 0 and 20 touch.
    Probe(TWinControl* parent, std::string name, int left, TColor fill = clNone) : Base(parent), Fill(fill)
    {
        this->Name = std::move(name);
        this->SetParent(parent);
        this->SetBounds(left, 0, 20, 20);
    }
    // With clNone, Paint leaves the background alone and only marks the pixel.
    TColor Fill;
    // A no-op by default, so probes whose enter and leave go unlogged need no setup.
    std::function<void(const std::string&)> Heard = [](const std::string&) {};
    int Moves = 0;

protected:
    void Paint() override
    {
        if (Fill != clNone) {
            this->Canvas()->Brush.Color = Fill;
            this->Canvas()->FillRect({ 0, 0, this->Width(), this->Height() });
        }
        this->Canvas()->SetPixel(5, 5, clBlue);
    }
    void MouseEnter() override { Heard("enter " + this->Name); }
    void MouseLeave() override { Heard("leave " + this->Name); }
    // Counts each move, then passes it on to the base's own handling.
    void MouseMove(TShiftState s, int x, int y) override
    {
        ++Moves;
        Base::MouseMove(s, x, y);
    }
};

// Maps control coordinates into the top-level window, where Window() receives the mouse events
// QTest sends.
QPoint at(TControl& c, int x, int y) { return c.Widget()->mapTo(c.Widget()->window(), QPoint(x, y)); }

// A window of 100 by 50 for the probes, shown once they are in it.
struct CustomControl : ::testing::Test {
    CustomControl() { form.SetClientSize(100, 50); }
    // Returns whether the window was exposed; tests assert on it before sending mouse input.
    bool Shown()
    {
        form.Show();
        return QTest::qWaitForWindowExposed(form.Widget());
    }
    QWindow* Window() { return form.Widget()->windowHandle(); }

    TForm form { nullptr };
};

}

TEST_F(CustomControl, OpaqueControlsPaintTheirWholeAreaOthersLetTheParentShow)
{
    // Each case gives the probe's style, its fill, and the colour expected at a pixel inside the
    // probe that Paint does not mark.
    const std::tuple<TControlStyle, TColor, TColor> cases[] = {
        { 0, clNone, clRed },                 // drawn straight over the parent
        { csOpaque, clNone, clWhite },        // an off-screen bitmap, white where Paint left nothing
        { csOpaque, clGreen, clGreen },
    };
    for (const auto& [style, fill, untouched] : cases) {
        // The ground is opaque and red, so any pixel the probe does not cover reads red.
        Probe<TCustomControl> ground(nullptr, "ground", 0, clRed);
        ground.ControlStyle |= csOpaque;
        ground.SetBounds(0, 0, 60, 30);
        // At left 10, the probe's marked pixel is (15, 5) in ground coordinates, and (11, 1) is
        // inside the probe but unmarked.
        Probe probe(&ground, "probe", 10, fill);
        // Clears csOpaque before adding the case's style, so the first case is non-opaque whatever
        // the default is.
        probe.ControlStyle = (probe.ControlStyle & ~csOpaque) | style;
        TBitmap shot;
        shot.SetImage(ground.Widget()->grab().toImage());
        // The parent around the control, what Paint drew, what it left; the canvas is Paint's alone.
        EXPECT_EQ((std::tuple { shot.Pixel(2, 2), shot.Pixel(10 + 5, 5), shot.Pixel(10 + 1, 1), probe.Canvas() }),
            std::tuple(clRed, clBlue, untouched, (TCanvas*)nullptr)) << "style " << style;
    }
}

TEST_F(CustomControl, TheMouseLeavesOneNeighbourBeforeItEntersTheNextAndMovesReachBoth)
{
    std::vector<std::string> log;
    Probe a(&form, "A", 0), b(&form, "B", 20);
    a.Heard = b.Heard = [&](const std::string& what) { log.push_back(what); };
    ASSERT_TRUE(Shown());
    // (80, 40) is inside the 100 by 50 window but right of both probes, which span 0 to 40, so B
    // is left.
    for (QPoint p : { at(a, 5, 5), at(a, 10, 10), at(b, 5, 5), at(b, 8, 8), QPoint(80, 40) })
        QTest::mouseMove(Window(), p);
    EXPECT_EQ((std::tuple { log, a.MouseInControl() }),
        std::tuple(std::vector<std::string> { "enter A", "leave A", "enter B", "leave B" }, false));
    // Each probe gets two moves inside it: (5, 5) and (10, 10) in A, (5, 5) and (8, 8) in B.
    EXPECT_GE(std::min(a.Moves, b.Moves), 2) << "moves without a button held reach both";
}

TEST_F(CustomControl, APressDraggedOutAndReleasedOutsideClicksNothing)
{
    // Release points are in a's coordinates. (15, 15) is inside the 20 by 20 probe, (35, 10) is to
    // its right and (-5, 5) to its left; only the first clicks.
    struct Case { QPoint release; int clicks; } cases[] = { { { 15, 15 }, 1 }, { { 35, 10 }, 0 }, { { -5, 5 }, 0 } };
    ASSERT_TRUE(Shown());
    for (const Case& c : cases) {
        // At left 20, the release at -5 maps to window x 15, still inside the form.
        Probe a(&form, "A", 20);
        int clicks = 0;
        std::vector<int> ups;  // the captured control hears the release where it happens
        a.OnClick = [&](TObject*) { ++clicks; };
        a.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int) { ups.push_back(x); };
        QTest::mousePress(Window(), Qt::LeftButton, {}, at(a, 5, 5));
        EXPECT_EQ((std::tuple { a.MouseCapture(), GetCaptureControl() }), std::tuple(true, (TControl*)&a));
        const QPoint release = at(a, c.release.x(), c.release.y());
        QTest::mouseMove(Window(), release);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, release);
        // ups holds the release x in a's coordinates even outside it (35 or -5), showing that the
        // captured control still hears the release.
        EXPECT_EQ((std::tuple { a.MouseCapture(), GetCaptureControl(), ups, clicks }),
            std::tuple(false, (TControl*)nullptr, std::vector<int> { c.release.x() }, c.clicks))
            << "released at " << c.release.x() << "," << c.release.y();
    }
}

TEST_F(CustomControl, SubclassedWindowProcsRunNewestFirstAndRestoreInTurn)
{
    Probe a(&form, "A", 0);
    std::vector<std::string> log;
    // Keeps the control's own procedure so the replacement can call it last, putting "own" at the
    // end of the chain.
    auto own = a.WindowProc;
    a.WindowProc = [&, own](TMessage& m) {
        log.push_back("own");
        own(m);
    };
    auto layer = [&](const char* name) {
        // Each layer answers WM_USER + 1 with 7 without calling `previous`, and passes everything
        // else on.
        return TSubclass(a, [&log, name](TMessage& m, const TWndMethod& previous) {
            log.push_back(name);
            m.Msg == WM_USER + 1 ? void(m.Result = 7) : previous(m);
        });
    };
    using Log = std::vector<std::string>;
    // Returns the log and clears it, so each check sees one message's chain only.
    auto heard = [&log] { return std::exchange(log, {}); };
    {
        TSubclass first = layer("first");
        {
            TSubclass second = layer("second");
            // The newest subclass runs first: second, then first, then own.
            EXPECT_EQ((std::tuple { a.Perform(CM_SYSCOLORCHANGE, 0, 0), heard() }),
                std::tuple(0, Log { "second", "first", "own" }));
            TMessage m { CM_SYSCOLORCHANGE, 0, 0, 0 };
            Broadcast(&form, m);
            EXPECT_EQ(heard().size(), 3u) << "broadcast goes through the same chain";
            // A subclasser may answer and stop.
            EXPECT_EQ((std::tuple { a.Perform(WM_USER + 1, 0, 0), heard() }), std::tuple(7, Log { "second" }));
        }
        // With second's scope ended, its layer is gone, leaving first then own.
        NotifySysColorChange();
        EXPECT_EQ(heard(), (Log { "first", "own" }));
    }
    // With both layers gone, only own runs; a move with a negative y still reaches MouseMove once.
    a.Perform(WM_MOUSEMOVE, 0, PointToLParam(3, -4));
    EXPECT_EQ((std::tuple { log, a.Moves }), std::tuple(Log { "own" }, 1));
}

TEST_F(CustomControl, MouseFiltersAttachOnceAndDetachWithTheLast)
{
    Probe a(&form, "A", 0);
    int downs = 0;
    a.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
    ASSERT_TRUE(Shown());
    // The counts are checked relative to this snapshot, not as absolute numbers.
    TMouseFilterStats before = MouseFilterStats();
    std::vector<std::string> seen;
    bool eat = false;
    int moves = 0;
    // Logs each press with the name of the control under the mouse, or "-" when there is none.
    int first = InstallMouseFilter([&](UINT msg, TPoint, TControl* target) {
        if (msg == WM_LBUTTONDOWN)
            seen.push_back("first " + (target ? target->Name : std::string("-")));
        moves += msg == WM_MOUSEMOVE;
        return false;
    });
    // Eats presses only while `eat` is set.
    int second = InstallMouseFilter([&](UINT msg, TPoint, TControl*) {
        if (msg == WM_LBUTTONDOWN)
            seen.push_back("second");
        return msg == WM_LBUTTONDOWN && eat;
    });
    // Two installs raise Attached by one, so attaching happens on the first install only.
    EXPECT_EQ(MouseFilterStats().Attached, before.Attached + 1);
    for (int x : { 2, 4, 6 })
        QTest::mouseMove(Window(), at(a, x, 5));
    EXPECT_EQ(moves, 3) << "every move, each once";
    QTest::mouseClick(Window(), Qt::LeftButton, {}, at(a, 5, 5));
    // The newest filter sees the press first.
    EXPECT_EQ((std::tuple { seen, downs }), std::tuple(std::vector<std::string> { "second", "first A" }, 1));
    eat = true;
    QTest::mouseClick(Window(), Qt::LeftButton, {}, at(a, 5, 5));
    // An eaten press also stops the chain: first never logs it, as the final `seen` shows.
    EXPECT_EQ(downs, 1) << "an eaten press never reaches the control";
    RemoveMouseFilter(second);
    // With one filter left, nothing has been detached yet.
    EXPECT_EQ((std::tuple { MouseFilterCount(), MouseFilterStats().Detached }), std::tuple(1, before.Detached));
    RemoveMouseFilter(first);
    EXPECT_EQ(MouseFilterStats().Detached, before.Detached + 1);
    // With no filters left, the press reaches the control and nothing more is logged.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, at(a, 5, 5));
    EXPECT_EQ((std::tuple { seen, downs }), std::tuple(std::vector<std::string> { "second", "first A", "second" }, 2));
}

TEST_F(CustomControl, CursorSourceAndDragTargetFollowTheScript)
{
    Probe a(&form, "A", 20);
    ASSERT_TRUE(Shown());
    TPoint inA = a.ClientToScreen({ 5, 5 });
    // GetCursorPos answers from this function until it is reset with nullptr.
    SetCursorPosSource([&] { return inA; });
    EXPECT_EQ(GetCursorPos().X, inA.X);
    SetCursorPosSource(nullptr);
    EXPECT_EQ((std::tuple { a.ScreenToClient(inA).Y, FindDragTarget(inA, false) }), std::tuple(5, (TControl*)&a));
    a.SetEnabled(false);
    // While disabled, a is found only when the second argument is true; otherwise the search gives
    // the form beneath it.
    EXPECT_EQ((std::tuple { FindDragTarget(inA, true), FindDragTarget(inA, false) }),
        std::tuple((TControl*)&a, (TControl*)&form));
}

TEST_F(CustomControl, AScriptedMenuRunnerChoosesForTheUser)
{
    struct Script : TMenuRunner {
        std::string pick;
        TPoint shownAt;
        // Records where the menu was asked to appear, and returns the item whose caption equals
        // `pick`, or nullptr when none does.
        TMenuItem* Run(TPopupMenu* menu, TPoint screen) override
        {
            shownAt = screen;
            for (int i = 0; i < menu->Items()->Count(); ++i)
                if (menu->Items()->Items(i)->Caption == pick)
                    return menu->Items()->Items(i);
            return nullptr;
        }
    } script;
    TPopupMenu menu(nullptr);
    std::string ran;
    for (const char* caption : { "&Open", "&Close" })
        NewItem(&menu, menu.Items(), "", caption, 0, [&ran, caption](TObject*) { ran = caption; });
    SetMenuRunner(&script);
    for (const char* pick : { "&Close", "Missing" }) {
        script.pick = pick;
        // The installed runner picks the item; its handler runs, and for "Missing" no handler
        // runs.
        menu.Popup(30, 40);
        EXPECT_EQ((std::tuple { std::exchange(ran, {}), script.shownAt.X, script.shownAt.Y }),
            std::tuple(script.pick == "Missing" ? "" : pick, 30, 40));
    }
    // After a reset to nullptr, the installed runner is no longer the script.
    SetMenuRunner(nullptr);
    EXPECT_NE(MenuRunner(), &script);
}

// Posted messages: order, late delivery of what handlers post, and dropping what was meant for a receiver that has gone.
TEST(Messages, DeliveredInOrderWithWhatHandlersPostUntilTheReceiverGoesEvenFromItsOwnHandler)
{
    std::vector<int> seen;
    // Handling 1 posts 3 and 4; handling 3 frees the receiver while 4 is still queued.
    HWND h = AllocateHWnd([&](TMessage& m) {
        seen.push_back(int(m.WParam));
        if (m.WParam == 1) {
            PostMessage(h, WM_USER, 3, 0);
            PostMessage(h, WM_USER, 4, 0);
        }
        if (m.WParam == 3)
            DeallocateHWnd(h);  // 4 still waiting
    });
    // 1 and 2 are posted first, so 3 and 4, posted while 1 is handled, come after 2.
    PostMessage(h, WM_USER, 1, 0);
    PostMessage(h, WM_USER, 2, 0);
    ProcessPostedMessages();
    // 4 is dropped along with its receiver, posting to the freed handle fails, and nothing is left
    // pending.
    EXPECT_EQ((std::tuple { seen, PostMessage(h, WM_USER, 5, 0), PendingMessageCount() }),
        std::tuple(std::vector<int> { 1, 2, 3 }, false, 0));
}

TEST(Messages, PostingFromOtherThreadsIsSafe)
{
    long sum = 0;
    HWND h = AllocateHWnd([&](TMessage& m) { sum += long(m.WParam); });
    std::vector<std::thread> threads;
    // Four threads each post 1 to 1000, which sums to 500500 per thread; a lost or doubled message
    // changes the total.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([h] {
            for (int i = 1; i <= 1000; ++i)
                PostMessage(h, WM_USER, WPARAM(i), 0);
        });
    for (auto& t : threads)
        t.join();
    // After join every post is queued, so one round delivers them all on this thread.
    ProcessPostedMessages();
    EXPECT_EQ(sum, 4L * 500500L);
    DeallocateHWnd(h);
}
