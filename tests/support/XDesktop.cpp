#include "tests/support/XDesktop.h"

#include "tests/support/Loopback.h"
#include "tests/support/Spawn.h"

#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

// The descriptor Xvfb writes its display number to.
constexpr int kDisplayFd = 200;

XDesktop::XDesktop(bool windowManager)
{
    for (const char* tool : { "Xvfb", "openbox", "xdotool", "xprop" })
        if (QStandardPaths::findExecutable(tool).isEmpty() && (windowManager || std::strcmp(tool, "openbox") != 0))
            (std::strcmp(tool, "Xvfb") == 0 ? m_missing : m_broken) += std::string(tool) + " is not installed. ";
    if (!m_missing.empty() || !m_broken.empty())
        return;
    // A loaded machine now and then gives a display server that names its
    // display and then takes no client, or names none in time: it ends, and
    // another starts, three times at most.
    for (int starts = 0; starts < 3 && m_display.empty(); ++starts)
        startDisplay();
    if (m_display.empty())
        m_broken = "Xvfb gave no display that answers";
    else if (windowManager && !startWindowManager())
        m_broken = "openbox did not start";
}

void XDesktop::startDisplay()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    // Without -noreset the server starts afresh each time its last client
    // goes (xprop, xdotool and the program's own look at the display come
    // and go), and turns away a client that comes meanwhile.
    const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    const pid_t server =
        spawn({ "Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0", screen, "-nolisten", "tcp", "-noreset" }, {}, fds[1]);
    ::close(fds[1]);
    // The display number, one line, once the server is ready.
    const std::string number = ReadAll(fds[0], std::size_t(-1), 10000, '\n');
    ::close(fds[0]);
    if (server > 0 && !number.empty() && number.back() == '\n') {
        m_display = ":" + number.substr(0, number.size() - 1);
        for (int waited = 0; waited < 5000 && Running(server); waited += 50, pause(50))
            if (!rootProperty("_NET_SUPPORTING_WM_CHECK").empty())
                return;
    }
    m_display.clear();
    end(server);
}

bool XDesktop::startWindowManager()
{
    // openbox is in charge once it names itself on the root window and
    // takes requests; a start that does neither ends, and another is made,
    // three at most.
    for (int starts = 0; starts < 3; ++starts) {
        const pid_t wm = spawn({ "openbox" }, {});
        if (windowManagerNamed(wm) && windowManagerTakes("5") && windowManagerTakes("4"))
            return true;
        end(wm);
    }
    return false;
}

bool XDesktop::windowManagerNamed(pid_t wm)
{
    // A loaded machine may take a while to start openbox, and now and then
    // a start ends at once, saying nothing.
    for (int waited = 0; waited < 30000 && Running(wm); waited += 50, pause(50))
        if (rootProperty("_NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos)
            return true;
    return false;
}

bool XDesktop::windowManagerTakes(const std::string& desktops)
{
    // Named, openbox may still be starting, and what reaches it meanwhile
    // can stay unread until something more comes: a program's first window
    // would never show. Once it has changed the number of desktops as asked
    // (asked again and again, as each request may be one left unread), it
    // reads what comes.
    for (int waited = 0; waited < 10000; waited += 250) {
        XDoTool({ "set_num_desktops", desktops });
        for (int i = 0; i < 5; ++i, pause(50))
            if (rootProperty("_NET_NUMBER_OF_DESKTOPS").ends_with("= " + desktops + "\n"))
                return true;
    }
    return false;
}

std::string XDesktop::rootProperty(const char* name) { return run({ "xprop", "-root", name }); }

void XDesktop::end(pid_t pid)
{
    // Only a program of ours not yet reaped: its number may be another's now.
    if (std::find(m_started.begin(), m_started.end(), pid) == m_started.end())
        return;
    ::kill(pid, SIGTERM);
    if (!WaitUntilGone(pid, 3000)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::erase(m_started, pid);
    }
}

XDesktop::~XDesktop()
{
    // The programs first, the display last.
    for (pid_t pid : std::vector<pid_t>(m_started.rbegin(), m_started.rend()))
        end(pid);
}

std::string XDesktop::ProgramFolder()
{
    if (const char* bin = std::getenv("CORVANA_BIN"))
        return bin;
    // The test programs live beside the programs.
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
}

void XDesktop::pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

pid_t XDesktop::spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra, int displayFd, int outFd,
    const std::string& errors)
{
    // The test's own environment, less what places the program elsewhere
    // and what the caller sets anew.
    std::vector<std::string> env = extra, dropped = { "QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY=" };
    for (const std::string& e : extra)
        dropped.push_back(e.substr(0, e.find('=') + 1));
    if (!m_display.empty())
        env.push_back("DISPLAY=" + m_display);
    for (char** e = environ; *e; ++e)
        if (std::none_of(dropped.begin(), dropped.end(), [e](const auto& s) { return std::string_view(*e).starts_with(s); }))
            env.push_back(*e);
    const std::string null = "/dev/null";
    pid_t pid = SpawnWith(argv, env,
        { { 0, null }, { 1, null, outFd }, { 2, errors.empty() ? null : errors }, { kDisplayFd, {}, displayFd } });
    if (pid > 0 && outFd < 0)
        m_started.push_back(pid);
    return pid;
}

std::string XDesktop::run(const std::vector<std::string>& argv)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {};
    pid_t pid = spawn(argv, {}, -1, fds[1]);
    ::close(fds[1]);
    std::string out = ReadAll(fds[0], std::size_t(-1), 60000);
    ::close(fds[0]);
    if (pid > 0)
        ::waitpid(pid, nullptr, 0);
    return out;
}

