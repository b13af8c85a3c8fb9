// What Get makes of each answer a server may give: the whole document, and
// every answer that must never pass for one.

#include "tests/Update/HttpTestSupport.h"

#include <atomic>
#include <ostream>

namespace {

// One step of a scripted answer: bytes to send ("{n}" stands for the number
// of the connection), a pause, a wait for the client to hang up, a reset
// instead of an orderly end, or bytes sent again and again until the client
// hangs up.
struct Step {
    enum Kind { Send, Pause, AwaitHangUp, Reset, Flood } What;
    std::string Bytes;
};
Step Bytes(std::string bytes) { return { Step::Send, std::move(bytes) }; }
// The steps, or just the bytes of a whole answer.
struct Script : std::vector<Step> {
    Script(std::initializer_list<Step> steps) : std::vector<Step>(steps) { }
    Script(std::string bytes) : std::vector<Step> { Bytes(std::move(bytes)) } { }
    Script(const char* bytes) : Script(std::string(bytes)) { }
};
const Step kPause { Step::Pause, "" }, kAwaitHangUp { Step::AwaitHangUp, "" }, kReset { Step::Reset, "" };

// Plays `script` on connection `index`; whether the client hung up before
// the script was over.
bool Play(int fd, const Script& script, int index)
{
    bool hungUp = false;
    for (const Step& step : script) {
        std::string bytes = step.Bytes;
        if (std::size_t at = bytes.find("{n}"); at != std::string::npos)
            bytes.replace(at, 3, std::to_string(index));
        if (step.What == Step::Send)
            SendAll(fd, bytes);
        else if (step.What == Step::Pause)
            usleep(100 * 1000);
        else if (step.What == Step::Reset)
            ResetOnClose(fd);
        else if (step.What == Step::AwaitHangUp)
            hungUp = PeerClosed(fd) || hungUp;
        for (int i = 0; step.What == Step::Flood && i < 100000 && !hungUp; ++i)
            hungUp = !SendAll(fd, bytes);
    }
    return hungUp;
}

// What the user of the client sees after Get: the status and its reason
// (from 400 on, Get raises them); what it learnt of the document and what
// reached the stream; the events before the request's end ("hdr ×3":
// three header lines in a row); the connections the server saw and whether
// the client hung up on one before the server's answer was over.
struct Got {
    std::string Status = "";
    std::string Type = "";
    std::int64_t Length = -1;
    std::string Name = "doc.txt";
    std::string Document = "";
    std::string Events = "";
    int Connections = 1;
    bool HungUp = false;
    auto Tie() const { return std::tie(Status, Type, Length, Name, Document, Events, Connections, HungUp); }
    bool operator==(const Got& other) const { return Tie() == other.Tie(); }
};
void PrintTo(const Got& got, std::ostream* os) { *os << ::testing::PrintToString(got.Tie()); }

// Where the document goes: into memory, onto a full disk, or through a
// handler of its start that cannot create the file.
enum class Saving { InMemory, OnAFullDisk, ThroughAFailingHandler };

struct FullStream : TMemoryStream {
    std::int64_t Write(const void*, std::int64_t count) override { return count > 3 ? 3 : count; }
};

struct AnswerRow {
    const char* Name;
    Script Answer;
    Got Expected;
    std::string Target = "/doc.txt";
    THttpRequest Request = RequestGet;
    Saving Into = Saving::InMemory;
};
void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.Name; }

const std::string kIs200 = "HTTP/1.0 200 OK\r\n";

