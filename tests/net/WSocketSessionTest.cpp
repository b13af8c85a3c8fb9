// Connecting, listening, accepting and closing against real sockets on
// 127.0.0.1.

#include "tests/net/SocketTestSupport.h"

TEST_P(WSocketStory, ReportsEveryEventInItsOrderAndNothingMore)
{
    // Handlers go in before any connect so that the connected event is logged; stories marked
    // Connected start with the listener's end already accepted.
    const Story& k = GetParam();
    LogEvents();
    ASSERT_TRUE(!k.Connected || Connect());
    k.Act(*this);
    // Waiting for at least as many entries as expected, then 100 ms more, lets any extra event
    // show up as a mismatch.
    RunUntil([&] { return log.size() >= k.Says.size(); });
    RunFor(100);
    EXPECT_EQ(log, k.Says);
}

namespace {

const Story kSessionStories[] = {
    { "ConnectsAndReportsEveryStateChange", false, [](SocketPeer& t) {
          // Each change is logged as "from>to", for example "closed>opened" when Connect opens the
          // socket.
          t.socket.OnChangeState = [&t](TObject*, TSocketState from, TSocketState to) {
              t.log.push_back(StateText(from) + ">" + StateText(to));
          };
          t.NoteState();
          ASSERT_TRUE(t.Connect());
          t.log.push_back("peer " + t.socket.GetPeerAddrText());
          // Once connected, the local port is readable; the listening test shows it reading
          // "error" before any bind.
          EXPECT_NE(t.socket.GetLocalPortText(), "error");
      }, { "state closed", "closed>opened", "opened>connecting", "connecting>connected", "connected 0", "peer 127.0.0.1" } },
    { "RefusedConnectIsReportedThenClosed", false, [](SocketPeer& t) {
          StartConnect(t.socket, UnusedLoopbackPort());
          // A refused connect is reported as connected with 10061 (WSAECONNREFUSED), followed by a
          // closed event with 0, which gives the two entries waited for.
          RunUntil([&] { return t.log.size() >= 2; });
          t.NoteState();
          // Every close forgets the port and the address.
          t.log.push_back(ThrownMessage([&] { t.socket.Connect(); }));
      }, { "connected 10061", "closed 0", "state closed", "Connect: No Port Specified" } },
    { "ConnectRefusesWhatIsMissing", false, [](SocketPeer& t) {
          t.socket.OnError = [&t](TObject*) { t.log.push_back("error"); };
          // With neither address nor port set, the OnError handler turns the refusal into a call
          // to it instead of an exception.
          t.socket.Connect();
          t.socket.OnError = nullptr;
          t.socket.SetPort("21");
          // The port alone is not enough: the missing address is still refused, and this time it
          // is thrown because OnError was cleared.
          t.log.push_back(ThrownMessage([&] { t.socket.Connect(); }));
          t.NoteState();
      }, { "error", "Connect: No IP Address Specified", "state closed" } },
    { "ClosingTwiceReportsTheEndOnce", true, [](SocketPeer& t) {
          t.socket.Close();
          // The second Close adds no second closed event.
          t.socket.Close();
          t.NoteState();
          EXPECT_EQ(ReadAll(t.peer, 10, 2000), "") << "the peer sees an orderly end";
      }, { "connected 0", "closed 0", "state closed" } },
    { "PeerCloseIsReportedAfterItsData", true, [](SocketPeer& t) {
          SendAll(t.peer, "last words");
          t.ClosePeer();
      }, { "connected 0", "data last words", "closed 0" } },
    { "ReadAndCloseInOneNotification", true, [](SocketPeer& t) {
          SendAll(t.peer, "both");
          // Polling for POLLRDHUP waits until the close has reached the component's socket, so
          // both the data and the close are pending when the combined notification is posted.
          pollfd p { t.socket.Handle(), POLLRDHUP, 0 };
          t.ClosePeer();
          ASSERT_EQ(::poll(&p, 1, 2000), 1);
          // Ahead of anything the platform posts for the same socket.
          PostMessage(t.socket.Window(), WM_ASYNCSELECT, WPARAM(t.socket.Handle()), LPARAM(FD_READ | FD_CLOSE));
      }, { "connected 0", "data both", "closed 0" } },
    { "PeerResetGives10054", true, [](SocketPeer& t) { ResetClose(std::exchange(t.peer, -1)); },
        { "connected 0", "closed 10054" } },
    { "CloseWhileConnectingIsIgnored", false, [](SocketPeer& t) {
          StartConnect(t.socket, t.listener.Port());
          t.NoteState();
          // A close notification delivered while still connecting leaves the state as it was, and
          // the connect still completes with 0.
          SendMessage(t.socket.Window(), WM_ASYNCSELECT, WPARAM(t.socket.Handle()), LPARAM(FD_CLOSE));
          t.NoteState();
      }, { "state connecting", "state connecting", "connected 0" } },
    { "HandlerMayCloseInsideTheDataEvent", true, [](SocketPeer& t) {
          t.socket.OnDataAvailable = [&t](TObject*, std::uint16_t) {
              t.log.push_back("data");
              // Closing from inside the data handler gives one closed event and no further data
              // events.
              t.socket.Close();
          };
          SendAll(t.peer, "abc");
      }, { "connected 0", "data", "closed 0" } },
    { "DatagramConnectNeedsNoExchange", false, [](SocketPeer& t) {
          t.socket.SetProto("udp");
          // A datagram connect to port 9 reports connected at once with no listener involved, and
          // Close then reports 0.
          StartConnect(t.socket, 9);
          t.NoteState();
          t.socket.Close();
      }, { "connected 0", "state connected", "closed 0" } },
    { "PausedSocketHearsNothingUntilResumed", true, [](SocketPeer& t) {
          t.socket.Pause();
          SendAll(t.peer, "later");
          // While paused, this 150 ms pass with data waiting logs nothing; the data event follows
          // only after Resume.
          RunFor(150);
          t.log.push_back("resume");
          t.socket.Resume();
      }, { "connected 0", "resume", "data later" } },
};

}

