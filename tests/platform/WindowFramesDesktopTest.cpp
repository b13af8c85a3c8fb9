// Every window of the three programs as a window manager sees it: the real
// program on a desktop of its own under openbox, the window opened as the
// user opens it, read with xprop (its kind, its owner, its size limits, what
// openbox offers), then maximised as a user tries to, then closed; and a
// dialog without a window manager, where none of that shows.

#include "tests/Update/NginxServer.h"
#include "tests/support/AppProbeFiles.h"
#include "tests/support/MouseInput.h"
#include "tests/support/TempDir.h"
#include "tests/support/XDesktop.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// The updater asks its own host, which a private network names 127.0.0.1.
constexpr const char* kUpdateHost = "update.corvana.example";

void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

// One program on the desktop, the probe preloaded into it.
struct Program {
    XDesktop& desktop;
    AppProbeFiles probe;
    unsigned long main = 0;

    // The real pointer's click on what the label names in that window.
    void click(const std::string& window, const std::string& label)
    {
        const auto at = probe.Where(window, label);
        ASSERT_TRUE(at.has_value()) << "no \"" << label << "\" in " << window;
        XClick(desktop, at->X, at->Y);
    }
    void key(const char* k) { XKey(desktop, k); }
    // The window of that title that the action brings up.
    unsigned long opens(const std::string& title, const std::function<void()>& action)
    {
        const std::vector<unsigned long> before = desktop.Windows(title);
        action();
        for (int waited = 0; waited < 8000; waited += 50) {
            for (unsigned long w : desktop.Windows(title))
                if (std::find(before.begin(), before.end(), w) == before.end())
                    return w;
            pause();
        }
        return 0;
    }
};

struct Opened {
    unsigned long window = 0;
    unsigned long opener = 0;  // none for a program's main window
};

struct Row {
    const char* name;
    const char* program;  // in the program folder
    bool privateNetwork;  // the updater's host answers
    const char* title;
    bool titleBar;  // openbox's frame with its title bar; else no frame at all
    std::function<Opened(Program&)> open;
    // What else the window does before it closes.
    std::function<void(Program&, unsigned long window)> then = nullptr;
};

Opened fromMain(Program& p, const char* title, const std::function<void()>& action) { return { p.opens(title, action), p.main }; }
Opened mainWindow(Program& p) { return { p.main, 0 }; }
Opened frameWizard(Program& p)
{
    return fromMain(p, "Frame Wizard", [&] { p.click("Corvana", "Start the Frame Wizard"); });
}
Opened horizontalRule(Program& p)
{
    return fromMain(p, "Horizontal Rule", [&] { p.click("Corvana", "Horizontal Rule"); });
}

// Ticking "Check Browser" grows the window, and its size limits go with it.
void growsWithCheckBrowser(Program& p, unsigned long window)
{
    const TWindowGeometry before = p.desktop.Geometry(window);
    p.key("Tab");  // from the address to the box
    p.key("space");
    const TWindowGeometry after = p.desktop.WaitForGeometry(window, [&](const auto& g) { return g.Height != before.Height; });
    EXPECT_GT(after.Height, before.Height);
    const std::string hints = p.desktop.XProp(window, "WM_NORMAL_HINTS");
    const std::string size = std::to_string(after.Width) + " by " + std::to_string(after.Height);
    EXPECT_NE(hints.find("minimum size: " + size), std::string::npos) << hints;
    EXPECT_NE(hints.find("maximum size: " + size), std::string::npos) << hints;
}

const Row kHorizontalRule { "HorizontalRuleDialog", "corvana", false, "Horizontal Rule", true, horizontalRule };

