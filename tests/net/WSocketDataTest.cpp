// The send queue and the receive path.

#include "net/Wait.h"
#include "tests/net/SocketTestSupport.h"

#include <atomic>

namespace {

const Story kDataStories[] = {
    { "SendOnAClosedSocketIsRefused", false, [](SocketPeer& t) {
          // With no OnError handler the refused send throws; once one is set, the same call
          // invokes the handler and returns -1 instead.
          t.log.push_back(ThrownMessage([&] { t.socket.SendStr("x"); }));
          t.socket.OnError = [&t](TObject*) { t.log.push_back("error"); };
          t.log.push_back("sent " + std::to_string(t.socket.SendStr("x")));
      }, { "Error 10057 in function Send\r\nSocket is not connected", "error", "sent -1" } },
    // Not called for ever: a receive that leaves bytes behind brings the
    // next notification at once, one that takes them all does not.
    { "AHandlerThatReadsNothingHearsAgainOnlyAfterAReceive", true, [](SocketPeer& t) {
          t.socket.OnDataAvailable = [&t](TObject*, std::uint16_t) { t.log.push_back("data"); };
          SendAll(t.peer, "one");
          // The log starts with "connected 0", so two entries mean exactly one data notification
          // for "one".
          RunUntil([&] { return t.log.size() == 2; });
          SendAll(t.peer, "two");
          // The bytes of "one" are still unread, so "two" brings no new notification during this
          // pause.
          RunFor(100);
          char buf[16];
          // Six bytes ("onetwo") wait; taking 2 leaves 4, and that brings the next notification.
          t.log.push_back("took " + std::to_string(t.socket.Receive(buf, 2)));
          RunUntil([&] { return t.log.size() == 4; });
          // Taking all 4 leaves nothing, so only the bytes of "three" bring the last notification.
          t.log.push_back("took " + std::to_string(t.socket.Receive(buf, 16)));
          RunFor(100);
          SendAll(t.peer, "three");
      }, { "connected 0", "data", "took 2", "data", "took 4", "data" } },
    { "DrainUntilClosedHandsOnWhatIsLeftUntilThePeerCloses", true, [](SocketPeer& t) {
          SendAll(t.peer, "the rest");
          t.ClosePeer();
          // The data and the close are reported through the handlers before DrainUntilClosed
          // returns, so the state noted next is closed.
          t.socket.DrainUntilClosed();
          t.NoteState();
      }, { "connected 0", "data the rest", "closed 0", "state closed" } },
};

}

INSTANTIATE_TEST_SUITE_P(Data, WSocketStory, ::testing::ValuesIn(kDataStories), StoryName);

using WSocketData = SocketPeer;

TEST_F(WSocketData, SendQueuesBlocksAndReportsFromTheLoop)
{
    ASSERT_TRUE(Connect());
    RunFor(50);  // the write notification that follows the connect
    socket.OnDataSent = [&](TObject*, std::uint16_t error) { log.push_back("sent " + std::to_string(error)); };
    std::string data = PatternBytes(4000);
    // Send returns the full count at once and calls no handler itself; the sent event comes only
    // from the loop.
    EXPECT_EQ(socket.Send(data.data(), int(data.size())), 4000);
    // Drained blocks are freed but the last, which stays for reuse.
    EXPECT_EQ(std::tuple(log, socket.QueuedBlocks(), socket.AllSent()), std::tuple(Log {}, 1u, true));
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
    // The extra pause shows that a single sent event covers the whole send.
    RunFor(50);
    EXPECT_EQ(log, Log { "sent 0" });
    EXPECT_EQ(ReadAll(peer, 4000), data);
}

