/*
 * Checks how an animated cursor file steps through its frames and how the icon built on it shows,
 * sets and animates them. Files come from the builders in AniFileTestData.h, where frame n is
 * filled with Ink(n), so a drawn colour names the frame. TAniFile holds frames, rates and the
 * current frame and reports each move through OnFrameChange. TAniIcon paints the current frame
 * and, while animated, steps the file from a repeating timer at FrameInterval; the timer tests
 * turn the message loop with RunUntil and RunFor.
 */
#include "tests/Update/AniFileTestData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

// The colour a drawing shows at (10, 10).
static TColor shownColour(const TAniIcon& icon)
{
    // The test images are filled with one colour, so any pixel inside the 32 x 32 image, such as
    // (10, 10), tells which frame was painted.
    TBitmap b(32, 32);
    icon.PaintTo(b.Canvas());
    return b.Pixel(10, 10);
}

TEST(AniFileIcon, StepsThroughTheFramesAtTheirRates)
{
    TAniFile file;
    // Rate 0 and 1: every step; rate 4: three steps (ticks of 2 past 4).
    file.LoadFromStream(Riff(Anih(3, 0) + Rates({ 1, 4, 0 }) + FrameList(3)));
    int changes = 0;
    file.OnFrameChange = [&](TObject*) { ++changes; };
    std::vector<int> seen;
    // Trace: step 1 leaves frame 0 (rate 1) for 1; frame 1 (rate 4) is held on steps 2 and 3 and
    // left on step 4; frame 2 (rate 0) goes back to 0 on step 5 and on to 1 on step 6, four
    // changes in all.
    for (int i = 0; i < 7; ++i) {
        file.Step();
        seen.push_back(file.CurrentFrame());
    }
    EXPECT_EQ(std::tuple(seen, changes), std::tuple(std::vector<int> { 1, 1, 1, 2, 0, 1, 1 }, 4));
}

TEST(AniFileIcon, TheBusyCursorPlaysItsSixteenFramesAtTheDefaultRateAndStartsAgain)
{
    TAniFile file;
    file.ReadData(BusyCursorData());
    const TAniContents& c = file.Contents();
    EXPECT_EQ(std::tuple(c.Frames.size(), c.Header.Frames, c.Title, c.Author), std::tuple(16u, 16u, "Corvana busy", "Corvana"));
    EXPECT_EQ(std::vector(c.Rates.begin(), c.Rates.begin() + 16), std::vector<std::uint32_t>(16, c.Header.DefaultRate));
    // The ring has a see-through middle and painted dots.
    const TIconImage& f = c.Frames[0];
    EXPECT_TRUE(f.Mask[16 * 32 + 16]);
    EXPECT_GT(std::count(f.Mask.begin(), f.Mask.end(), false), 50);
    // A rate of 4 gives 4 / 2 + 1 = 3 steps, as frame 1 took above; 17 frames' worth of steps
    // shows all 16 frames and the wrap from 15 back to 0.
    int stepsPerFrame = int(file.Header().DefaultRate / 2 + 1);
    std::vector<int> order;
    file.OnFrameChange = [&](TObject*) { order.push_back(file.CurrentFrame()); };
    for (int i = 0; i < 17 * stepsPerFrame; ++i)
        file.Step();
    EXPECT_EQ(order, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1 }));
}

TEST(AniFileIcon, SettingTheFrameFallsBackToTheFirst)
{
    TAniIcon icon(nullptr);
    EXPECT_EQ(std::tuple(icon.Width(), icon.Height(), icon.Animated()), std::tuple(32, 32, false));
    icon.AniFile().ReadData(Plain(3));
    icon.SetFrame(2);
    EXPECT_EQ(std::tuple(icon.Frame(), shownColour(icon)), std::tuple(2, Ink(2)));
    // Each value lies outside the file's three frames; frame 2 is set first so the fall to 0 is a
    // visible change.
    for (int bad : { 100, 64, 3, -1 }) {
        icon.SetFrame(2);
        icon.SetFrame(bad);
        EXPECT_EQ(std::tuple(icon.Frame(), shownColour(icon)), std::tuple(0, Ink(0))) << bad;
    }
}

