#pragma once
// A real X desktop for a test: its own Xvfb (the display number comes back
// through -displayfd, so tests running side by side never collide),
// openbox on it when asked for, and the programs the test starts there.
// Everything ends with the object, whatever the test's outcome.

#include <string>
#include <sys/types.h>
#include <vector>

struct TWindowGeometry {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

class XDesktop {
public:
    static constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

    explicit XDesktop(bool windowManager);
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // build/bin, where the programs are.
    static std::string ProgramFolder();

    // What keeps the desktop from starting: Xvfb missing (a reason to skip),
    // or anything else (a failure). Both empty once it is up.
    const std::string& Missing() const { return m_missing; }
    const std::string& Broken() const { return m_broken; }
    const std::string& Display() const { return m_display; }

    // Starts a program on the display, with the platform left to it
    // whatever the test itself runs on, and extra NAME=value settings; what
    // it reports goes to the file `errors` when one is named.
    pid_t Start(const std::string& path, const std::vector<std::string>& env = {}, const std::string& errors = {});
    // The program has not ended (an ended one is reaped).
    bool Running(pid_t);

    // The visible window of that exact title, waited for; 0 when none came.
    unsigned long WaitForWindow(const std::string& title, int ms = 30000);
    TWindowGeometry Geometry(unsigned long window);
    // Waits until the window's geometry satisfies `done`; the last one read.
    template<class F>
    TWindowGeometry WaitForGeometry(unsigned long window, F done, int ms = 8000)
    {
        TWindowGeometry g = Geometry(window);
        for (int waited = 0; !done(g) && waited < ms; waited += 50, g = Geometry(window))
            pause(50);
        return g;
    }
    bool WaitUntilGone(pid_t, int ms);

    // Runs xdotool on the display; what it printed.
    std::string XDoTool(std::vector<std::string> args);

    // The window manager's view of a window.
    // Every visible window of that exact title.
    std::vector<unsigned long> Windows(const std::string& title);
    // What xprop prints for the window's property: the text after its name
    // ("(ATOM) = ..." or ":" and the lines below), empty when it is not set.
    std::string XProp(unsigned long window, const std::string& property);
    unsigned long ActiveWindow();
    // Asks the window manager to maximise the window, as a task bar or pager
    // asks it (a _NET_WM_STATE request).
    void AskToMaximise(unsigned long window);

private:
    pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int displayFd = -1, int outFd = -1,
        const std::string& errors = {});
    // What the program printed once it ended.
    std::string run(const std::vector<std::string>& argv);
    static void pause(int ms);
    // The display server, on a display that answers (m_display, else
    // empty); the window manager, in charge: named on the root window and
    // taking requests (to have `desktops` desktops).
    void startDisplay();
    bool startWindowManager();
    bool windowManagerNamed(pid_t);
    bool windowManagerTakes(const std::string& desktops);
    // What xprop says of the root window's property; empty when the display
    // does not answer.
    std::string rootProperty(const char* name);
    // SIGTERM, SIGKILL three seconds on; reaped.
    void end(pid_t);

    std::string m_missing, m_broken;
    std::string m_display;
    std::vector<pid_t> m_started;  // Xvfb first
};
