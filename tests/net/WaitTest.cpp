/*
 * Checks the countdown control. It starts from the number in its caption and reports each tick
 * through OnWait and the end through OnTimeout. It sets ModalResult to mrCancel on timeout and to
 * mrOk on Stop, and puts its caption back afterwards. While RunModal runs, keys and clicks meant
 * for other widgets are held back from them.
 */
#include "net/Wait.h"
#include "tests/net/SocketTestSupport.h"
#include "tests/support/MouseInput.h"

#include <QWidget>

TEST(Wait, CountsDownAndTimesOut)
{
    TWait wait(nullptr);
    EXPECT_EQ(std::tuple(wait.Caption(), wait.Width(), wait.Height()), std::tuple("60", 192, 32));
    wait.SetInterval(10);
    wait.SetCaption("3");
    // Each tick as "count caption".
    Log ticks;
    wait.OnWait = [&](TObject*, int n) { ticks.push_back(std::to_string(n) + " " + wait.Caption()); };
    wait.OnTimeout = [&](TObject*) { ticks.push_back("timeout"); };
    wait.Start();
    EXPECT_TRUE(wait.Running());
    // ASSERT here, so a countdown that never ends stops the test before the log is compared.
    ASSERT_TRUE(RunUntil([&] { return !wait.Running(); }));
    // Each tick shows the count before it is lowered.
    EXPECT_EQ(ticks, (Log { "2 3", "1 2", "0 1", "timeout" }));
    // The caption goes back to the "3" it started from, not the count it reached.
    EXPECT_EQ(std::tuple(wait.ModalResult, wait.Caption()), std::tuple(mrCancel, "3"));
}

TEST(Wait, CaptionWithoutNumberStartsAtFifteen)
{
    TWait wait(nullptr);
    wait.SetCaption("abc");
    wait.Start();
    EXPECT_EQ(wait.Caption(), "15");
    wait.Stop();
    EXPECT_EQ(std::tuple(wait.ModalResult, wait.Running()), std::tuple(mrOk, false));
    // The leading space and trailing "s" still yield 7, which RestoreCaption later shows instead
    // of the text as set.
    wait.SetCaption(" 7s");
    wait.Start();
    wait.SetCaption("2");
    wait.RestoreCaption();
    EXPECT_EQ(wait.Caption(), "7");
    wait.Stop();
}

namespace {

struct CountKeys final : QObject {
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning false lets every event through, so counting never changes what the widget
        // receives.
        Count += e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress;
        return false;
    }
    int Count = 0;
};

// A key typed and a click, on the widget.
void Press(QWidget& w)
{
    KeyOn(&w, Qt::Key_A, Qt::NoModifier, "a");
    ClickAt(&w, QPoint(1, 1));
}

}

TEST(Wait, RunModalRefusesKeysAndClicks)
{
    QWidget target;
    CountKeys counter;
    target.installEventFilter(&counter);
    TWait wait(nullptr);
    wait.SetCaption("5");
    wait.OnWaiting = [&](TObject*) {
        Press(target);
        wait.Stop();
    };
    wait.RunModal();
    // Neither press made inside OnWaiting reached the target.
    EXPECT_EQ(counter.Count, 0);
    Press(target);
    // Once RunModal has returned, the same two presses get through.
    EXPECT_EQ(counter.Count, 2);
}
