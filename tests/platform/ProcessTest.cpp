/*
 * Tests how a command line is split into arguments, how child processes are started and their exit
 * statuses read, and how a process is judged idle from its CPU ticks. runAndWait and Child both
 * reap what they start. The failure test checks with waitpid(-1) that no child is left, so every
 * child started before it must already have been reaped. The idle probe needs an earlier look to
 * compare with, so each probe is asked at least twice about the same pid.
 */
#include "platform/Process.h"
#include "platform/ProcessIdle.h"
#include "tests/platform/ChildProcessHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using Args = std::vector<std::string>;

TEST(SplitCommandLine, BlanksQuotesAndBackslashes)
{
    // Inside quotes a doubled quote is a literal quote, so "\"say \"\"hi\"\"\"" gives the single
    // argument say "hi". Quotes can also join text on both sides into one word, as a"b c"d gives
    // ab cd.
    const std::pair<const char*, Args> cases[] = {
        { "", {} }, { "   \t ", {} }, { "  prog  a   b  ", { "prog", "a", "b" } }, { "a\"b c\"d", { "ab cd" } },
        { "\"/opt/my prog/run\" \"two words\" x", { "/opt/my prog/run", "two words", "x" } }, { "\"\" x", { "", "x" } },
        { "\"say \"\"hi\"\"\"", { "say \"hi\"" } },
        // A backslash counts only before a quote.
        { "a\\b c\\\\d", { "a\\b", "c\\\\d" } }, { "a\\\"b", { "a\"b" } }, { "\"a\\\\\" b", { "a\\", "b" } },
        // An open quote runs to the end.
        { "\"open  end", { "open  end" } },
    };
    for (const auto& [line, args] : cases)
        EXPECT_EQ(SplitCommandLine(line), args) << line;
}

// StartProcess returns the child's pid, or a value of zero or less with the cause stored in error.
// Waiting here reaps the child, so later tests that look for leftover children find none.
static int runAndWait(const TProcessStart& start)
{
    int error = 0;
    pid_t pid = StartProcess(start, &error);
    EXPECT_GT(pid, 0) << error;
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return ExitCodeFromStatus(status);
}

TEST(StartProcess, ExitCodesAndSignals)
{
    // A killed child reports 128 plus its signal number, as shells do, so SIGTERM (15) gives 143.
    EXPECT_EQ((std::tuple { runAndWait(ShellStart("exit 3")), runAndWait(ShellStart("kill -TERM $$")),
                  runAndWait(ShellStart("kill -KILL $$")) }),
        std::tuple(3, 128 + SIGTERM, 128 + SIGKILL));
}

