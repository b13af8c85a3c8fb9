// The HTTP client against a scripted server: what it sends, a request while
// one runs, Abort, the header lines it keeps, relocations between hosts, and
// the URLs it cannot fetch. An Abort of a request that runs is the Stop of
// the updater's window (UpdaterTest.cpp). What it makes of each answer is in
// HttpAnswerTest.cpp.

#include "tests/Update/HttpTestSupport.h"

#include "net/WSocket.h"

using HttpCli = HttpTest;

namespace {

// What goes out for a URL and the client's settings: the request lines in
// order, each shown before it goes and all before the answer; the name the
// document gets and the credentials the URL gave.
struct RequestRow {
    const char* Name;
    // A path of the server, or a whole URL where "{port}" stands for its port.
    std::string Target;
    std::function<void(THttpCli&, const std::string& port)> Settings;
    std::vector<std::string> Sent;
    std::string DocumentName;
    std::pair<std::string, std::string> Credentials = {};
};
void PrintTo(const RequestRow& row, std::ostream* os) { *os << row.Name; }

const RequestRow kRequests[] = {
    { "TheRootOfABareHost", "http://127.0.0.1:{port}", [](THttpCli& h, auto&) { h.Agent = "Corvana"; },
        { "GET / HTTP/1.0", "User-Agent: Corvana", "Host: 127.0.0.1" }, "document.htm" },
    { "TheQueryStaysInTheTargetButNotInTheDocumentName", "/files/list/?sort=name", nullptr,
        { "GET /files/list/?sort=name HTTP/1.0", "Host: 127.0.0.1" }, "list" },
    { "CredentialsInTheUrlAreSentAsBasicAuthorization", "http://joe:s3cret@127.0.0.1:{port}/private.txt", nullptr,
        { "GET /private.txt HTTP/1.0", "Host: 127.0.0.1", "Authorization: Basic am9lOnMzY3JldA==" }, "private.txt",
        { "joe", "s3cret" } },
    { "OptionalRequestLinesFollowTheSettings", "/x", [](THttpCli& h, auto&) {
          h.Sender = "me@example.org";
          h.Reference = "http://example.org/";
          h.NoCache = true;
          h.Cookie = "a=1";
          h.ModifiedSince = EncodeDateTime({ 2026, 12, 6, 10, 5, 0 });  // a Sunday
      },
        { "GET /x HTTP/1.0", "From: me@example.org", "Referer: http://example.org/", "Host: 127.0.0.1", "Pragma: no-cache",
            "If-Modified-Since: Sun, 06 Dec 2026 10:05:00 GMT", "Cookie: a=1" },
        "x" },
    { "ThroughAProxyTheWholeUrlIsTheTarget", "", [](THttpCli& h, const std::string& port) {
          h.URL = "update.corvana.example/Corvana/update/update.txt";
          h.Proxy = "127.0.0.1";
          h.ProxyPort = port;
      },
        { "GET http://update.corvana.example/Corvana/update/update.txt HTTP/1.0", "Host: update.corvana.example" },
        "update.txt" },
    { "AHostNameIsLookedUp", "http://localhost:{port}/", nullptr, { "GET / HTTP/1.0", "Host: localhost" }, "document.htm" },
};

class HttpRequest : public HttpTest, public ::testing::WithParamInterface<RequestRow> {};

}

TEST_P(HttpRequest, SendsItsLinesShowingEachBeforeTheDocument)
{
    const RequestRow& row = GetParam();
    Serve(Answer(kOk), row.Target);
    if (row.Settings)
        row.Settings(http, Port());
    std::vector<std::string> events;
    Record(http, events);
    ASSERT_EQ(RunGet(http).Failure, kNothingRaised);
    std::string shown;
    for (const std::string& line : row.Sent)
        shown += "cmd " + line + ", ";
    EXPECT_EQ(std::tuple(Sent(), Runs(events), http.DocumentName, std::pair(http.Username, http.Password)),
        std::tuple(row.Sent, shown + "cmd , hdr x3, begin, data 5, end, done 1 0", row.DocumentName, row.Credentials));
}
INSTANTIATE_TEST_SUITE_P(HttpRequests, HttpRequest, ::testing::ValuesIn(kRequests),
    [](const auto& info) { return std::string(info.param.Name); });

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
    Serve(Answer({ kPause, kPause, Bytes(kOk) }), "/slow.txt");
    http.StartRequest(RequestGet);
    GetOutcome busy = Outcome([&] { http.StartRequest(RequestGet); });
    EXPECT_EQ(std::tuple(busy.Failure, busy.Code), std::tuple("HTTP component is busy", 1));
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
    EXPECT_EQ(RunGet(http).Failure, kNothingRaised);
    EXPECT_EQ(http.StatusCode, 200);
}