const AnswerRow kAnswers[] = {
    { "AWholeDocumentArrivesInTheStream", kOk,
        { .Status = "200 OK", .Type = "text/plain", .Length = 5, .Document = "hello", .Events = "hdr ×3, begin, data 5, end" } },
    { "ABodyInThePacketOfTheEmptyLineIsTheFirstPiece", { Bytes(kIs200 + "\r\nfirst"), kPause, Bytes("second") },
        { .Status = "200 OK", .Document = "firstsecond", .Events = "hdr, begin, data 5, data 6, end" } },
    { "HeaderValuesSkipTheBlanksAfterTheColon",
        "HTTP/1.1 200 OK\r\nContent-Type:text/plain\r\nWWW-Authenticate: \t Basic realm=x\r\nX-Other: y\r\n\r\n",
        { .Status = "200 OK", .Type = "text/plain", .Events = "hdr ×4" } },
    { "AnInstallerAnsweredAsHtmlIsNamedHtm", kIs200 + "Content-Type: text/html\r\n\r\n<html></html>",
        { .Status = "200 OK", .Type = "text/html", .Name = "update.htm", .Document = "<html></html>",
            .Events = "hdr ×2, begin, data 13, end" }, "/Corvana/update/update.EXE" },
    { "AStatusOf400OrMoreRaisesAndClosesAfterTheStatusLine",
        { Bytes("HTTP/1.0 404 Not Found here\r\n"), kAwaitHangUp, Bytes("Content-Type: text/html\r\n\r\nbody") },
        { .Status = "404 Not Found here", .Events = "hdr", .HungUp = true } },
    { "AnAnswerWithoutBodyFiresNoDocumentEvents", "HTTP/1.0 304 Not Modified\r\nContent-Length: 120\r\n\r\n",
        { .Status = "304 Not Modified", .Length = 120, .Events = "hdr ×2" } },
    { "HeadNeedsNoBodyForItsContentLength", kIs200 + "Content-Length: 999\r\n\r\n",
        { .Status = "200 OK", .Length = 999, .Events = "hdr ×2" }, "/doc.txt", RequestHead },
    { "WithoutALengthACloseEndsTheDocument", kIs200 + "\r\n12345",
        { .Status = "200 OK", .Document = "12345", .Events = "hdr, begin, data 5, end" } },
    { "TheIdentityCodingIsNoCodingAtAll", kIs200 + "Transfer-Encoding: Identity\r\nContent-Length: 5\r\n\r\nhello",
        { .Status = "200 OK", .Length = 5, .Document = "hello", .Events = "hdr ×3, begin, data 5, end" } },

    // A document that did not arrive whole is a failure.
    { "NoAnswerIsAFailure", "", { .Status = "404 no response from the server" } },
    { "AnAnswerWithoutStatusLineIsAFailure", "Just some text\r\n\r\nwithout a status line",
        { .Status = "404 no response from the server", .Document = "without a status line",
            .Events = "hdr, begin, data 21, end" } },
    { "AHeaderCutShortIsAFailure", kIs200 + "Content-Type: text/plain\r\n",
        { .Status = "404 connection closed before the end of the header", .Type = "text/plain", .Events = "hdr ×2" } },
    { "ABodyCutShortIsAFailure", kIs200 + "Content-Length: 10\r\n\r\n12345",
        { .Status = "404 connection closed before the end of the document (5 of 10 bytes)", .Length = 10, .Document = "12345",
            .Events = "hdr ×2, begin, data 5, end" } },
    { "ABodyShorterThanAnnouncedIsAFailure", kIs200 + "Content-Length: 5\r\n\r\nhel",
        { .Status = "404 connection closed before the end of the document (3 of 5 bytes)", .Length = 5, .Document = "hel",
            .Events = "hdr ×2, begin, data 3, end" } },
    { "AResetConnectionIsAFailure", { Bytes(kIs200 + "\r\npart of it"), kPause, kReset },
        { .Status = "404 connection lost: Connection reset by peer (Error #10054)", .Document = "part of it",
            .Events = "hdr, begin, data 10, end" } },

    // Answers that are not what they claim to be.
    { "AStatusThatIsNotANumberIsAFailure", "HTTP/1.0 2x0 OK\r\n\r\nbody", { .Status = "404 bad status line from the server" } },
    { "ALengthThatIsNotANumberIsAFailure", kIs200 + "Content-Length: lots\r\n\r\nbody",
        { .Status = "404 bad Content-Length from the server", .Events = "hdr" } },
    { "ANegativeLengthIsAFailure", kIs200 + "Content-Length: -4\r\n\r\nbody",
        { .Status = "404 bad Content-Length from the server", .Events = "hdr" } },
    { "AChunkedDocumentIsAFailure", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
        { .Status = "404 the server sent the document in a transfer coding this client does not read: chunked",
            .Events = "hdr" } },
    { "AGzippedChunkedDocumentIsAFailure", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nTransfer-Encoding: gzip, chunked\r\n\r\nhello",
        { .Status = "404 the server sent the document in a transfer coding this client does not read: gzip, chunked",
            .Length = 5, .Events = "hdr ×2" } },
    { "ABodyLongerThanAnnouncedIsAFailure", kIs200 + "Content-Length: 5\r\n\r\nhello, and more",
        { .Status = "404 the document is longer than its Content-Length (5 bytes)", .Length = 5,
            .Events = "hdr ×2, begin, end" } },
    { "ABodyWhereNoneWasAnnouncedIsAFailure", kIs200 + "Content-Length: 0\r\n\r\nx",
        { .Status = "404 the document is longer than its Content-Length (0 bytes)", .Length = 0,
            .Events = "hdr ×2, begin, end" } },

    // The client's own side fails the document.
    { "AFailedWriteOfTheBodyIsAFailure", kIs200 + "\r\n" + std::string(5000, 'x'),
        { .Status = "404 can't save the document: Stream write error", .Events = "hdr, begin, data 5000, end" }, "/doc.txt",
        RequestGet, Saving::OnAFullDisk },
    { "AnExceptionInADocumentHandlerEndsTheRequest", kIs200 + "\r\nbody",
        { .Status = "404 Cannot create file doc.txt", .Events = "hdr, begin" }, "/doc.txt", RequestGet,
        Saving::ThroughAFailingHandler },

    // A header without end fails, and the client hangs up.
    { "AnOverlongHeaderLineFailsAndCloses", { Bytes(kIs200 + "X-Long: " + std::string(10000, 'a')), kAwaitHangUp },
        { .Status = "404 header line too long", .Events = "hdr", .HungUp = true } },
    { "AnEndlessHeaderFailsAndCloses", { Bytes(kIs200), { Step::Flood, "X-More: yes\r\n" } },
        { .Status = "404 response header too large", .Events = "hdr ×5040", .HungUp = true } },

    // Relocations that never end, or cannot be followed.
    { "RelocationsAreBounded", Moved("/again{n}"),
        { .Status = "404 too many relocations", .Events = "hdr ×22", .Connections = THttpCli::MaxRelocations + 1 } },
    { "ARelocationToFtpIsAFailure", Moved("ftp://127.0.0.1/file"),
        { .Status = "404 relocation to an unsupported protocol: ftp", .Events = "hdr" } },
    { "ARelocationToMailIsAFailure", Moved("mailto:someone@example.org"),
        { .Status = "404 relocation to an unsupported protocol: mailto", .Events = "hdr" } },
    { "ARelocationWithoutLocationIsAFailure", Moved(""), { .Status = "404 relocation without a location", .Events = "hdr" } },
    { "ARelocationWithoutHostIsAFailure", Moved("http:///nohost"),
        { .Status = "404 relocation without a host name", .Events = "hdr" } },
    { "ARelocationToAPortNameIsAFailure", Moved("http://127.0.0.1:http/x"),
        { .Status = "404 invalid port number in the relocation", .Events = "hdr" } },
    { "ARelocationWithALineBreakIsAFailure", Moved("/a\rX-Injected: 1"),
        { .Status = "404 line break or NUL in the relocation", .Events = "hdr" } },
    { "ARelocationWithANulIsAFailure", Moved(std::string("/a\0b", 4)),
        { .Status = "404 line break or NUL in the relocation", .Events = "hdr" } },
};

