// The HTTP client against a scripted server: what it sends, what it makes
// of the answer, and the order of its events.

#include "tests/Update/HttpTestSupport.h"

#include "net/WSocket.h"

const std::string kOk = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello";

using HttpCli = HttpTest;

TEST_F(HttpCli, FetchesTheRootOfABareHostIntoTheStreamWithEventsInOrder)
{
    Serve(Answer(kOk), "http://127.0.0.1:{port}");
    http.Agent = "Corvana";
    http.ReceiveStream = &body;
    std::vector<std::string> events;
    http.OnCommand = [&](TObject*, std::string& line) { events.push_back("cmd " + line); };
    http.OnDocBegin = [&](TObject*) { events.push_back("begin"); };
    http.OnDocEnd = [&](TObject*) { events.push_back("end"); };
    http.OnRequestDone = [&](TObject*, THttpRequest kind, std::uint16_t error) {
        events.push_back("done " + std::to_string(kind) + " " + std::to_string(error));
    };

    ASSERT_EQ(RunGet(http).Failure(), kNothingRaised);
    EXPECT_EQ(std::tuple(http.StatusCode, http.ReasonPhrase, http.ContentType, http.ContentLength, http.ReceivedBytes,
                  http.DocumentName, body.Data(), http.State()),
        std::tuple(200, "OK", "text/plain", 5, 5, "document.htm", "hello", HttpClientState::Ready));

    EXPECT_EQ(std::tuple(Sent().at(0), Missing(Sent(), { "User-Agent: Corvana", "Host: 127.0.0.1" })),
        std::tuple("GET / HTTP/1.0", ""));
    EXPECT_EQ(events, (std::vector<std::string> { "cmd GET / HTTP/1.0", "cmd User-Agent: Corvana", "cmd Host: 127.0.0.1", "cmd ",
                          "begin", "end", "done 1 0" }));
}

TEST_F(HttpCli, TheQueryStaysInTheTargetButNotInTheDocumentName)
{
    ASSERT_FALSE(Fetch(Answer(kOk), "/files/list/?sort=name").Raised);
    EXPECT_EQ(std::tuple(Sent().at(0), http.DocumentName), std::tuple("GET /files/list/?sort=name HTTP/1.0", "list"));
}

TEST_F(HttpCli, CredentialsInTheUrlAreSentAsBasicAuthorization)
{
    ASSERT_FALSE(Fetch(Answer(kOk), "http://joe:s3cret@127.0.0.1:{port}/private.txt").Raised);
    EXPECT_EQ(std::tuple(http.Username, http.Password, Missing(Sent(), { "Authorization: Basic am9lOnMzY3JldA==" })),
        std::tuple("joe", "s3cret", ""));
}

TEST_F(HttpCli, OptionalRequestLinesFollowTheSettings)
{
    http.Sender = "me@example.org";
    http.Reference = "http://example.org/";
    http.NoCache = true;
    http.Cookie = "a=1";
    http.ModifiedSince = EncodeDateTime({ 2026, 12, 6, 10, 5, 0 });  // a Sunday
    ASSERT_FALSE(Fetch(Answer(kOk), "/x").Raised);
    EXPECT_EQ(Sent(), (std::vector<std::string> { "GET /x HTTP/1.0", "From: me@example.org", "Referer: http://example.org/",
        "Host: 127.0.0.1", "Pragma: no-cache", "If-Modified-Since: Sun, 06 Dec 2026 10:05:00 GMT", "Cookie: a=1" }));
}

TEST_F(HttpCli, ThroughAProxyTheWholeUrlIsTheTarget)
{
    Serve(Answer(kOk));
    http.URL = "update.corvana.example/Corvana/update/update.txt";
    http.Proxy = "127.0.0.1";
    http.ProxyPort = Port();
    ASSERT_FALSE(RunGet(http).Raised);
    EXPECT_EQ(std::tuple(Sent().at(0), Missing(Sent(), { "Host: update.corvana.example" }), http.DocumentName),
        std::tuple("GET http://update.corvana.example/Corvana/update/update.txt HTTP/1.0", "", "update.txt"));
}

TEST_F(HttpCli, ABodyInThePacketOfTheEmptyLineIsTheFirstPiece)
{
    std::vector<std::string> pieces;
    http.OnDocData = [&](TObject*, const void* p, int n) { pieces.emplace_back(static_cast<const char*>(p), std::size_t(n)); };
    ASSERT_FALSE(Fetch([](int fd, const std::string&, int) {
        SendAll(fd, "HTTP/1.0 200 OK\r\n\r\nfirst");
        usleep(100 * 1000);
        SendAll(fd, "second");
    }, "/doc.txt").Raised);
    EXPECT_EQ(std::tuple(pieces, http.ReceivedBytes), std::tuple(std::vector<std::string> { "first", "second" }, 11));
}