TEST_F(HttpCli, TheHeaderLinesAndAuthenticationValuesOfEveryRequestAreKept)
{
    // Lines the client reads nothing from, and the status line of a failure, too.
    Serve(InTurn({ "HTTP/1.1 200 OK\r\nWWW-Authenticate: \t Basic realm=x\r\nX-Other: y\r\n\r\n",
        "HTTP/1.0 404 Not Found here\r\n" }), "/a.txt");
    ASSERT_EQ(RunGet(http).Failure, kNothingRaised);
    ASSERT_EQ(RunGet(http).Failure, "Not Found here");
    std::vector<std::string> kept { "HTTP/1.1 200 OK", "WWW-Authenticate: \t Basic realm=x", "X-Other: y",
        "HTTP/1.0 404 Not Found here" };
    EXPECT_EQ(std::tuple(SplitLines(http.RcvdHeader().Text()), http.AuthenticateValues().Text()),
        std::tuple(kept, "Basic realm=x"));
}

TEST_F(HttpCli, RelocationsFollowRelativeAndAbsoluteLocationsTakingCredentialsOnlyToTheirHost)
{
    ScriptedServer target(Answer(kOk), "127.0.0.2");
    ASSERT_TRUE(target.Bound());
    http.ReceiveStream = &body;
    Serve(InTurn({ "HTTP/1.0 302 Found\r\nLocation: next.txt\r\n\r\nmoved",
              "HTTP/1.0 301 Moved\r\nLocation: /other/place.txt\r\n\r\n",
              "HTTP/1.0 302 Found\r\nLocation:" + target.Url("/final.txt") + "\r\n\r\n" }),
        "http://joe:pw@127.0.0.1:{port}/dir/first.txt");
    ASSERT_EQ(RunGet(http).Failure, kNothingRaised);
    ASSERT_EQ(server->Requests().size(), 3u);
    EXPECT_EQ(std::tuple(Sent(1).at(0), Sent(2).at(0)),
        std::tuple("GET /dir/next.txt HTTP/1.0", "GET /other/place.txt HTTP/1.0"));
    for (const std::string& request : server->Requests())
        EXPECT_EQ(Missing(Lines(request), { "Authorization: Basic am9lOnB3" }), "");
    ASSERT_EQ(target.Requests().size(), 1u);
    std::vector<std::string> there = Lines(target.Requests()[0]);
    EXPECT_EQ(std::tuple(there.at(0), Missing(there, { "Host: 127.0.0.2" }), target.Requests()[0].find("Authorization")),
        std::tuple("GET /final.txt HTTP/1.0", "", std::string::npos));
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
    ASSERT_EQ(RunGet(http).Failure, kNothingRaised);
    EXPECT_EQ(body.Data(), "hello");
}

TEST_F(HttpCli, AnAbsoluteLocationWithoutPortMeansPort80)
{
    // Something answers on the old port of the other address; following
    // there would be the fault.
    Serve(Answer("HTTP/1.0 302 Found\r\nLocation: http://127.0.0.2/x\r\n\r\n"), "/start");
    ScriptedServer samePort(Answer("HTTP/1.0 200 OK\r\n\r\nwrong"), "127.0.0.2", server->Port());
    ASSERT_TRUE(samePort.Bound());
    GetOutcome out = RunGet(http);
    EXPECT_EQ(samePort.Connections(), 0);
    // Nobody listens on port 80 of 127.0.0.2 (or, when something does, it is
    // not the old port).
    if (out.Failure != kNothingRaised) {
        EXPECT_EQ(out.Failure, "Connection refused (Error #10061)");
    }
}

TEST_F(HttpCli, UrlsThatCannotBeFetchedFailInsteadOfHanging)
{
    Serve(Answer("HTTP/1.0 200 OK\r\n\r\nok"));
    std::string port = Port();
    // The URL, a setting that spoils it, and the failure.
    const std::tuple<std::string, std::function<void(THttpCli&)>, std::string> cases[] = {
        { "http:///x", nullptr, "no host name given" },
        { "", nullptr, "no host name given" },
        { "http://127.0.0.1:8o/x", nullptr, "invalid port number" },
        { "http://127.0.0.1:99999/x", nullptr, "invalid port number" },
        { "https://127.0.0.1:" + port + "/x", nullptr, "unsupported protocol: https" },
        { "http://127.0.0.1:" + port + "/x\r\nX-Injected: 1", nullptr, "line break or NUL in the request" },
        { "http://127.0.0.1:" + port + std::string("/x\0y", 4), nullptr, "line break or NUL in the request" },
        { server->Url("/agent"), [](THttpCli& h) { h.Agent = "Corvana\r\nX-Injected: 1"; }, "line break or NUL in the request" },
        { server->Url("/proxy"), [&](THttpCli& h) { h.Proxy = ":" + port; }, "no host name given" },
        // Nobody listens there now.
        { "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/", nullptr, "Connection refused (Error #10061)" },
    };
    for (const auto& [url, spoil, reason] : cases) {
        SCOPED_TRACE(url);
        THttpCli fresh(nullptr);
        fresh.URL = url;
        if (spoil)
            spoil(fresh);
        int done = 0;
        fresh.OnRequestDone = [&](TObject*, THttpRequest, std::uint16_t) { ++done; };
        GetOutcome out = RunGet(fresh);
        EXPECT_EQ(std::tuple(out.Failure, out.Code, done), std::tuple(reason, 404, 1));
    }
    EXPECT_EQ(server->Connections(), 0);
}
