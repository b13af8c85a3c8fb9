// Uploads to real servers that take the file slowly: 30 pyftpdlib servers on
// 127.0.0.1, each reading 100 KB/s, take 1, 3 or 10 MiB each (ten of each
// size). Each upload is the ftp tool's own (TransmitSync, Timeout 15) in a
// process of its own, all at once, so the whole run lasts about as long as
// its longest upload. An upload counts as ending well only when the client
// says so and the server holds the file whole.
//
// The program runs one upload itself when started as
//   bench_ftpthrottledbench --upload PORT USER PASSWORD LOCALFILE HOSTFILE TIMEOUT
// and prints "<1 ok | 0 failed> <milliseconds> <error message>".

#include "Ftp/Ftpcli.h"
#include "platform/Application.h"
#include "tests/Ftp/FtpTestServers.h"
#include "tests/support/Spawn.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int kReadLimit = 100 * 1024;
constexpr int kTimeout = 15;
constexpr int kUploadsPerSize = 10;

// One upload in this process; what it prints is read by the parent.
int uploadOnce(char** arg)
{
    TFtpClient client(nullptr);
    client.HostName = "127.0.0.1";
    client.SetPort(arg[0]);
    client.UserName = arg[1];
    client.PassWord = arg[2];
    client.LocalFileName = arg[3];
    client.HostFileName = arg[4];
    client.Timeout = std::atoi(arg[5]);
    // The clock starts before the session is opened: no byte moves sooner.
    std::uint64_t start = GetTickCount64();
    bool ok = client.TransmitSync();
    std::printf("%d %llu %s\n", ok ? 1 : 0, (unsigned long long)(GetTickCount64() - start), client.ErrorMessage().c_str());
    return 0;
}

struct Upload {
    std::unique_ptr<TempDir> Root;
    std::unique_ptr<ExternalFtpServer> Server;
    std::string Local;
    std::string Bytes;
    pid_t Pid = -1;
};

// What the server holds once it has stopped writing: a server told of a
// failure may still be writing what it has.
std::string settledFile(const std::string& path, bool waitForIt)
{
    auto held = [&] { return std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0; };
    for (int still = 0, looks = 0; waitForIt && still < 20 && looks < 300; ++looks) {
        std::uintmax_t before = held();
        std::this_thread::sleep_for(100ms);
        still = before == held() ? still + 1 : 0;
    }
    return ReadFileBytes(path);
}

int measure()
{
    std::vector<Upload> uploads;
    for (std::size_t mib : { 1, 3, 10 })
        for (int run = 0; run < kUploadsPerSize; ++run) {
            // The file to send lies beside what the server takes.
            Upload u { std::make_unique<TempDir>("ftp-bench"), nullptr, "", PatternBytes(mib << 20, unsigned(uploads.size())) };
            u.Local = u.Root->File("up.local");
            u.Server = ExternalFtpServer::StartPyftpdlib(u.Root->Path(), kReadLimit);
            if (!u.Server->Running()) {
                std::fprintf(stderr, "%s\n", u.Server->Problem().c_str());
                return 1;
            }
            WriteFileBytes(u.Local, u.Bytes);
            uploads.push_back(std::move(u));
        }
    std::string self = std::filesystem::read_symlink("/proc/self/exe");
    auto start = std::chrono::steady_clock::now();
    for (Upload& u : uploads) {
        u.Pid = SpawnProgram({ self, "--upload", std::to_string(u.Server->Port()), u.Server->User(),
                                 u.Server->Password(), u.Local, "up.bin", std::to_string(kTimeout) },
            u.Local + ".out");
        if (u.Pid <= 0)
            return 1;
    }
    // Per size: how many ended well, and each one's seconds.
    std::map<std::size_t, std::ostringstream> seconds;
    std::map<std::size_t, int> good;
    for (Upload& u : uploads) {
        ::waitpid(u.Pid, nullptr, 0);
        std::string output = ReadFileBytes(u.Local + ".out");
        int ok = -1;
        long ms = 0;
        std::istringstream(output) >> ok >> ms;
        bool whole = settledFile(u.Root->File("up.bin"), ok != 1) == u.Bytes;
        bool well = ok == 1 && whole;
        good[u.Bytes.size()] += well;
        seconds[u.Bytes.size()] << " " << std::fixed << std::setprecision(1) << double(ms) / 1000;
        if (!well)
            seconds[u.Bytes.size()] << (ok == 1 ? " (the server's file differs)" : " (failed: " + output.substr(0, output.find('\n')) + ")");
    }
    double all = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu uploads at once to pyftpdlib servers reading %d KB/s, Timeout %d s\n", uploads.size(), kReadLimit / 1024, kTimeout);
    int failed = 0;
    for (auto& [size, times] : seconds) {
        std::printf("%zu MiB: %d/%d ended well; seconds:%s\n", size >> 20, good[size], kUploadsPerSize, times.str().c_str());
        failed += kUploadsPerSize - good[size];
    }
    std::printf("all of them: %.1f s\n", all);
    return failed == 0 ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    Application = new TApplication;
    bool child = argc == 8 && std::string(argv[1]) == "--upload";
    int rc = child ? uploadOnce(argv + 2) : measure();
    std::fflush(stdout);
    delete Application;
    return rc;
}