TEST_F(WSocketData, LargeSendToASlowReaderArrivesWholeAndInOrder)
{
    ASSERT_TRUE(Connect());
    const std::string data = PatternBytes(24 * 1024 * 1024 + 123);
    std::string received;
    std::atomic<bool> done { false };
    std::thread reader([&] {
        char buf[32768];
        for (ssize_t n; (n = ::recv(peer, buf, sizeof buf, 0)) > 0;) {
            received.append(buf, std::size_t(n));
            // After each recv that crosses a mebibyte boundary, the reader pauses 5 ms, so the
            // kernel buffers fill and the component has to keep data queued.
            if (received.size() % (1024 * 1024) < sizeof buf)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        done = true;
    });
    bool allSent = false;
    socket.OnDataSent = [&](TObject*, std::uint16_t) { allSent = true; };
    // In pieces of odd sizes, as a caller would.
    for (std::size_t at = 0, n; at < data.size(); at += n) {
        // Of 25165947 bytes, this gives 32 pieces of 777777 bytes and a last one of 277083.
        n = std::min<std::size_t>(777777, data.size() - at);
        ASSERT_EQ(socket.Send(data.data() + at, int(n)), int(n));
    }
    EXPECT_TRUE(RunUntil([&] { return allSent; }, 60000));
    // Closing at once loses nothing that was queued.
    socket.Close();
    EXPECT_TRUE(RunUntil([&] { return done.load(); }, 60000));
    reader.join();
    EXPECT_EQ(received.size(), data.size());
    EXPECT_TRUE(received == data);
}

TEST_F(WSocketData, FlushWaitsUntilTheQueueHasGonePumpingItselfOrThroughTheCountdown)
{
    TWait wait(nullptr);
    for (bool countdown : { false, true }) {
        SCOPED_TRACE(countdown ? "countdown" : "pumping");
        // The pumping pass uses MultiThreaded and no wait control; the countdown pass clears
        // MultiThreaded and hands the TWait in.
        socket.MultiThreaded = !countdown;
        socket.SetWaitCtrl(countdown ? &wait : nullptr);
        ASSERT_TRUE(Connect());
        const std::string data = PatternBytes(8 * 1024 * 1024);
        std::string received;
        // The 8 MiB are read by another thread so the queue can drain while Flush blocks this one.
        std::thread reader([&] { received = ReadAll(peer, data.size(), 30000); });
        socket.Send(data.data(), int(data.size()));
        socket.Flush();
        // Flush returns only with the queue empty, leaving the wait control stopped and its
        // caption at "60" in both passes.
        EXPECT_EQ(std::tuple(socket.AllSent(), wait.Running(), wait.Caption()), std::tuple(true, false, "60"));
        reader.join();
        EXPECT_TRUE(received == data);
        socket.Close();
        ClosePeer();
    }
}

TEST_F(WSocketData, ReceiveCountsAndReportsWaitingBytes)
{
    ASSERT_TRUE(Connect());
    SendAll(peer, "0123456789");
    ASSERT_TRUE(RunUntil([&] { return socket.RcvdCount() == 10; }));
    char buf[4];
    EXPECT_EQ(socket.Receive(buf, 4), 4);
    // ReadCount counts the bytes taken so far; RcvdCount counts those still waiting.
    EXPECT_EQ(std::tuple(socket.ReadCount(), socket.RcvdCount()), std::tuple(4, 6));
    char rest[16];
    EXPECT_EQ(socket.Receive(rest, 16), 6);
    // With nothing waiting, Receive gives -1 and sets LastError to 10035 (WSAEWOULDBLOCK), while
    // ReadCount stays at 10.
    EXPECT_EQ(socket.Receive(rest, 16), -1);
    EXPECT_EQ(std::tuple(socket.LastError(), socket.ReadCount()), std::tuple(10035, 10));
}

TEST_F(WSocketData, WhatACloseLeftUnsentIsNotSentOnTheNextConnection)
{
    ASSERT_TRUE(Connect());
    // The peer reads nothing, so most of this stays queued.
    std::string stale(64 * 1024 * 1024, 's');
    socket.Send(stale.data(), int(stale.size()));
    // More than one queued block shows that the data was not all handed to the kernel before the
    // close.
    ASSERT_GT(socket.QueuedBlocks(), 1u);
    socket.Close();
    ClosePeer();

    ASSERT_TRUE(Connect());
    socket.SendStr("fresh");
    RunFor(50);
    socket.Close();
    // Reading until the peer's close yields only "fresh", because the stale blocks went away with
    // the first connection.
    EXPECT_EQ(ReadAll(peer), "fresh");
}

TEST_F(WSocketData, ReceivedByteCountGoesPast2GiB)
{
    ASSERT_TRUE(Connect());
    // 2147483658 bytes, beyond the largest signed 32-bit value (2147483647).
    const std::int64_t total = (std::int64_t(1) << 31) + 10;
    std::thread sender([&] {
        const std::string block(1 << 20, 'x');
        for (std::int64_t left = total; left > 0; left -= std::int64_t(block.size()))
            SendAll(peer, std::string_view(block).substr(0, std::size_t(left)));
    });
    std::vector<char> buffer(1 << 20);
    std::int64_t received = 0;
    for (std::uint64_t end = GetTickCount64() + 60000; received < total && GetTickCount64() < end;) {
        int n = socket.Receive(buffer.data(), int(buffer.size()));
        received += std::max(n, 0);
        pollfd p { socket.Handle(), POLLIN, 0 };
        // Only when Receive took nothing does the loop poll for up to 100 ms for more, rather than
        // spinning until the 60 s deadline.
        if (n <= 0)
            ::poll(&p, 1, 100);
    }
    sender.join();
    EXPECT_EQ(std::tuple(received, socket.ReadCount()), std::tuple(total, total));
}