TEST_F(HttpCli, HeaderValuesSkipTheBlanksAfterTheColon)
{
    int headerLines = 0;
    http.OnHeaderData = [&](TObject*) { ++headerLines; };
    ASSERT_FALSE(Fetch(Answer("HTTP/1.1 200 OK\r\nContent-Type:text/plain\r\nWWW-Authenticate: \t Basic realm=x\r\n"
                              "X-Other: y\r\n\r\n"), "/a").Raised);
    EXPECT_EQ(http.ContentType, "text/plain");
    ASSERT_EQ(http.AuthenticateValues().Count(), 1);
    EXPECT_EQ(std::tuple(http.AuthenticateValues().Strings(0), headerLines, http.RcvdHeader().Strings(3)),
        std::tuple("Basic realm=x", 4, "X-Other: y"));
}

TEST_F(HttpCli, AnInstallerAnsweredAsHtmlIsNamedHtm)
{
    ASSERT_FALSE(Fetch(Answer("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<html></html>"), "/Corvana/update/update.EXE")
                     .Raised);
    EXPECT_EQ(http.DocumentName, "update.htm");
}

TEST_F(HttpCli, AStatusOf400OrMoreRaisesAndClosesAfterTheStatusLine)
{
    std::atomic<bool> closedEarly { false };
    // The handler uses what the test holds: the server goes first.
    ScriptedServer local([&](int fd, const std::string&, int) {
        SendAll(fd, "HTTP/1.0 404 Not Found here\r\n");
        closedEarly = PeerClosed(fd);
        SendAll(fd, "Content-Type: text/html\r\n\r\nbody");
    });
    http.URL = local.Url("/missing.txt");
    bool docBegan = false;
    http.OnDocBegin = [&](TObject*) { docBegan = true; };
    GetOutcome out = RunGet(http);
    EXPECT_EQ(std::tuple(out.Failure(), out.Code, docBegan), std::tuple("Not Found here", 404, false));
    EXPECT_EQ(http.RcvdHeader().Strings(http.RcvdHeader().Count() - 1), "HTTP/1.0 404 Not Found here");
    EXPECT_TRUE(RunUntil([&] { return local.Connections() == 1 && closedEarly.load(); }, 6000));
}

TEST_F(HttpCli, AResponseWithoutBodyFiresNoDocumentEvents)
{
    int docEvents = 0;
    http.OnDocBegin = [&](TObject*) { ++docEvents; };
    http.OnDocEnd = [&](TObject*) { ++docEvents; };
    ASSERT_FALSE(Fetch(Answer("HTTP/1.0 304 Not Modified\r\nContent-Length: 120\r\n\r\n"), "/same.txt").Raised);
    EXPECT_EQ(std::tuple(http.StatusCode, docEvents), std::tuple(304, 0));
}

TEST_F(HttpCli, HeadNeedsNoBodyForItsContentLength)
{
    Serve(Answer("HTTP/1.0 200 OK\r\nContent-Length: 999\r\n\r\n"), "/big.bin");
    ASSERT_NO_THROW(http.RunRequest(RequestHead));
    EXPECT_EQ(std::tuple(Sent().at(0), http.ContentLength), std::tuple("HEAD /big.bin HTTP/1.0", 999));
}

TEST_F(HttpCli, PostSendsTheStreamAfterTheHeader)
{
    Serve(Answer(kOk), "/form");
    EXPECT_THROW(http.StartRequest(RequestPost), EHttpException);
    TMemoryStream post;
    std::string payload(20000, 'p');
    post.SetData(payload);
    http.PostStream = &post;
    int sendEnds = 0;
    http.OnSendEnd = [&](TObject*) { ++sendEnds; };
    ASSERT_NO_THROW(http.RunRequest(RequestPost));
    std::string request = server->Requests().at(0);
    EXPECT_EQ(Sent().at(0), "POST /form HTTP/1.0");
    EXPECT_EQ(Missing(Sent(), { "Content-Type: application/x-www-form-urlencoded", "Content-Length: 20000" }), "");
    EXPECT_EQ(std::tuple(request.substr(request.find("\r\n\r\n") + 4), http.SentBytes, sendEnds), std::tuple(payload, 20000, 1));
}

TEST_F(HttpCli, ARequestWhileBusyRaisesAndLeavesTheRunningOne)
{
    Serve([](int fd, const std::string&, int) {
        usleep(200 * 1000);
        SendAll(fd, kOk);
    }, "/slow.txt");
    http.StartRequest(RequestGet);
    GetOutcome busy = Outcome([&] { http.StartRequest(RequestGet); });
    EXPECT_EQ(std::tuple(busy.Failure(), busy.Code), std::tuple("HTTP component is busy", 1));
    ASSERT_TRUE(RunUntil([&] { return http.State() == HttpClientState::Ready; }));
    EXPECT_EQ(std::tuple(http.StatusCode, http.ReceivedBytes), std::tuple(200, 5));
}

TEST_F(HttpCli, AbortWhileReadyChangesNothing)
{
    Serve(Answer(kOk), "/a.txt");
    int changes = 0;
    http.OnStateChange = [&](TObject*) { ++changes; };
    http.Abort();
    EXPECT_EQ(std::tuple(changes, http.StatusCode), std::tuple(0, 0));
    EXPECT_FALSE(RunGet(http).Raised);
    EXPECT_EQ(http.StatusCode, 200);
}

