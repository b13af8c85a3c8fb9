#pragma once
// The real editor started as a child process, as a user starts it: from a
// copy of the program folder, with its own settings folder, headless. The
// test sees its windows and shown messages and presses its buttons through
// the probe preloaded into it (tests/support/AppProbe.cpp).

#include "tests/support/AppProbeFiles.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Spawn.h"
#include "tests/support/TempDir.h"
#include "tests/support/XDesktop.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

class EditorProcess {
public:
    // A copy of the program and its data files; the test programs stay behind.
    EditorProcess()
    {
        namespace fs = std::filesystem;
        fs::create_directories(m_dir.File("bin"));
        fs::create_directories(m_dir.File("config"));
        for (const auto& entry : fs::directory_iterator(XDesktop::ProgramFolder())) {
            bool executable = (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (entry.is_regular_file() && (!executable || entry.path().filename() == "corvana"))
                fs::copy_file(entry.path(), ProgramFile(entry.path().filename().string()));
        }
    }
    // Ends the editor if it still runs.
    ~EditorProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    // A file of the copied program folder, and the settings store's file of
    // a root in the editor's own settings folder, to plant files before Start.
    std::string ProgramFile(const std::string& name) const { return m_dir.File("bin/" + name); }
    std::string StoreFile(const std::string& root) const { return m_dir.File("config/corvana-registry/" + root); }

    void Start()
    {
        std::vector<std::string> env = m_probe.Environment();
        env.insert(env.end(), { "QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + m_dir.File("config") });
        const std::size_t own = env.size();
        // The rest of the test's environment, but for the names set here.
        for (char** e = environ; *e; ++e) {
            const std::string_view v = *e;
            auto setHere = [v](const std::string& o) { return v.starts_with(o.substr(0, o.find('=') + 1)); };
            if (std::none_of(env.begin(), env.begin() + std::ptrdiff_t(own), setHere))
                env.emplace_back(v);
        }
        m_pid = SpawnWith({ ProgramFile("corvana") }, env, { { 0, "/dev/null" }, { 2, m_dir.File("stderr") } });
    }
    // Whether a visible window of that title is there within timeoutMs (the
    // probe answering also says the editor's message loop runs). "(message)"
    // stands for a message box.
    bool WaitForWindow(const std::string& title, int ms = 5000) { return RunUntil([&] { return WidgetCount(title) > 0; }, ms); }
    bool WaitUntilGone(const std::string& title, int ms = 5000)
    {
        // A fresh look of the probe first: the list written since the press.
        m_probe.ForgetLook();
        return RunUntil([&] { return m_probe.Looked() && WidgetCount(title) == 0; }, ms);
    }
    // The number of widgets in that window, 0 when it is not shown.
    int WidgetCount(const std::string& title)
    {
        const bool box = title == "(message)";
        for (const AppProbeFiles::Window& w : m_probe.Windows())
            if (w.shown && (w.className == "QMessageBox") == box && (box || w.title == title))
                return w.widgets;
        return 0;
    }
    // The windows made so far, shown or hidden (message boxes aside).
    int TitledWindows()
    {
        auto titled = [](const AppProbeFiles::Window& w) { return !w.title.empty() && w.className != "QMessageBox"; };
        return int(std::ranges::count_if(m_probe.Windows(), titled));
    }
    // Every message box shown so far, its text, in order.
    std::vector<std::string> Messages() { return m_probe.Messages(); }
    // Presses the button of that caption in that window with the mouse.
    void Click(const std::string& title, const std::string& button) { m_probe.Click(title, button); }
    // What the editor wrote to its standard error.
    std::string Errors() const
    {
        std::error_code ec;
        return std::filesystem::exists(m_dir.File("stderr"), ec) ? ReadFileBytes(m_dir.File("stderr")) : std::string();
    }

private:
    TempDir m_dir{"editor"};
    AppProbeFiles m_probe{m_dir.Path()};
    pid_t m_pid = -1;
};
