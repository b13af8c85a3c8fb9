// Line mode, ReadLine and Wait, pumping themselves or through the countdown.

#include "net/Wait.h"
#include "tests/net/SocketTestSupport.h"

#include <optional>

namespace {

// Sends `bytes` from the peer's end after a fifth of a second, then closes
// that end if asked.
std::thread Later(int peer, std::string bytes, bool close = false)
{
    return std::thread([=] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        SendAll(peer, bytes);
        if (close)
            ::close(peer);
    });
}

// The lines ReadLine gives, one call each.
Log ReadLines(TWSocket& socket, int count)
{
    Log lines(static_cast<std::size_t>(count));
    for (auto& line : lines)
        socket.ReadLine(5, line);
    return lines;
}

// A component that waits by pumping messages itself or through a countdown.
class WaitingSocket : public SocketPeer {
protected:
    // Both ways, each on a connection of its own when `connect` asks for one.
    template <class Body> void EachWay(Body body, bool connect = true)
    {
        for (bool countdown : { false, true }) {
            SCOPED_TRACE(countdown ? "countdown" : "pumping");
            socket.MultiThreaded = !countdown;
            socket.SetWaitCtrl(countdown ? &wait : nullptr);
            ASSERT_TRUE(!connect || Connect());
            body(countdown);
            socket.Close();
            ClosePeer();
        }
    }

    TWait wait { nullptr };
};

}

using WSocketLine = WaitingSocket;
using WSocketWait = WaitingSocket;

TEST_F(WSocketLine, OnlyLineFeedEndsALine)
{
    socket.MultiThreaded = true;
    ASSERT_TRUE(Connect());
    SendAll(peer, "abc\r\ndef\nghi\rjkl\n");
    EXPECT_EQ(ReadLines(socket, 3), (Log { "abc", "def", "ghijkl" }));
    EXPECT_EQ(socket.ReadCount(), 17);
}

TEST_F(WSocketLine, ALongLineIsCutAt254Characters)
{
    socket.OnLineTooLong = [&](TObject*) { log.push_back("cut"); };
    socket.MultiThreaded = true;
    ASSERT_TRUE(Connect());
    SendAll(peer, std::string(253, 'a') + "\n" + std::string(254, 'b') + std::string(46, 'c') + "\r\n");
    // Each line as it is read, and each cut as it happens.
    for (int i = 0; i < 3; ++i)
        log.push_back(ReadLines(socket, 1)[0]);
    EXPECT_EQ(log, (Log { std::string(253, 'a'), "cut", std::string(254, 'b'), std::string(46, 'c') }));
}

// When nothing ends the line, the countdown runs out (and says so).
TEST_F(WSocketLine, ReadLineTimesOutWithThePartAndGoesOnLater)
{
    EachWay([&](bool countdown) {
        SendAll(peer, "part");
        std::string line;
        std::uint64_t took = Took([&] { socket.ReadLine(1, line); });
        EXPECT_EQ(std::tuple(line, wait.ModalResult), std::tuple("part", countdown ? mrCancel : mrNone));
        EXPECT_GE(took, 900u);
        EXPECT_LT(took, 3000u);
        SendAll(peer, "ial\nnext\n");
        EXPECT_EQ(ReadLines(socket, 2), (Log { "partial", "next" }));
    });
}

TEST_F(WSocketLine, ReadLineNeedsAWaitObject)
{
    std::string line = "kept";
    EXPECT_EQ(ThrownMessage([&] { socket.ReadLine(1, line); }), "No wait object assigned");
    EXPECT_EQ(ThrownMessage([&] { socket.Wait(1, wsConnected); }), "Error 11004 in function TWSocket.Wait\r\nNo Data");
}

// Through the countdown, a line the peer sends a little later: plainly,
// cut short by the peer's close, or read from inside an event handler (the
// synchronous calls of the clients run inside a handler, so the wait is a
// loop nested in the delivery of another message).
TEST_F(WSocketLine, ALineThatComesLaterEndsTheCountdown)
{
    struct Row {
        const char* Name;
        std::string Bytes;
        int Seconds;
        bool Close, Nested;
        std::string Line;
        TSocketState After;
    };
    const Row rows[] { { "plain", "late line\r\n", 10, false, false, "late line", wsConnected },
        { "peer closes", "cut", 20, true, false, "cut", wsClosed },
        { "nested", "nested\n", 10, false, true, "nested", wsConnected } };
    socket.SetWaitCtrl(&wait);
    for (const Row& k : rows) {
        ASSERT_TRUE(Connect()) << k.Name;
        std::thread later = Later(k.Close ? std::exchange(peer, -1) : peer, k.Bytes, k.Close);
        std::optional<std::string> line;
        auto read = [&] { socket.ReadLine(k.Seconds, line.emplace()); };
        EXPECT_LT(Took([&] {
            k.Nested ? PostCall(read) : read();
            EXPECT_TRUE(RunUntil([&] { return line.has_value(); }, 15000)) << k.Name;
            later.join();
        }), 5000u) << k.Name;
        RunUntil([&] { return socket.State() == k.After; });
        EXPECT_EQ(std::tuple(line.value_or(""), wait.Running(), wait.Visible(), socket.State()),
            std::tuple(k.Line, false, false, k.After)) << k.Name;
        socket.Close();
        ClosePeer();
    }
}

// The countdown ends with Stop as the state is reached, the caption it
// started from restored, having dispatched what came meanwhile.
TEST_F(WSocketWait, WaitsForAStateOrTimesOut)
{
    int waiting = 0;
    wait.OnWaiting = [&](TObject*) { ++waiting; };
    EachWay([&](bool countdown) {
        StartConnect(socket, listener.Port());
        EXPECT_TRUE(socket.Wait(5, wsConnected));
        // Already there: false at once.
        EXPECT_LT(Took([&] { EXPECT_FALSE(socket.Wait(5, wsConnected)); }), 500u);
        EXPECT_GE(Took([&] { EXPECT_FALSE(socket.Wait(1, wsClosed)); }), 900u);
        EXPECT_EQ(socket.State(), wsConnected);

        std::thread closer = Later(listener.Accept(), "", true);
        EXPECT_LT(Took([&] { EXPECT_TRUE(socket.Wait(10, wsClosed)); }), 5000u);
        closer.join();
        EXPECT_EQ(std::tuple(wait.ModalResult, wait.Caption(), waiting > 0),
            countdown ? std::tuple(mrOk, "10", true) : std::tuple(mrNone, "60", false));
    }, false);
    // The countdown, the last way tried, ends a wait for the connection
    // when the connect is refused.
    StartConnect(socket, UnusedLoopbackPort());
    EXPECT_LT(Took([&] { EXPECT_FALSE(socket.Wait(10, wsConnected)); }), 5000u);
}

TEST_F(WSocketWait, AFreedWaitControlIsForgotten)
{
    auto* freed = new TWait(nullptr);
    socket.SetWaitCtrl(freed);
    EXPECT_EQ(socket.WaitCtrl(), freed);
    delete freed;
    EXPECT_EQ(socket.WaitCtrl(), nullptr);
}
