// The deadline a synchronous wait keeps from what it sees of a server that
// takes an upload slowly (one such upload to a real server is in
// FtpRealServerTest.cpp).

#include "Ftp/ProgressDeadline.h"

#include <gtest/gtest.h>

#include <vector>

// How long a synchronous upload waits, from what the client saw of the
// server at each look: (tick, bytes taken, window offered, whole file held,
// data connection ended).
TEST(ProgressDeadline, AServerStillReadingIsWaitedForAndOneThatStoppedIsNot)
{
    struct Look {
        std::uint64_t At;
        std::int64_t Taken;
        std::uint32_t Window;
        bool Whole, Ended = false;
    };
    struct Case {
        const char* Name;
        std::vector<Look> Looks;
        std::uint64_t GivesUpFrom, GivesUpBy;
    };
    const std::int64_t file = 3 << 20;
    std::vector<Look> closing;
    for (std::uint64_t t = 500; t <= 5000; t += 500)
        closing.push_back({ t, std::int64_t(t) * 100, 0, false });
    closing.push_back({ 5500, 600000, 200000, true });
    // Its buffers grew by 2 MB while its window stayed closed; it read 100 KB/s
    // throughout, so 2.6 MB are still unread when it holds the whole file.
    std::vector<Look> grew { { 500, 500000, 0, false }, { 2000, 500000, 0, false } };
    for (std::uint64_t t = 2500; t <= 4500; t += 500)
        grew.push_back({ t, std::int64_t(2600000 + (t - 2500) * 100), 0, false });
    grew.push_back({ 5000, file, 18432, true });
    const std::vector<Case> cases {
        { "stops taking part-way", { { 1, 0, 65536, false }, { 1000, 500000, 0, false }, { 9000, 500000, 0, false } }, 16000,
            16000 },
        { "holds the whole file behind a window that never moves",
            { { 1, 0, 65536, false }, { 2000, file, 730112, true }, { 30000, file, 730112, true } }, 60000, 90000 },
        { "holds the whole file and its window grows 100 KB/s",
            { { 1, file, 1000000, true }, { 1000, file, 1100000, true }, { 2000, file, 1200000, true } }, 55000, 65000 },
        { "read 100 KB/s through a closed window, then took the end", closing, 21000, 21500 },
        { "read 100 KB/s through a closed window that hid its buffers' growth", grew, 31000, 60000 },
        { "held the whole file, read it and ended the data connection",
            { { 1, 0, 65536, false }, { 2000, file, 730112, true }, { 3000, file, 0, false, true },
                { 9000, file, 0, false, true } },
            18000, 18000 },
    };
    for (const Case& k : cases) {
        TProgressDeadline deadline(15, 1);
        for (const Look& l : k.Looks)
            deadline.Look(l.At, TFtpTransferProgress { l.Taken, l.Window, l.Whole, 1, l.Ended });
        EXPECT_GE(deadline.At(), k.GivesUpFrom) << k.Name;
        EXPECT_LE(deadline.At(), k.GivesUpBy) << k.Name;
    }
}
