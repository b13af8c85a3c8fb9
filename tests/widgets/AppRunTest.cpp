#include "widgets/AppRun.h"

#include "platform/ProcessIdle.h"
#include "tests/platform/ChildProcessHelpers.h"
#include "tests/support/DesktopCases.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <tuple>

namespace {

// Counts the runner's events and checks they arrive on the GUI thread.
struct Recorder {
    int idle = 0, terminated = 0;
    bool offThread = false;
    std::thread::id gui = std::this_thread::get_id();

    explicit Recorder(TAppRunner& r)
    {
        r.OnIdle = [this](TObject*) { Count(idle); };
        r.OnTerminated = [this](TObject*) { Count(terminated); };
    }
    void Count(int& events)
    {
        ++events;
        offThread |= std::this_thread::get_id() != gui;
    }
};

// Idle exactly when the test says so.
struct SwitchProbe : TIdleProbe {
    std::atomic<bool> idle { false };
    bool IsIdle(pid_t) override { return idle; }
};

// The runner started on the program with the command line: whether it started.
bool Start(TAppRunner& runner, const std::string& program, const std::string& commandLine)
{
    runner.ApplicationName = program;
    runner.CommandLine = commandLine;
    return runner.Execute();
}
// Started on the shell with `script`; on the test program that puts up a window on `display` after a while.
bool StartShell(TAppRunner& runner, const std::string& script) { return Start(runner, "/bin/sh", "sh -c \"" + script + "\""); }
bool StartWindowProgram(TAppRunner& runner, const std::string& display, const std::string& marker)
{
    return Start(runner, CORVANA_BIN_DIR "/test_show_window", "test_show_window \"" + display + "\" \"" + marker + "\"");
}

// A runner whose events are counted, and a folder for its programs.
struct AppRunner : ::testing::Test {
    TempDir dir { "runner" };
    TAppRunner runner { nullptr };
    Recorder rec { runner };
    // The shell running `script`, started.
    bool Shell(const std::string& script) { return StartShell(runner, script); }
    // A runner of its own, on the shell with `script`, started.
    static TAppRunner* Started(const std::string& script, TComponent* owner = nullptr)
    {
        auto* started = new TAppRunner(owner);
        EXPECT_TRUE(StartShell(*started, script));
        return started;
    }
    bool RunUntilEnded() { return RunUntil([&] { return runner.Terminated(); }); }
    bool RunUntilReported() { return RunUntil([&] { return rec.terminated > 0; }); }
};

// Ended by the signal, the end reported once.
void KillAndExpectTheEnd(TAppRunner& each, const Recorder& seen, int signal = SIGTERM)
{
    ::kill(each.ProcessId(), signal);
    EXPECT_EQ((std::tuple { RunUntil([&] { return each.Terminated(); }), seen.terminated, each.ExitCode() }),
        std::tuple(true, 1, 128u + signal));
}

}