pid_t XDesktop::Start(const std::string& path, const std::vector<std::string>& env, const std::string& errors)
{
    return spawn({ path }, env, -1, -1, errors);
}

bool XDesktop::Running(pid_t pid)
{
    pid_t r = pid > 0 ? ::waitpid(pid, nullptr, WNOHANG) : -1;
    if (r == pid)
        std::erase(m_started, pid);
    return r == 0;
}

bool XDesktop::WaitUntilGone(pid_t pid, int ms)
{
    for (int waited = 0; waited <= ms; waited += 20, pause(20))
        if (!Running(pid))
            return true;
    return false;
}

std::string XDesktop::XDoTool(std::vector<std::string> args)
{
    args.insert(args.begin(), "xdotool");
    return run(args);
}

unsigned long XDesktop::WaitForWindow(const std::string& title, int ms)
{
    for (int waited = 0; waited <= ms; waited += 50, pause(50))
        if (std::string found = XDoTool({ "search", "--onlyvisible", "--name", "^" + title + "$" }); !found.empty())
            return std::strtoul(found.c_str(), nullptr, 10);
    return 0;
}

TWindowGeometry XDesktop::Geometry(unsigned long window)
{
    // X=..., Y=..., WIDTH=..., HEIGHT=... one a line.
    const std::string out = XDoTool({ "getwindowgeometry", "--shell", std::to_string(window) });
    auto value = [&out](const char* name) {
        std::size_t at = out.find(std::string("\n") + name + "=");
        return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + std::strlen(name) + 2);
    };
    return { value("X"), value("Y"), value("WIDTH"), value("HEIGHT") };
}

std::vector<unsigned long> XDesktop::Windows(const std::string& title)
{
    std::vector<unsigned long> out;
    std::istringstream found(XDoTool({ "search", "--onlyvisible", "--name", "^" + title + "$" }));
    for (unsigned long window = 0; found >> window;)
        out.push_back(window);
    return out;
}

std::string XDesktop::XProp(unsigned long window, const std::string& property)
{
    const std::string out = run({ "xprop", "-id", std::to_string(window), property });
    // "NAME(TYPE) = value", "NAME: value", or "NAME:  not found."
    if (out.rfind(property, 0) != 0 || out.find("not found.") != std::string::npos || out.find("no such atom") != std::string::npos)
        return {};
    return out.substr(property.size());
}

unsigned long XDesktop::ActiveWindow() { return std::strtoul(XDoTool({ "getactivewindow" }).c_str(), nullptr, 10); }

void XDesktop::AskToMaximise(unsigned long window)
{
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(m_display.c_str(), &screenNumber);
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    if (xcb_connection_has_error(c) || !screens.rem) {
        xcb_disconnect(c);
        return;
    }
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    };
    xcb_client_message_event_t ask {};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = xcb_window_t(window);
    ask.type = atom("_NET_WM_STATE");
    // Add both, asked for by a pager: the user's request.
    ask.data.data32[0] = 1;
    ask.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    ask.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    ask.data.data32[3] = 2;
    xcb_send_event(c, 0, screens.data->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    xcb_disconnect(c);
}