TEST_F(HttpCli, AbortEndsARunningRequestWhichThenFailsOnce)
{
    std::vector<int> doneErrors;
    http.OnRequestDone = [&](TObject*, THttpRequest, std::uint16_t error) { doneErrors.push_back(error); };
    http.OnStateChange = [&](TObject*) {
        if (http.State() == HttpClientState::WaitingHeader)
            PostCall([&] { http.Abort(); });
    };
    EXPECT_EQ(Fetch(StallingFirst(Answer(kOk)), "/stalled.txt").Failure(), "Connection aborted on request");
    EXPECT_EQ(http.RequestError, 3);
    RunUntil([&] { return !doneErrors.empty(); });
    EXPECT_EQ(doneErrors, std::vector<int> { 3 });

    http.OnStateChange = nullptr;
    EXPECT_FALSE(RunGet(http).Raised);
    EXPECT_EQ(http.RequestError, 0);
}

TEST_F(HttpCli, TheHeaderLinesOfEveryRequestAreKept)
{
    ASSERT_FALSE(Fetch(Answer(kOk), "/a.txt").Raised);
    int first = http.RcvdHeader().Count();
    ASSERT_FALSE(RunGet(http).Raised);
    ASSERT_EQ(http.RcvdHeader().Count(), 2 * first);
    EXPECT_EQ(std::tuple(http.RcvdHeader().Strings(0), http.RcvdHeader().Strings(first)),
        std::tuple("HTTP/1.0 200 OK", "HTTP/1.0 200 OK"));
}

TEST_F(HttpCli, AHostNameIsLookedUp)
{
    EXPECT_EQ(Fetch(Answer(kOk), "http://localhost:{port}/").Failure(), kNothingRaised);
    EXPECT_EQ(Missing(Sent(), { "Host: localhost" }), "");
}

TEST_F(HttpCli, ARefusedConnectionFailsWithTheSocketError)
{
    http.URL = "http://127.0.0.1:" + std::to_string(ScriptedServer(Answer("")).Port()) + "/";  // nobody listens there now
    GetOutcome out = RunGet(http);
    EXPECT_EQ(std::tuple(out.Failure(), out.Code), std::tuple("Connection refused (Error #10061)", 404));
}

TEST_F(HttpCli, RelocationsFollowAbsoluteAndRelativeLocations)
{
    ScriptedServer target(Answer(kOk), "127.0.0.2");
    ASSERT_TRUE(target.Bound());
    http.ReceiveStream = &body;
    ASSERT_EQ(Fetch(InTurn({ "HTTP/1.0 302 Found\r\nLocation: next.txt\r\n\r\nmoved",
        "HTTP/1.0 301 Moved\r\nLocation: /other/place.txt\r\n\r\n",
        "HTTP/1.0 302 Found\r\nLocation:" + target.Url("/final.txt") + "\r\n\r\n" }), "/dir/first.txt").Failure(),
        kNothingRaised);
    ASSERT_EQ(server->Requests().size(), 3u);
    EXPECT_EQ(std::tuple(Sent(1).at(0), Sent(2).at(0)),
        std::tuple("GET /dir/next.txt HTTP/1.0", "GET /other/place.txt HTTP/1.0"));
    ASSERT_EQ(target.Requests().size(), 1u);
    EXPECT_EQ(std::tuple(Lines(target.Requests()[0]).at(0), Missing(Lines(target.Requests()[0]), { "Host: 127.0.0.2" })),
        std::tuple("GET /final.txt HTTP/1.0", ""));
    EXPECT_EQ(std::tuple(body.Data(), http.StatusCode, http.DocumentName), std::tuple("hello", 200, "first.txt"));
}

TEST_F(HttpCli, AbortWhileLookingUpFinishesAtOnce)
{
    Serve(Answer(kOk), "http://localhost:{port}/");
    int done = 0;
    http.OnRequestDone = [&](TObject*, THttpRequest, std::uint16_t) { ++done; };
    http.StartRequest(RequestGet);
    ASSERT_EQ(http.State(), HttpClientState::LookingUp);
    http.Abort();
    EXPECT_EQ(http.State(), HttpClientState::Aborting);
    ASSERT_TRUE(RunUntil([&] { return done == 1; }));
    EXPECT_EQ(std::tuple(http.State(), http.StatusCode, http.ReasonPhrase),
        std::tuple(HttpClientState::Ready, 404, "Connection aborted on request"));
    RunFor(200);
    EXPECT_EQ(std::tuple(done, server->Connections()), std::tuple(1, 0));
}

TEST_F(HttpCli, TheSocketsOwnPumpServesAMultiThreadedClient)
{
    Serve(Answer(kOk), "/a.txt");
    http.SetMultiThreaded(true);
    EXPECT_TRUE(http.Socket()->MultiThreaded);
    http.ReceiveStream = &body;
    ASSERT_FALSE(RunGet(http).Raised);
    EXPECT_EQ(body.Data(), "hello");
}