TEST_F(AppRunner, RunsTheProgramAndReportsItsEnd)
{
    std::string out = dir.File("out");
    WriteScript(dir.File("prog"), "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + out + "'; exit 7");
    runner.CurrentDirectory = "/";
    EXPECT_EQ(runner.ExitCode(), 0u);
    ASSERT_TRUE(Start(runner, dir.File("prog"), "prog \"two words\" plain"));
    EXPECT_EQ(std::tuple(runner.ExitCode(), runner.Terminated()), std::tuple(TAppRunner::StillActive, false));
    pid_t pid = runner.ProcessId();
    EXPECT_GT(pid, 0);

    ASSERT_TRUE(RunUntilReported());
    RunFor(300);
    EXPECT_EQ(std::tuple(rec.terminated, runner.Terminated(), runner.ExitCode(), rec.offThread, ReadFileBytes(out),
                  ProcessGone(pid)),
        std::tuple(1, true, 7u, false, "/\ntwo words\nplain\n", true));
}

TEST_F(AppRunner, ProgramNamedFirstInTheCommandLine)
{
    WriteScript(dir.File("my prog"), "echo \"$0|$1\" > '" + dir.File("out") + "'");
    runner.CommandLine = "\"" + dir.File("my prog") + "\" arg";
    ASSERT_TRUE(runner.Execute());
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(ReadFileBytes(dir.File("out")), dir.File("my prog") + "|arg\n");
}

TEST_F(AppRunner, ExitBySignalIs128PlusTheSignal)
{
    ASSERT_TRUE(Shell("kill -KILL $$"));
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(runner.ExitCode(), 128u + SIGKILL);
}

TEST_F(AppRunner, FailedStartLeavesTheRunnerNotStartedAndABareNameIsLookedForInTheCurrentFolderOnly)
{
    // A missing program, a missing folder, a command line of blanks, a bare name that is on the PATH but not here.
    const std::string starts[][3] = { { dir.File("missing"), "", "" }, { "/bin/sh", dir.File("no-such-folder"), "" },
        { "", "", "   " }, { "sh", "", "sh -c true" } };
    for (const auto& [program, folder, line] : starts) {
        runner.CurrentDirectory = folder;
        EXPECT_FALSE(Start(runner, program, line)) << program << folder << line;
    }
    RunFor(300);
    EXPECT_EQ(std::tuple(runner.Idle(), runner.Terminated(), runner.ExitCode(), runner.ProcessId(), rec.idle + rec.terminated),
        std::tuple(false, false, 0u, 0, 0));
}

TEST_F(AppRunner, IdleFiresEachTimeTheProgramTurnsIdle)
{
    auto probe = std::make_shared<SwitchProbe>();
    runner.SetIdleProbe(probe);
    ASSERT_TRUE(Start(runner, "/bin/sleep", "sleep 30"));

    RunFor(250);
    EXPECT_EQ(rec.idle, 0);
    probe->idle = true;
    ASSERT_TRUE(RunUntil([&] { return rec.idle == 1; }));
    EXPECT_TRUE(runner.Idle());
    RunFor(300);
    EXPECT_EQ(rec.idle, 1);  // once per turn, not once per look
    probe->idle = false;
    ASSERT_TRUE(RunUntil([&] { return !runner.Idle(); }));
    probe->idle = true;
    ASSERT_TRUE(RunUntil([&] { return rec.idle == 2; }));
    EXPECT_FALSE(rec.offThread);
    KillAndExpectTheEnd(runner, rec);
}

namespace {

// A program the runner watches on a desktop: a window program, or a console
// one; and the display its probe looks at: "X" the test's desktop, "" none,
// nullptr the runner's own (the offscreen platform has none).
struct Watched {
    const char* name;
    bool underOpenbox;
    const char* console;
    const char* looks;
};
const Watched kWatched[] = {
    { "AWindowOnTheDesktop", true, nullptr, "X" },
    { "ASleepingConsoleProgram", false, "exec sleep 30", "X" },
    { "ABusyConsoleProgram", false, "while :; do :; done", "X" },
    { "AWindowButTheOffscreenDesktop", false, nullptr, nullptr },
    { "AWindowButNoDisplay", false, nullptr, "" },
};

class AppRunnerOnADesktop : public TOnBothDesktops<Watched> {};

}

// Only a window shown on the desktop the runner looks at turns the program
// idle, once; the end is reported either way.
TEST_P(AppRunnerOnADesktop, TheProgramIsIdleOnceItsWindowShowsThere)
{
    const Watched& c = Case();
    const bool idle = !c.console && c.looks && *c.looks;
    TempDir dir { "runner" };
    TAppRunner runner(nullptr);
    Recorder rec(runner);
    if (c.looks)
        runner.SetIdleProbe(std::make_shared<TDesktopIdleProbe>(*c.looks ? Desktop().Display() : ""));
    const std::string marker = dir.File("shown");
    bool shownAtIdle = false;
    runner.OnIdle = [&](TObject*) {
        rec.Count(rec.idle);
        shownAtIdle = FileExistsNow(marker);
    };
    ASSERT_TRUE(c.console ? StartShell(runner, c.console) : StartWindowProgram(runner, Desktop().Display(), marker));
    if (idle)
        ASSERT_TRUE(RunUntil([&] { return rec.idle > 0; }, 10000));
    EXPECT_TRUE(c.console || RunUntil([&] { return FileExistsNow(marker); }, 10000)) << "the window shown";
    RunFor(idle ? 300 : 1500);
    EXPECT_EQ(std::tuple(rec.idle, runner.Idle(), shownAtIdle, rec.offThread), std::tuple(int(idle), idle, idle, false));
    KillAndExpectTheEnd(runner, rec);
}

INSTANTIATE_TEST_SUITE_P(Desktop, AppRunnerOnADesktop, ::testing::ValuesIn(OnBothDesktops(kWatched)), DesktopCaseName<Watched>);

TEST_F(AppRunner, ASecondStartHandsOverAndOnlyTheLastProgramsEndIsReported)
{
    // The first program; how long after it starts the second start comes (by then the end of "exit 5" is posted, not
    // delivered); the second program (none: a missing one, which fails and leaves the first watched); the exit code reported.
    const std::tuple<const char*, int, const char*, unsigned> cases[] = {
        { "sleep 0.4; exit 1", 0, "sleep 0.8; exit 2", 2 },
        { "exit 5", 400, "sleep 0.3; exit 6", 6 },
        { "sleep 0.3; exit 3", 0, nullptr, 3 },
    };
    for (const auto& [first, wait, second, code] : cases) {
        SCOPED_TRACE(first);
        TAppRunner each(nullptr);
        Recorder seen(each);
        ASSERT_TRUE(StartShell(each, first));
        const pid_t firstPid = each.ProcessId();
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        each.ApplicationName = dir.File("missing");
        const bool started = second ? StartShell(each, second) : each.Execute();
        EXPECT_EQ(std::tuple(started, each.ProcessId() == firstPid, each.ExitCode()),
            std::tuple(bool(second), !second, TAppRunner::StillActive));
        const pid_t last = each.ProcessId();
        ASSERT_TRUE(RunUntil([&] { return seen.terminated > 0; }));
        RunFor(300);
        EXPECT_EQ(std::tuple(seen.terminated, each.ExitCode(), ProcessGone(firstPid), ProcessGone(last)),
            std::tuple(1, code, true, true));
    }
}

TEST_F(AppRunner, FreedByItsOwnerTheRunnerNeitherKillsNorForgetsTheChild)
{
    pid_t pid = 0;
    int events = 0;
    TAliveGuard alive;
    auto started = std::chrono::steady_clock::now();
    {
        TComponent owner(nullptr);
        TAppRunner* gone = Started("sleep 0.6", &owner);
        EXPECT_EQ(owner.ComponentCount(), 1);
        gone->OnTerminated = [&](TObject*) { ++events; };
        pid = gone->ProcessId();
        alive = gone->AliveGuard();
        RunFor(150);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(600));
    // Freed; the program alive, then reaped, unreported.
    EXPECT_EQ((std::tuple { alive.Alive(), ProcessAlive(pid), RunUntil([&] { return ProcessGone(pid); }), events }),
        std::tuple(false, true, true, 0));
}

TEST_F(AppRunner, AnEndedButUnreportedChildIsReapedWhenTheRunnerGoes)
{
    pid_t pid = std::unique_ptr<TAppRunner>(Started("exit 0"))->ProcessId();  // the runner freed at once
    EXPECT_TRUE(RunUntil([&] { return ProcessGone(pid); }));
}

TEST_F(AppRunner, HandlerMayFreeTheRunner)
{
    auto* freeing = Started("true");
    bool freed = false;
    freeing->OnTerminated = [&](TObject* sender) {
        // Nothing of the closure may be used once its runner is gone.
        freed = true;
        delete static_cast<TAppRunner*>(sender);
    };
    EXPECT_TRUE(RunUntil([&] { return freed; }));
}

TEST_F(AppRunner, HandlerMayStartTheNextRun)
{
    int runs = 0;
    runner.OnTerminated = [&](TObject*) {
        if (++runs < 3)
            runner.Execute();
    };
    ASSERT_TRUE(Shell("exit 3"));
    EXPECT_EQ((std::tuple { RunUntil([&] { return runs == 3; }), runner.ExitCode() }), std::tuple(true, 3u));
}