TEST(AniFileIcon, ANewFileStartsAtItsFirstFrameAndAnEmptyOneDrawsNothing)
{
    TAniIcon icon(nullptr);
    icon.SetColor(RGB(7, 7, 7));
    icon.AniFile().ReadData(Plain(3));
    icon.SetFrame(2);
    int changes = 0;
    icon.AniFile().OnFrameChange = [&](TObject*) { ++changes; };
    // Reading a second file fires OnFrameChange once and puts the icon back at frame 0 from 2.
    icon.AniFile().ReadData(Plain(2));
    EXPECT_EQ(std::tuple(changes, icon.Frame()), std::tuple(1, 0));

    // Loading without the event; a file with anything but a rate, sequence
    // or frame list after its header has no frames.
    icon.AniFile().LoadFromStream(Riff(Anih(2, 5) + Chunk("junk", "1234") + FrameList(2)));
    EXPECT_EQ(std::tuple(changes, icon.AniFile().FrameCount(), icon.AniFile().Header().Frames, shownColour(icon)),
        std::tuple(1, 0, 2u, RGB(7, 7, 7)));
    icon.AniFile().Step();
    EXPECT_EQ(icon.Frame(), 0);

    // A read that fails still shows what it built: the frames before the cut.
    std::string cut = Plain(3);
    cut.resize(cut.size() - 10);
    EXPECT_THROW(icon.AniFile().ReadData(cut), EReadError);
    // The failed read still counts as a new file: one more change, and Data keeps the cut bytes.
    EXPECT_EQ(std::tuple(changes, icon.AniFile().FrameCount(), icon.AniFile().Data()), std::tuple(2, 2, cut));
}

TEST(AniFileIcon, AssigningAFileCopiesItsFramesButKeepsTheIconsBinding)
{
    TAniFile source;
    source.LoadFromStream(Plain(4));
    source.SetCurrentFrame(3);
    TAniIcon icon(nullptr);
    icon.SetAniFile(source);
    // The icon takes the frames and data but starts at frame 0, not the source's 3, and its own
    // handler stays bound.
    EXPECT_EQ(std::tuple(icon.AniFile().FrameCount(), icon.AniFile().Data(), icon.Frame()), std::tuple(4, source.Data(), 0));
    EXPECT_EQ(std::tuple(bool(icon.AniFile().OnFrameChange), source.CurrentFrame()), std::tuple(true, 3));

    icon.SetFrame(1);
    icon.SetAniFile(TAniFile());
    EXPECT_EQ(std::tuple(icon.AniFile().FrameCount(), icon.AniFile().Data(), icon.Frame()), std::tuple(0, "", 0));
}

TEST(AniFileIcon, AnimatedRunsOneFrameTimerAndStoppingKeepsTheFrame)
{
    TAniIcon icon(nullptr);
    icon.AniFile().ReadData(Plain(3, 0));
    icon.SetAnimated(true);
    EXPECT_TRUE(icon.TimerRunning());
    icon.SetAnimated(true);
    EXPECT_TRUE(icon.Animated());

    // Rate 0 moves a frame every 20 ms step; a second timer would move two.
    int changes = 0;
    icon.AniFile().OnFrameChange = [&](TObject*) { ++changes; };
    QElapsedTimer t;
    t.start();
    RunUntil([&] { return changes >= 6; }, 5000);
    EXPECT_GE(changes, 6);
    // One timer allows at most one change per elapsed interval plus one: after 130 ms of 20 ms
    // steps, 130 / 20 + 1 = 7.
    EXPECT_LE(changes, t.elapsed() / TAniIcon::FrameInterval + 1);

    icon.SetAnimated(false);
    EXPECT_FALSE(icon.TimerRunning());
    auto stopped = std::tuple(changes, icon.Frame());
    // 60 ms spans three 20 ms intervals, enough for a running timer to move the frame.
    RunFor(60);
    EXPECT_EQ(std::tuple(changes, icon.Frame()), stopped);
}

// Counts, while it lives, the ticks of every repeating timer at the icon's
// frame interval: the icon's own timer is one of them.
struct FrameTicks : QObject {
    FrameTicks() { QCoreApplication::instance()->installEventFilter(this); }
    ~FrameTicks() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* target, QEvent* event) override
    {
        auto* timer = event->type() == QEvent::Timer ? qobject_cast<QTimer*>(target) : nullptr;
        // Single-shot timers and timers at other intervals are left out; returning false lets
        // every event through to its target.
        Count += timer && !timer->isSingleShot() && timer->interval() == TAniIcon::FrameInterval;
        return false;
    }
    int Count = 0;
};

TEST(AniFileIcon, AnIconFreedWhileAnimatingStopsItsTimer)
{
    FrameTicks ticks;
    auto icon = std::make_unique<TAniIcon>(nullptr);
    icon->AniFile().ReadData(BusyCursorData());
    icon->SetAnimated(true);
    RunFor(100);
    EXPECT_GT(ticks.Count, 0) << "the animating icon's timer ticks";
    icon.reset();
    // Ticks from while the icon lived are cleared, so only ticks after it is freed count.
    ticks.Count = 0;
    RunFor(100);
    EXPECT_EQ(ticks.Count, 0) << "no frame timer ticks once the icon is freed";
}