TEST(StartProcess, ArgumentsArriveUntouched)
{
    TempDir dir("spawn");
    std::string out = dir.File("args");
    // The script writes each of its arguments on its own line. $@ leaves out argv[0], which is why
    // "rec" is not in the expected output.
    WriteScript(dir.File("rec"), "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + "'");
    // These hold a command substitution, a semicolon and mixed quotes. The pwned file must not
    // appear afterwards, which shows that no shell reread them.
    Args args { "rec", "two words", "$(touch " + dir.File("pwned") + ")", "a;b", "'q'\"" };
    EXPECT_EQ((std::tuple { runAndWait({ dir.File("rec"), args, "", false }), ReadFileBytes(out),
                  FileExistsNow(dir.File("pwned")) }),
        std::tuple(0, "two words\n$(touch " + dir.File("pwned") + ")\na;b\n'q'\"\n", false));
}

TEST(StartProcess, FailuresAreReportedAndLeaveNoChild)
{
    TempDir dir("spawn");
    int error = 0;
    // A missing program fails in the caller with -1 and ENOENT rather than producing a child that
    // exits.
    EXPECT_EQ((std::tuple { StartProcess({ dir.File("missing"), {}, "", false }, &error), error }), std::tuple(-1, ENOENT));
    EXPECT_EQ((std::tuple { StartProcess(ShellStart("true", dir.File("no-such-folder")), &error), error != 0 }),
        std::tuple(-1, true)) << error;
    WriteFileBytes(dir.File("plain"), "not a program\n");
    // A folder, a file without execute permission and an empty name must each fail too.
    EXPECT_EQ((std::tuple { StartProcess({ dir.Path(), {}, "", false }, &error),
                  StartProcess({ dir.File("plain"), {}, "", false }, &error), StartProcess({ "", {}, "", false }, &error) }),
        std::tuple(-1, -1, -1));
    // Nothing was left behind to wait for.
    EXPECT_EQ((std::tuple { waitpid(-1, nullptr, WNOHANG), errno }), std::tuple(-1, ECHILD));
}

// Keeps the test's current folder whatever happens.
struct CurrentFolder {
    // The folder is captured when the test starts, and the destructor changes back to it even if
    // an assertion ends the test early.
    std::string saved = std::filesystem::current_path();
    ~CurrentFolder() { EXPECT_EQ(::chdir(saved.c_str()), 0); }
};

TEST(StartProcess, BareNameIsInTheCurrentFolderNotOnThePath)
{
    TempDir here("here"), there("there");
    WriteScript(here.File("prog"), "pwd > '" + here.File("where") + "'");
    CurrentFolder keep;
    ASSERT_EQ(::chdir(here.Path().c_str()), 0);

    // Taken from the caller's folder even though the child starts elsewhere.
    EXPECT_EQ((std::tuple { runAndWait({ "prog", {}, there.Path(), false }), ReadFileBytes(here.File("where")) }),
        std::tuple(0, there.Path() + "\n"));

    // "sh" is on the PATH but not here; asked for, the PATH look-up finds it.
    int error = 0;
    // With the last field false, a bare name is looked for only in the current folder, so "sh"
    // fails with ENOENT. With it true, the PATH search finds sh, which exits 4.
    EXPECT_EQ((std::tuple { StartProcess({ "sh", { "sh", "-c", "true" }, "", false }, &error), error,
                  runAndWait({ "sh", { "sh", "-c", "exit 4" }, "", true }) }),
        std::tuple(-1, ENOENT, 4));
}

TEST(StartProcess, ChildInheritsNoExtraDescriptors)
{
    TempDir dir("spawn");
    int fd = ::open(dir.File("held").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // dup2 does not copy the close-on-exec flag, so descriptor 57 stays open across exec unless
    // StartProcess closes it itself.
    ASSERT_EQ(::dup2(fd, 57), 57);  // no close-on-exec flag
    std::string out = dir.File("fd");
    EXPECT_EQ(runAndWait(ShellStart("if [ -e /proc/$$/fd/57 ]; then echo open; else echo closed; fi > '" + out + "'")), 0);
    ::close(57);
    ::close(fd);
    EXPECT_EQ(ReadFileBytes(out), "closed\n");
}

TEST(ReapInBackground, AnUnwatchedChildLeavesNoZombie)
{
    pid_t pid = StartProcess(ShellStart("sleep 0.2"));
    ASSERT_GT(pid, 0);
    ReapInBackground(pid);
    // Not killed, yet gone once it ends.
    EXPECT_EQ((std::tuple { ProcessAlive(pid), RunUntil([pid] { return ProcessGone(pid); }, 5000) }), std::tuple(true, true));
}

// Whether a program waits for its user: read from the time it spends running.
namespace {

// The destructor kills and reaps the child, so even the endless loop ends and leaves no zombie for
// later cases.
struct Child {
    pid_t pid;
    explicit Child(const char* script) : pid(StartProcess(ShellStart(script))) {}
    ~Child()
    {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

bool idleWithin(TIdleProbe& probe, pid_t pid, int looks)
{
    // The sleep sits in the loop's increment, so it runs only after a look that found the process
    // busy; the function returns at the first idle look.
    for (int i = 0; i < looks; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(100)))
        if (probe.IsIdle(pid))
            return true;
    return false;
}

}

TEST(ProcIdleProbe, ASleepingProgramTurnsIdleFromTheSecondLookABusyOrEndedOneNever)
{
    // The program, how often the probe looks, and whether it finds it idle.
    const std::tuple<const char*, int, bool> rows[] = {
        { "exec sleep 30", 20, true }, { "while :; do :; done", 6, false }, { "exit 0", 3, false } /* a zombie */ };
    for (const auto& [script, looks, idle] : rows) {
        TProcIdleProbe probe;
        pid_t pid = 0;
        {
            Child child(script);
            pid = child.pid;
            ASSERT_GT(pid, 0);
            // The pause gives the shell time to start and exec before the first look.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // Nothing to compare with at the first look.
            EXPECT_EQ((std::tuple { probe.IsIdle(pid), idleWithin(probe, pid, looks) }), std::tuple(false, idle)) << script;
        }
        // Once reaped there is nothing to read.
        unsigned long long ticks = 0;
        // After the destructor has reaped the child its ticks can no longer be read, and the probe
        // must then answer not idle.
        EXPECT_EQ((std::tuple { probe.IsIdle(pid), ReadProcessTicks(pid, ticks) }), std::tuple(false, false)) << script;
    }
}
