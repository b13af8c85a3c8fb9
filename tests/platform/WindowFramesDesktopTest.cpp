// Every window of the three programs as a window manager sees it: the real
// program on a desktop of its own under openbox, the window opened as the
// user opens it, read with xprop (its kind, its owner, its size limits, what
// openbox offers), then maximised as a user tries to, then closed; and a
// dialog without a window manager, where none of that shows.

#include "tests/Update/NginxServer.h"
#include "tests/support/AppProbeFiles.h"
#include "tests/support/DesktopCases.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/MouseInput.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The updater asks its own host, which a private network names 127.0.0.1.
constexpr const char* kUpdateHost = "update.corvana.example";

// One program on the desktop, the probe preloaded into it.
struct Program {
    XDesktop& desktop;
    AppProbeFiles probe;
    std::string title;  // of its main window
    unsigned long main = 0;
    unsigned long from = 0;  // the window the user works in: the main one, else the last one gone on in

    // The real pointer's click on what the label names in the main window.
    void click(const std::string& label)
    {
        const auto at = probe.Where(title, label);
        ASSERT_TRUE(at.has_value()) << "no \"" << label << "\" in " << title;
        XClick(desktop, at->X, at->Y);
    }
    void key(const char* k) { XKey(desktop, k); }
    // A window of that title but those known, waited for; 0 when none came.
    unsigned long newWindow(const std::string& named, const std::vector<unsigned long>& known)
    {
        unsigned long found = 0;
        RunUntil([&] {
            for (unsigned long w : desktop.Windows(named))
                found = std::ranges::find(known, w) == known.end() ? w : found;
            return found != 0;
        }, 8000);
        return found;
    }
};

// What the user does, a step at a time: a click on what the label names in
// the main window, a key, a click into the editor's page (where typing
// changes it), and going on in the window of that title once it shows.
using Step = std::function<void(Program&)>;
Step click(const char* label) { return [label](Program& p) { p.click(label); }; }
Step key(const char* k) { return [k](Program& p) { p.key(k); }; }
void intoThePage(Program& p)
{
    const TWindowGeometry g = p.desktop.Geometry(p.main);
    XClick(p.desktop, g.X + 700, g.Y + 500);
}
Step goOnIn(const char* title) { return [title](Program& p) { p.from = p.newWindow(title, {}); }; }

struct Row {
    const char* name;
    const char* program;  // in the program folder
    const char* title;
    std::vector<Step> open;  // none for a program's main window
    // What else the window does before it closes.
    std::function<void(Program&, unsigned long window)> then = nullptr;
    bool titleBar = true;  // openbox's frame with its title bar; else no frame at all
    bool privateNetwork = false;  // the updater's host answers
};

// Whether the size limits of the window's hints are that size.
bool fixedAt(const std::string& hints, const TWindowGeometry& g)
{
    const std::string size = std::to_string(g.Width) + " by " + std::to_string(g.Height);
    return hints.find("minimum size: " + size) != std::string::npos && hints.find("maximum size: " + size) != std::string::npos;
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
    EXPECT_TRUE(fixedAt(hints, after)) << hints;
}

const Row kHorizontalRule { "HorizontalRuleDialog", "corvana", "Horizontal Rule", { click("Horizontal Rule") } };