INSTANTIATE_TEST_SUITE_P(Session, WSocketStory, ::testing::ValuesIn(kSessionStories), StoryName);

using WSocketSession = SocketPeer;

TEST_F(WSocketSession, ListensAcceptsAndHandsOverWithDup)
{
    TWSocket server(nullptr), worker(nullptr), client(nullptr);
    server.SetAddr("127.0.0.1");
    // Port "0" asks for any free port, so before Listen there is no local port to read.
    server.SetPort("0");
    EXPECT_EQ(server.GetLocalPortText(), "error");
    ASSERT_EQ(server.Listen(), 0);
    EXPECT_EQ(server.State(), wsListening);
    std::string port = server.GetLocalPortText();
    ASSERT_NE(port, "0");

    // The worker takes the connection over without a connect event of its own.
    worker.OnSessionConnected = [&](TObject*, std::uint16_t) { log.push_back("worker connected"); };
    server.OnSessionAvailable = [&](TObject*, std::uint16_t error) {
        log.push_back("available " + std::to_string(error));
        // Dup takes over the accepted handle; the worker's OnSessionConnected is not called, as
        // the log shows.
        worker.Dup(server.Accept());
    };
    std::string atWorker, atClient;
    CollectData(worker, atWorker);
    CollectData(client, atClient);
    StartConnect(client, std::stoi(port));
    ASSERT_TRUE(RunUntil([&] { return worker.State() == wsConnected && client.State() == wsConnected; }));
    EXPECT_EQ(std::tuple(log, worker.GetPeerAddrText()), std::tuple(Log { "available 0" }, "127.0.0.1"));

    client.SendStr("hello");
    ASSERT_TRUE(RunUntil([&] { return atWorker == "hello"; }));
    worker.SendStr("world");
    ASSERT_TRUE(RunUntil([&] { return atClient == "world"; }));

    // Of two waiting connections the second is announced only once the
    // first was accepted; an accepted socket never blocks.
    server.OnSessionAvailable = [&](TObject*, std::uint16_t error) { log.push_back("available " + std::to_string(error)); };
    const int waiting[] { LoopbackConnect(std::stoi(port)), LoopbackConnect(std::stoi(port)) };
    // The log holds the earlier "available 0" plus one entry for both waiting connections, because
    // the second is not announced yet.
    ASSERT_TRUE(RunUntil([&] { return log.size() == 2; }));
    RunFor(100);
    log.push_back("accepted");
    socket.Dup(server.Accept());
    // Accepting the first connection brings the announcement of the second.
    ASSERT_TRUE(RunUntil([&] { return log.size() == 4; }));
    RunFor(100);
    SOCKET second = server.Accept();
    char byte;
    // Nothing was sent on the accepted connection, so recv returns SOCKET_ERROR with
    // WSAEWOULDBLOCK instead of blocking.
    const int got = winsock::recv(second, &byte, 1, 0);
    EXPECT_EQ(std::pair(got, winsock::WSAGetLastError()), std::pair(SOCKET_ERROR, WSAEWOULDBLOCK));
    EXPECT_EQ(std::tuple(log, socket.State()),
        std::tuple(Log { "available 0", "available 0", "accepted", "available 0" }, wsConnected));
    winsock::closesocket(second);
    for (int fd : waiting)
        ::close(fd);
}

