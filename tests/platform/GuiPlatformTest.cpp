// Which window system a program comes up on when a Wayland desktop also
// offers X11, and on a display that has lost its socket file: the real
// program, started as a desktop starts it.

#include "tests/support/DesktopCases.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Session {
    const char* name;
    std::vector<std::string> env;
    bool onX11;
    // Without its socket file (a /tmp cleaned, or a server on the same
    // number that ended just after this one began and took the file with
    // it) a display still answers at the socket's abstract name, where X
    // clients look first.
    bool socketFileGone = false;
    bool underOpenbox = false;  // the program's choice, whatever the window manager
};

const Session kSessions[] = {
    { "WaylandSession", { "WAYLAND_DISPLAY=wayland-9", "XDG_SESSION_TYPE=wayland" }, true },
    { "WaylandSessionWithoutItsSocketName", { "XDG_SESSION_TYPE=wayland" }, true },
    { "PlatformChosenByTheUser", { "WAYLAND_DISPLAY=wayland-9", "QT_QPA_PLATFORM=offscreen" }, false },
    { "DisplayReachedByItsAbstractNameOnly", {}, true, true },
};

class GuiPlatform : public TOnBothDesktops<Session> {};

TEST_P(GuiPlatform, TheProgramRunsOnX11UnlessTheUserChose)
{
    if (Case().socketFileGone) {
        ASSERT_EQ(std::remove(("/tmp/.X11-unix/X" + Desktop().Display().substr(1)).c_str()), 0);
    }
    TempDir home("gui-platform");
    std::vector<std::string> env = Case().env;
    env.push_back("XDG_CONFIG_HOME=" + home.Path());
    Desktop().Start(XDesktop::ProgramFolder() + "/ftp", env, home.File("errors"));
    EXPECT_EQ(Desktop().WaitForWindow("FTP Access", Case().onX11 ? 15000 : 3000) != 0, Case().onX11)
        << ReadFileBytes(home.File("errors"));
    // Asked first, the native platform would have taken the window.
    EXPECT_EQ(ReadFileBytes(home.File("errors")).find("wayland"), std::string::npos) << ReadFileBytes(home.File("errors"));
}

INSTANTIATE_TEST_SUITE_P(Sessions, GuiPlatform, ::testing::ValuesIn(OnBothDesktops(kSessions)), DesktopCaseName<Session>);

}
