// Keys every window answers, pressed on the real programs on a real
// desktop, with openbox and without a window manager: Alt+F4 closes the
// active window as its close box does, once (openbox keeps the key for
// itself), Shift+F10 opens the context menu where the Menu key does, and
// Enter on the frame wizard's first step goes on to the second however the
// wizard was used before.

#include "tests/editor/ProgramOnDesktop.h"
#include "tests/support/DesktopCases.h"
#include "tests/support/MouseInput.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <sstream>

namespace {

struct Program {
    XDesktop& desktop;
    std::string title;  // of its window
    pid_t pid = 0;
    unsigned long window = 0;

    // The visible windows of that title, or with none named the program's own.
    std::vector<unsigned long> shown(const std::string& named = {})
    {
        std::istringstream found(named.empty() ? desktop.XDoTool({ "search", "--onlyvisible", "--pid", std::to_string(pid) })
                                               : desktop.XDoTool({ "search", "--onlyvisible", "--name", "^" + named + "$" }));
        std::vector<unsigned long> out;
        for (unsigned long w; found >> w;)
            out.push_back(w);
        return out;
    }
    // Waits until `count` windows of that title show; whether they came.
    bool waitFor(const std::string& named, std::size_t count, int ms = 8000)
    {
        for (int waited = 0; shown(named).size() != count; waited += 100, QTest::qWait(100))
            if (waited > ms)
                return false;
        return true;
    }
    bool ended() { return desktop.WaitUntilGone(pid, 8000); }
    bool runsWithItsWindow() { return desktop.Running(pid) && shown(title).size() == 1; }
};

// The editor's Frame Wizard tool button, at its design place on the misc
// toolbar of the maximised main window; whether the wizard opened.
bool openFrameWizard(Program& p)
{
    XClick(p.desktop, 260, 88);
    return p.waitFor("Frame Wizard", 1);
}

// The pop-up menu that `key` opens: its place, or (-1, -1) when none opens.
TWindowGeometry menuFrom(Program& p, const char* key)
{
    XKey(p.desktop, key);
    TWindowGeometry at { -1, -1 };
    for (int waited = 0; waited < 3000 && at.X < 0; waited += 100, QTest::qWait(100))
        for (unsigned long w : p.shown())
            if (w != p.window)
                at = p.desktop.Geometry(w);
    XKey(p.desktop, "Escape");
    return at;
}

struct KeyCase {
    const char* name;
    const char* program;
    const char* title;
    std::function<void(Program&)> run;
};

// The only window closes, and with it the program.
void endsWithAltF4(Program& p)
{
    XKey(p.desktop, "alt+F4");
    EXPECT_TRUE(p.ended()) << p.title << " still runs";
}

const KeyCase kCases[] = {
    { "AltF4EndsTheEditor", "corvana", "Corvana", endsWithAltF4 },
    { "AltF4OnAChangedPageAsksOnceAndClosesTheQuestionAsCancel", "corvana", "Corvana", [](Program& p) {
        XKey(p.desktop, "x");
        XKey(p.desktop, "alt+F4");
        ASSERT_TRUE(p.waitFor("Confirm", 1)) << "no question";
        QTest::qWait(500);
        EXPECT_EQ(p.shown("Confirm").size(), 1u) << "asked twice";
        XKey(p.desktop, "alt+F4");
        EXPECT_TRUE(p.waitFor("Confirm", 0)) << "the question stays";
        QTest::qWait(500);
        EXPECT_TRUE(p.runsWithItsWindow());
    } },
    { "AltF4ClosesTheDialogAlone", "corvana", "Corvana", [](Program& p) {
        ASSERT_TRUE(openFrameWizard(p));
        XKey(p.desktop, "alt+F4");
        EXPECT_TRUE(p.waitFor("Frame Wizard", 0)) << "the wizard stays";
        QTest::qWait(500);
        EXPECT_TRUE(p.runsWithItsWindow());
    } },
    { "AltF4EndsTheFtpTool", "ftp", "FTP Access", endsWithAltF4 },
    { "AltF4EndsTheUpdater", "update", "Update Corvana", endsWithAltF4 },
    { "ShiftF10OpensTheMenuAtTheCaretAsTheMenuKeyDoes", "corvana", "Corvana", [](Program& p) {
        p.desktop.XDoTool({ "mousemove", "1200", "1000" });  // the pointer out of the way
        XKey(p.desktop, "ctrl+Home");
        const TWindowGeometry top = menuFrom(p, "Menu");
        XKey(p.desktop, "ctrl+End");
        const TWindowGeometry end = menuFrom(p, "Menu");
        EXPECT_GT(end.Y, top.Y) << "the Menu key's menu does not follow the caret";
        XKey(p.desktop, "ctrl+Home");
        const TWindowGeometry topF10 = menuFrom(p, "shift+F10");
        XKey(p.desktop, "ctrl+End");
        const TWindowGeometry endF10 = menuFrom(p, "shift+F10");
        EXPECT_EQ(std::tuple(topF10.X, topF10.Y, endF10.X, endF10.Y), std::tuple(top.X, top.Y, end.X, end.Y));
    } },
    { "EnterOnTheWizardsFirstStepGoesOnAfterAMouseRun", "corvana", "Corvana", [](Program& p) {
        // Columns, 3 with the up arrow, OK; then OK on step 2: design places.
        ASSERT_TRUE(openFrameWizard(p));
        const unsigned long step1 = p.shown("Frame Wizard").at(0);
        XClickIn(p.desktop, step1, 175, 44);
        XClickIn(p.desktop, step1, 56, 94);
        XClickIn(p.desktop, step1, 219, 140);
        ASSERT_TRUE(p.waitFor("Frame Wizard", 2)) << "step 2 did not open";
        for (unsigned long w : p.shown("Frame Wizard"))
            if (w != step1)
                XClickIn(p.desktop, w, 473, 436);
        ASSERT_TRUE(p.waitFor("Frame Wizard", 0)) << "the wizard stays";
        ASSERT_TRUE(openFrameWizard(p));
        XKey(p.desktop, "Return");
        EXPECT_TRUE(p.waitFor("Frame Wizard", 2)) << "step 2 did not open";
        QTest::qWait(500);
        EXPECT_EQ(p.shown("Frame Wizard").size(), 2u) << "the key reached step 2 as well";
        XKey(p.desktop, "Return");  // OK on step 2, which had the focus last time
        EXPECT_TRUE(p.waitFor("Frame Wizard", 0)) << "the wizard stays";
    } },
};

class WindowKeysOnDesktop : public TOnBothDesktops<KeyCase> {};

TEST_P(WindowKeysOnDesktop, KeysHaveTheirEffect)
{
    XDesktop& desktop = Desktop();
    TempDir settings("window-keys");
    const KeyCase& c = Case();
    Program program { desktop, c.title };
    program.pid = StartWithOwnSettings(desktop, settings, c.program);
    program.window = desktop.WaitForWindow(c.title);
    ASSERT_NE(program.window, 0u) << "no window; it said: " << ProgramErrors(settings);
    // The window has the keyboard once it is active.
    ASSERT_TRUE(program.waitFor(c.title, 1));
    for (int waited = 0; waited < 5000 && desktop.XDoTool({ "getwindowfocus" }) != std::to_string(program.window) + "\n"; waited += 100)
        QTest::qWait(100);
    c.run(program);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowKeysOnDesktop, ::testing::ValuesIn(OnBothDesktops(kCases)), DesktopCaseName<KeyCase>);

}