const Row kRows[] = {
    { "NewTemplate", "corvana", false, "New Template", true,
        [](Program& p) { return fromMain(p, "New Template", [&] { p.key("ctrl+n"); }); } },
    { "MessageBox", "corvana", false, "Confirm", true, [](Program& p) {
         const TWindowGeometry g = p.desktop.Geometry(p.main);
         XClick(p.desktop, g.X + 700, g.Y + 500);  // into the page
         p.key("x");
         return fromMain(p, "Confirm", [&] { p.key("ctrl+n"); });
     } },
    { "ImageDialog", "corvana", false, "Image", true,
        [](Program& p) { return fromMain(p, "Image", [&] { p.click("Corvana", "Insert Image"); }); } },
    kHorizontalRule,
    { "PageTransferDialog", "corvana", false, "Page Transfer", true, [](Program& p) {
         p.click("Corvana", "Insert HTML");
         p.click("Corvana", "Applets");
         return fromMain(p, "Page Transfer", [&] { p.click("Corvana", "Page Transfer"); });
     }, growsWithCheckBrowser },
    { "PageGenerator", "corvana", false, "Page Generator", true, [](Program& p) {
         return fromMain(p, "Page Generator", [&] {
             p.click("Corvana", "Tools");
             p.key("p");
         });
     } },
    { "FrameWizardStep1", "corvana", false, "Frame Wizard", true, frameWizard },
    { "FrameWizardStep2", "corvana", false, "Frame Wizard", true, [](Program& p) {
         const unsigned long step1 = frameWizard(p).window;
         return Opened { p.opens("Frame Wizard", [&] { p.key("Return"); }), step1 };
     } },
    { "TipOfTheDay", "corvana", false, "Tip of the Day", true, [](Program& p) {
         return fromMain(p, "Tip of the Day", [&] {
             p.click("Corvana", "Help");
             p.key("Down");
             p.key("Down");
             p.key("Return");
         });
     } },
    { "AboutBox", "corvana", false, "About Corvana", true, [](Program& p) {
         return fromMain(p, "About Corvana", [&] {
             p.click("Corvana", "Help");
             p.key("a");
         });
     } },
    { "FtpAccess", "ftp", false, "FTP Access", true, mainWindow },
    { "UpdateCorvana", "update", false, "Update Corvana", true, mainWindow },
    { "UpdateInformation", "update", true, "Update Information", false,
        [](Program& p) { return fromMain(p, "Update Information", [&] { p.click("Update Corvana", "Start"); }); } },
};

const char* mainTitle(const std::string& program)
{
    return program == "corvana" ? "Corvana" : program == "ftp" ? "FTP Access" : "Update Corvana";
}

// What the window manager shows of a window. Minimising is left out:
// openbox offers it to every dialog, whatever the window asks (it takes the
// window it belongs to down with it).
struct View {
    bool dialog = false;     // its kind
    unsigned long owner = 0; // the window it is transient for
    bool fixedSize = false;  // its size limits are its size
    bool maximisable = false, resizable = false;
    std::string frame;       // "title bar", "none", or openbox's frame extents
    bool operator==(const View&) const = default;
};

void PrintTo(const View& v, std::ostream* os)
{
    *os << (v.dialog ? "dialog" : "not a dialog") << ", owner " << v.owner << (v.fixedSize ? ", fixed" : ", not fixed")
        << (v.maximisable ? ", maximisable" : "") << (v.resizable ? ", resizable" : "") << ", frame " << v.frame;
}

std::vector<int> numbersAfter(const std::string& text, char separator)
{
    std::vector<int> out;
    std::istringstream in(text.substr(std::min(text.size(), text.find(separator) + 1)));
    for (std::string part; std::getline(in, part, ',');)
        out.push_back(std::atoi(part.c_str()));
    return out;
}