TEST_F(WSocketSession, AcceptAndDupRefuseWrongUse)
{
    // Each wrong use throws a message built from error 10022 and the context of the failing call.
    EXPECT_EQ(ThrownMessage([&] { socket.Accept(); }), "Error 10022 in function not a listening socket\r\nInvalid argument");
    EXPECT_EQ(ThrownMessage([&] { socket.Dup(INVALID_SOCKET); }), "Error 10022 in function Dup\r\nInvalid argument");
    EXPECT_EQ(ThrownMessage([&] { socket.Listen(); }), "Error 10022 in function listen: port not assigned\r\nInvalid argument");
}

TEST_F(WSocketSession, HandlersMayFreeTheirComponent)
{
    // In the data event, with more data and the close still to come.
    auto* reading = new TWSocket(nullptr);
    // The handler frees the component and clears the pointer, while the peer's close is still on
    // its way.
    reading->OnDataAvailable = [&](TObject*, std::uint16_t) { delete std::exchange(reading, nullptr); };
    ASSERT_TRUE(ConnectTo(*reading, listener, peer));
    SendAll(peer, "x");
    ClosePeer();
    ASSERT_TRUE(RunUntil([&] { return !reading; }));
    // A short pump lets whatever was still posted for the freed component be dispatched.
    RunFor(50);

    // In the connect event of a refused connection, before its close.
    auto* refused = new TWSocket(nullptr);
    refused->OnSessionConnected = [&](TObject*, std::uint16_t) { delete std::exchange(refused, nullptr); };
    StartConnect(*refused, UnusedLoopbackPort());
    ASSERT_TRUE(RunUntil([&] { return !refused; }));

    // In the closed event, and in a state change during Close.
    auto* closing = new TWSocket(nullptr);
    int peer2 = -1;
    ASSERT_TRUE(ConnectTo(*closing, listener, peer2));
    // The closed handler frees the component from inside its own Close call.
    closing->OnSessionClosed = [&](TObject*, std::uint16_t) { delete closing; };
    closing->Close();
    auto* changing = new TWSocket(nullptr);
    ASSERT_TRUE(ConnectTo(*changing, listener, peer));
    // The first state change inside Close frees the component while "queued" may still wait in its
    // send queue.
    changing->OnChangeState = [&](TObject*, TSocketState, TSocketState) { delete changing; };
    changing->SendStr("queued");
    changing->Close();
    RunFor(50);
    ::close(peer2);
}