class HttpAnswer : public HttpTest, public ::testing::WithParamInterface<AnswerRow> {};

}

TEST_P(HttpAnswer, GetRaisesExactlyForAnAnswerThatIsNotAWholeDocument)
{
    const AnswerRow& row = GetParam();
    std::atomic<bool> hungUp { false };
    std::atomic<int> answered { 0 };
    Serve([&](int fd, const std::string&, int index) {
        if (Play(fd, row.Answer, index))
            hungUp = true;
        ++answered;
    }, row.Target);
    FullStream full;
    http.ReceiveStream = row.Into == Saving::OnAFullDisk ? &full : &body;
    std::vector<std::string> events;
    Record(http, events);
    http.OnCommand = nullptr;
    if (row.Into == Saving::ThroughAFailingHandler)
        http.OnDocBegin = [&](TObject*) {
            events.push_back("begin");
            throw EFCreateError("Cannot create file doc.txt");
        };

    GetOutcome out = Outcome([&] { http.RunRequest(row.Request); });
    // The server has played its part, and seen whether the client hung up.
    EXPECT_TRUE(RunUntil([&] { return answered == server->Connections(); }, 6000));
    std::string status = std::to_string(http.StatusCode) + " " + http.ReasonPhrase;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "done " + std::to_string(row.Request) + " 0") << "the request ends with its one report";
    events.pop_back();
    std::int64_t handedOut = 0;
    for (const std::string& event : events)
        handedOut += event.starts_with("data ") ? std::stoll(event.substr(5)) : 0;
    EXPECT_EQ((Got { status, http.ContentType, http.ContentLength, http.DocumentName, body.Data(), Runs(events), server->Connections(),
                  hungUp }),
        row.Expected);
    EXPECT_EQ(std::tuple(out.Failure(), out.Code, http.ReceivedBytes, http.State(), Sent().at(0)),
        std::tuple(http.StatusCode >= 400 ? http.ReasonPhrase : kNothingRaised, http.StatusCode >= 400 ? http.StatusCode : 0,
            handedOut, HttpClientState::Ready, (row.Request == RequestHead ? "HEAD " : "GET ") + row.Target + " HTTP/1.0"))
        << "from 400 on Get raises the status and its reason; the bytes received are those handed out; the target was asked for";
}
INSTANTIATE_TEST_SUITE_P(HttpAnswers, HttpAnswer, ::testing::ValuesIn(kAnswers),
    [](const auto& info) { return std::string(info.param.Name); });