View viewOf(XDesktop& desktop, unsigned long window)
{
    View v;
    // The first kind it names is the one a window manager takes.
    const std::string kind = desktop.XProp(window, "_NET_WM_WINDOW_TYPE");
    const std::size_t dialog = kind.find("_NET_WM_WINDOW_TYPE_DIALOG");
    v.dialog = dialog != std::string::npos && dialog < kind.find("_NET_WM_WINDOW_TYPE_NORMAL");
    const std::string owner = desktop.XProp(window, "WM_TRANSIENT_FOR");
    v.owner = owner.empty() ? 0 : std::strtoul(owner.c_str() + owner.find('#') + 1, nullptr, 16);
    const TWindowGeometry g = desktop.Geometry(window);
    const std::string size = std::to_string(g.Width) + " by " + std::to_string(g.Height);
    const std::string hints = desktop.XProp(window, "WM_NORMAL_HINTS");
    v.fixedSize = hints.find("minimum size: " + size) != std::string::npos && hints.find("maximum size: " + size) != std::string::npos;
    const std::string allowed = desktop.XProp(window, "_NET_WM_ALLOWED_ACTIONS");
    v.maximisable = allowed.find("_NET_WM_ACTION_MAXIMIZE") != std::string::npos;
    v.resizable = allowed.find("_NET_WM_ACTION_RESIZE") != std::string::npos;
    const std::string extents = desktop.XProp(window, "_NET_FRAME_EXTENTS");
    const std::vector<int> e = numbersAfter(extents, '=');  // left, right, top, bottom
    v.frame = e.size() != 4 ? "unknown" : e == std::vector { 0, 0, 0, 0 } ? "none" : e[2] > e[3] ? "title bar" : extents;
    return v;
}

// A double click on openbox's title bar, where there is one, and a request
// as a task bar sends it: the window keeps its size.
void tryToMaximise(XDesktop& desktop, unsigned long window, bool titleBar)
{
    const TWindowGeometry before = desktop.Geometry(window);
    if (titleBar) {
        const int title = numbersAfter(desktop.XProp(window, "_NET_FRAME_EXTENTS"), '=').at(2);
        XClick(desktop, before.X + before.Width / 2, before.Y - title / 2, 2);
    }
    desktop.AskToMaximise(window);
    const TWindowGeometry after = desktop.WaitForGeometry(
        window, [&](const auto& g) { return g.Width != before.Width || g.Height != before.Height; }, 1500);
    EXPECT_EQ(std::pair(after.Width, after.Height), std::pair(before.Width, before.Height)) << "maximised";
}

// The program of a row on a desktop of its own, the probe preloaded into it.
class WindowFrames : public ::testing::Test {
protected:
    // Skips or fails the test when the desktop or the program does not come up.
    void StartOn(bool openbox, const Row& row)
    {
        if (row.privateNetwork && (!NginxServer::Available() || !NginxServer::PrivateNetworkAllowed()))
            GTEST_SKIP() << "no nginx, or no permission to make a private network with a hosts file of its own";
        XDesktop& desktop = m_desktop.emplace(openbox);
        if (!desktop.Missing().empty())
            GTEST_SKIP() << desktop.Missing();
        ASSERT_EQ(desktop.Broken(), "");
        Program& program = m_program.emplace(desktop, AppProbeFiles(m_dir.Path()));
        std::filesystem::create_directories(m_dir.File("config/corvana-registry"));
        // No Tip of the Day over the editor at its start.
        WriteFileBytes(m_dir.File("config/corvana-registry/HKEY_LOCAL_MACHINE"),
            "# corvana-registry 1\n[Software]\n[Software\\Corvana]\nTip=s:No\n");
        std::vector<std::string> env = program.probe.Environment();
        env.push_back("XDG_CONFIG_HOME=" + m_dir.File("config"));
        std::string path = XDesktop::ProgramFolder() + "/" + row.program;
        if (row.privateNetwork) {
            // The updater in a network of its own, where its host is this
            // server, working in a folder of the test's.
            NginxServer& nginx = m_server.emplace();
            nginx.Put("/Corvana/update/update.txt", "Corvana 2.1 is out.\r\n");
            const std::string inner = nginx.WritePrivateNetworkScript(kUpdateHost, "(cd '" + m_dir.Path() + "' && exec '" + path + "')");
            path = m_dir.File("update-in-private-network");
            WriteFileBytes(path, "#!/bin/sh\nexec unshare -mn bash '" + inner + "'\n");
            ::chmod(path.c_str(), 0755);
        }
        desktop.Start(path, env, m_dir.File("errors"));
        program.main = desktop.WaitForWindow(mainTitle(row.program));
        ASSERT_NE(program.main, 0u) << row.program << " showed no window; it said: " << ReadFileBytes(m_dir.File("errors"));
        // The editor starts maximised: it is in its place once it fills the screen.
        if (std::string(row.program) == "corvana")
            desktop.WaitForGeometry(program.main, [](const auto& g) { return g.Width == XDesktop::kScreenWidth; });
    }
    bool Started() const { return !IsSkipped() && !HasFatalFailure(); }
    XDesktop& Desktop() { return *m_desktop; }
    Program& TheProgram() { return *m_program; }

private:
    TempDir m_dir { "window-frames" };
    std::optional<NginxServer> m_server;  // outlives the programs
    std::optional<XDesktop> m_desktop;
    std::optional<Program> m_program;
};