const Row kRows[] = {
    { "NewTemplate", "corvana", "New Template", { key("ctrl+n") } },
    { "MessageBox", "corvana", "Confirm", { intoThePage, key("x"), key("ctrl+n") } },
    { "ImageDialog", "corvana", "Image", { click("Insert Image") } },
    kHorizontalRule,
    { "PageTransferDialog", "corvana", "Page Transfer", { click("Insert HTML"), click("Applets"), click("Page Transfer") },
        growsWithCheckBrowser },
    { "PageGenerator", "corvana", "Page Generator", { click("Tools"), key("p") } },
    { "FrameWizardStep1", "corvana", "Frame Wizard", { click("Start the Frame Wizard") } },
    { "FrameWizardStep2", "corvana", "Frame Wizard", { click("Start the Frame Wizard"), goOnIn("Frame Wizard"), key("Return") } },
    { "TipOfTheDay", "corvana", "Tip of the Day", { click("Help"), key("Down"), key("Down"), key("Return") } },
    { "AboutBox", "corvana", "About Corvana", { click("Help"), key("a") } },
    { "FtpAccess", "ftp", "FTP Access", {} },
    { "UpdateCorvana", "update", "Update Corvana", {} },
    // A window without a frame, shown once the updater's host has answered.
    { "UpdateInformation", "update", "Update Information", { click("Start") }, nullptr, false, true },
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
    v.fixedSize = fixedAt(desktop.XProp(window, "WM_NORMAL_HINTS"), desktop.Geometry(window));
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

// The row's program started on the row's desktop, its main window up. The
// files and the server come first, so that they outlive the programs the
// desktop ends.
struct ProgramFiles {
    TempDir dir { "window-frames" };
    std::optional<NginxServer> server;
};

class WindowFrames : public ProgramFiles, public TOnBothDesktops<Row> {
protected:
    void SetUp() override
    {
        const Row& row = Case();
        if (row.privateNetwork && (!NginxServer::Available() || !NginxServer::PrivateNetworkAllowed()))
            GTEST_SKIP() << "no nginx, or no permission to make a private network with a hosts file of its own";
        TOnBothDesktops::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Program& program = m_program.emplace(Desktop(), AppProbeFiles(dir.Path()), mainTitle(row.program));
        std::filesystem::create_directories(dir.File("config/corvana-registry"));
        // No Tip of the Day over the editor at its start.
        WriteFileBytes(dir.File("config/corvana-registry/HKEY_LOCAL_MACHINE"),
            "# corvana-registry 1\n[Software]\n[Software\\Corvana]\nTip=s:No\n");
        std::vector<std::string> env = program.probe.Environment();
        env.push_back("XDG_CONFIG_HOME=" + dir.File("config"));
        std::string path = XDesktop::ProgramFolder() + "/" + row.program;
        if (row.privateNetwork) {
            // The updater in a network of its own, where its host is this
            // server, working in a folder of the test's.
            server.emplace().Put("/Corvana/update/update.txt", "Corvana 2.1 is out.\r\n");
            const std::string inner =
                server->WritePrivateNetworkScript(kUpdateHost, "(cd '" + dir.Path() + "' && exec '" + path + "')");
            path = dir.File("update-in-private-network");
            WriteFileBytes(path, "#!/bin/sh\nexec unshare -mn bash '" + inner + "'\n");
            ::chmod(path.c_str(), 0755);
        }
        Desktop().Start(path, env, dir.File("errors"));
        program.main = program.from = Desktop().WaitForWindow(program.title);
        ASSERT_NE(program.main, 0u) << row.program << " showed no window; it said: " << ReadFileBytes(dir.File("errors"));
        // The editor starts maximised: it is in its place once it fills the screen.
        if (std::string(row.program) == "corvana")
            Desktop().WaitForGeometry(program.main, [](const auto& g) { return g.Width == XDesktop::kScreenWidth; });
    }
    Program& TheProgram() { return *m_program; }

    // The row's window opened as the user opens it, and the window it came
    // from; a program's main window comes from none.
    std::pair<unsigned long, unsigned long> Open()
    {
        Program& p = *m_program;
        if (Case().open.empty())
            return { p.main, 0 };
        std::vector<unsigned long> known = Desktop().Windows(Case().title);
        for (const Step& step : Case().open)
            step(p);
        known.push_back(p.from);  // the window it came from, where that has the same title
        return { p.newWindow(Case().title, known), p.from };
    }
    // The window that has the keyboard once it has come back to the main
    // window, or after waiting for that.
    unsigned long KeyboardAfterClosing(const std::function<unsigned long()>& focus)
    {
        RunUntil([&] { return focus() == m_program->main; }, 5000);
        return focus();
    }

private:
    std::optional<Program> m_program;
};

class WindowsUnderOpenbox : public WindowFrames {};

TEST_P(WindowsUnderOpenbox, AreFixedDialogsOfTheWindowTheyCameFrom)
{
    const Row& row = Case();
    XDesktop& desktop = Desktop();
    Program& program = TheProgram();
    const auto [window, from] = Open();
    ASSERT_NE(window, 0u) << "\"" << row.title << "\" did not open";
    EXPECT_EQ(viewOf(desktop, window), (View { true, from, true, false, false, row.titleBar ? "title bar" : "none" }));
    tryToMaximise(desktop, window, row.titleBar);
    if (row.then)
        row.then(program, window);
    if (!from)
        return;
    // Closed through the window manager (a window without a frame closes on
    // a press in it), the program's main window has the keyboard again.
    const TWindowGeometry g = desktop.Geometry(window);
    if (row.titleBar)
        program.key("alt+F4");
    else
        XClick(desktop, g.X + g.Width / 2, g.Y + g.Height / 2);
    EXPECT_EQ(KeyboardAfterClosing([&] { return desktop.ActiveWindow(); }), program.main) << "the keyboard did not come back";
    EXPECT_TRUE(desktop.Windows(row.title).empty()) << "still open";
}

// Every row under openbox.
std::vector<TOnDesktop<Row>> underOpenbox()
{
    std::vector<TOnDesktop<Row>> all;
    for (const Row& row : kRows)
        all.push_back({ true, &row });
    return all;
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsUnderOpenbox, ::testing::ValuesIn(underOpenbox()), DesktopCaseName<Row>);

// Without a window manager a dialog shows where it always did, centred at
// its own size, takes the keys, and gives them back as it closes.
class WithoutAWindowManager : public WindowFrames {};

TEST_P(WithoutAWindowManager, ADialogShowsCentredTakesTheKeysAndGivesThemBack)
{
    XDesktop& desktop = Desktop();
    const unsigned long dialog = Open().first;
    ASSERT_NE(dialog, 0u);
    const TWindowGeometry g = desktop.Geometry(dialog);
    const auto focus = [&] { return std::strtoul(desktop.XDoTool({ "getwindowfocus" }).c_str(), nullptr, 10); };
    EXPECT_EQ((std::tuple { g.Width, g.Height, std::abs(g.X - (XDesktop::kScreenWidth - g.Width) / 2) <= 1,
                  std::abs(g.Y - (XDesktop::kScreenHeight - g.Height) / 2) <= 1, focus() }),
        (std::tuple { 273, 137, true, true, dialog }));
    TheProgram().key("Escape");  // its Cancel button
    EXPECT_EQ(KeyboardAfterClosing(focus), TheProgram().main);
    EXPECT_TRUE(desktop.Windows("Horizontal Rule").empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, WithoutAWindowManager, ::testing::Values(TOnDesktop<Row> { false, &kHorizontalRule }),
    DesktopCaseName<Row>);

}