class WindowsUnderOpenbox : public WindowFrames, public ::testing::WithParamInterface<Row> {};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

TEST_P(WindowsUnderOpenbox, AreFixedDialogsOfTheWindowTheyCameFrom)
{
    const Row& row = GetParam();
    StartOn(true, row);
    if (!Started())
        return;
    XDesktop& desktop = Desktop();
    Program& program = TheProgram();

    const Opened opened = row.open(program);
    ASSERT_NE(opened.window, 0u) << "\"" << row.title << "\" did not open";
    EXPECT_EQ(viewOf(desktop, opened.window), (View { true, opened.opener, true, false, false, row.titleBar ? "title bar" : "none" }));
    tryToMaximise(desktop, opened.window, row.titleBar);
    if (row.then)
        row.then(program, opened.window);
    if (!opened.opener)
        return;
    // Closed through the window manager (a window without a frame closes on
    // a press in it), the program's main window has the keyboard again.
    if (row.titleBar)
        program.key("alt+F4");
    else {
        const TWindowGeometry g = desktop.Geometry(opened.window);
        XClick(desktop, g.X + g.Width / 2, g.Y + g.Height / 2);
    }
    for (int waited = 0; waited < 5000 && desktop.ActiveWindow() != program.main; waited += 50)
        pause();
    EXPECT_EQ(desktop.ActiveWindow(), program.main) << "the keyboard did not come back";
    EXPECT_TRUE(desktop.Windows(row.title).empty()) << "still open";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsUnderOpenbox, ::testing::ValuesIn(kRows),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Without a window manager a dialog shows where it always did, centred at
// its own size, takes the keys, and gives them back as it closes.
TEST_F(WindowFrames, WithoutAWindowManagerADialogShowsCentredTakesTheKeysAndGivesThemBack)
{
    StartOn(false, kHorizontalRule);
    if (!Started())
        return;
    XDesktop& desktop = Desktop();
    Program& program = TheProgram();
    const unsigned long dialog = kHorizontalRule.open(program).window;
    ASSERT_NE(dialog, 0u);
    const TWindowGeometry g = desktop.Geometry(dialog);
    const auto focus = [&] { return std::strtoul(desktop.XDoTool({ "getwindowfocus" }).c_str(), nullptr, 10); };
    EXPECT_EQ((std::tuple { g.Width, g.Height, std::abs(g.X - (XDesktop::kScreenWidth - g.Width) / 2) <= 1,
                  std::abs(g.Y - (XDesktop::kScreenHeight - g.Height) / 2) <= 1, focus() }),
        (std::tuple { 273, 137, true, true, dialog }));
    program.key("Escape");  // its Cancel button
    for (int waited = 0; waited < 5000 && focus() != program.main; waited += 50)
        pause();
    EXPECT_EQ(focus(), program.main);
    EXPECT_TRUE(desktop.Windows("Horizontal Rule").empty());
}

}
