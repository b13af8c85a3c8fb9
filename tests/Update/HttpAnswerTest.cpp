// What Get makes of each answer a server may give: the whole document, and
// every answer that must never pass for one.

#include "tests/Update/HttpTestSupport.h"

#include <atomic>
#include <ostream>

namespace {

// What the client learnt beyond the status and the document: the
// document's type, length and name; and the connections the server saw and
// whether the client hung up on one before the server's answer was over.
struct Learnt {
    std::string Type = "";
    std::int64_t Length = -1;
    std::string Name = "doc.txt";
    int Connections = 1;
    bool HungUp = false;
    auto Tie() const { return std::tuple(Type, Length, Name, Connections, HungUp); }
    bool operator==(const Learnt& other) const { return Tie() == other.Tie(); }
};
void PrintTo(const Learnt& learnt, std::ostream* os) { *os << ::testing::PrintToString(learnt.Tie()); }

// Where the document goes: into memory, onto a full disk, or through a
// handler of its start that cannot create the file.
enum class Saving { InMemory, OnAFullDisk, ThroughAFailingHandler };

struct FullStream : TMemoryStream {
    std::int64_t Write(const void*, std::int64_t count) override { return count > 3 ? 3 : count; }
};

// An answer and what Get makes of it: the status it ends with (from 400 on
// Get raises its reason), the events before the request's end ("hdr x3":
// three header lines in a row), the document that reached the stream, and
// what else the client learnt.
struct AnswerRow {
    const char* Name;
    Script Answer;
    std::string Status;
    std::string Events;
    std::string Document = "";
    Learnt Also = {};
    std::string Target = "/doc.txt";
    THttpRequest Request = RequestGet;
    Saving Into = Saving::InMemory;
};
void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.Name; }

// The status line of an answer that goes well so far.
const std::string kOkLine = "HTTP/1.0 200 OK\r\n";

const AnswerRow kAnswers[] = {
    { "AWholeDocumentArrivesInTheStream", kOk,
        "200 OK", "hdr x3, begin, data 5, end", "hello", { .Type = "text/plain", .Length = 5 } },
    { "ABodyInThePacketOfTheEmptyLineIsTheFirstPiece", { Bytes(kOkLine + "\r\nfirst"), kPause, Bytes("second") },
        "200 OK", "hdr, begin, data 5, data 6, end", "firstsecond" },
    { "HeaderValuesSkipTheBlanksAfterTheColon",
        "HTTP/1.1 200 OK\r\nContent-Type:text/plain\r\nWWW-Authenticate: \t Basic realm=x\r\nX-Other: y\r\n\r\n",
        "200 OK", "hdr x4", "", { .Type = "text/plain" } },
    { "AnInstallerAnsweredAsHtmlIsNamedHtm", kOkLine + "Content-Type: text/html\r\n\r\n<html></html>",
        "200 OK", "hdr x2, begin, data 13, end", "<html></html>", { .Type = "text/html", .Name = "update.htm" },
        "/Corvana/update/update.EXE" },
    { "AStatusOf400OrMoreRaisesAndClosesAfterTheStatusLine",
        { Bytes("HTTP/1.0 404 Not Found here\r\n"), kAwaitHangUp, Bytes("Content-Type: text/html\r\n\r\nbody") },
        "404 Not Found here", "hdr", "", { .HungUp = true } },
    { "AnAnswerWithoutBodyFiresNoDocumentEvents", "HTTP/1.0 304 Not Modified\r\nContent-Length: 120\r\n\r\n",
        "304 Not Modified", "hdr x2", "", { .Length = 120 } },
    { "HeadNeedsNoBodyForItsContentLength", kOkLine + "Content-Length: 999\r\n\r\n", "200 OK", "hdr x2", "", { .Length = 999 },
        "/doc.txt", RequestHead },
    { "WithoutALengthACloseEndsTheDocument", kOkLine + "\r\n12345", "200 OK", "hdr, begin, data 5, end", "12345" },
    { "TheIdentityCodingIsNoCodingAtAll", kOkLine + "Transfer-Encoding: Identity\r\nContent-Length: 5\r\n\r\nhello",
        "200 OK", "hdr x3, begin, data 5, end", "hello", { .Length = 5 } },

    // A document that did not arrive whole is a failure.
    { "NoAnswerIsAFailure", "", "404 no response from the server", "" },
    { "AnAnswerWithoutStatusLineIsAFailure", "Just some text\r\n\r\nwithout a status line",
        "404 no response from the server", "hdr, begin, data 21, end", "without a status line" },
    { "AHeaderCutShortIsAFailure", kOkLine + "Content-Type: text/plain\r\n",
        "404 connection closed before the end of the header", "hdr x2", "", { .Type = "text/plain" } },
    { "ABodyCutShortIsAFailure", kOkLine + "Content-Length: 10\r\n\r\n12345",
        "404 connection closed before the end of the document (5 of 10 bytes)", "hdr x2, begin, data 5, end", "12345",
        { .Length = 10 } },
    { "AResetConnectionIsAFailure", { Bytes(kOkLine + "\r\npart of it"), kPause, kReset },
        "404 connection lost: Connection reset by peer (Error #10054)", "hdr, begin, data 10, end", "part of it" },

    // Answers that are not what they claim to be.
    { "AStatusThatIsNotANumberIsAFailure", "HTTP/1.0 2x0 OK\r\n\r\nbody", "404 bad status line from the server", "" },
    { "ALengthThatIsNotANumberIsAFailure", kOkLine + "Content-Length: lots\r\n\r\nbody",
        "404 bad Content-Length from the server", "hdr" },
    { "ANegativeLengthIsAFailure", kOkLine + "Content-Length: -4\r\n\r\nbody", "404 bad Content-Length from the server", "hdr" },
    { "AChunkedDocumentIsAFailure", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
        "404 the server sent the document in a transfer coding this client does not read: chunked", "hdr" },
    { "AGzippedChunkedDocumentIsAFailure",
        "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nTransfer-Encoding: gzip, chunked\r\n\r\nhello",
        "404 the server sent the document in a transfer coding this client does not read: gzip, chunked", "hdr x2", "",
        { .Length = 5 } },
    { "ABodyLongerThanAnnouncedIsAFailure", kOkLine + "Content-Length: 5\r\n\r\nhello, and more",
        "404 the document is longer than its Content-Length (5 bytes)", "hdr x2, begin, end", "", { .Length = 5 } },
    { "ABodyWhereNoneWasAnnouncedIsAFailure", kOkLine + "Content-Length: 0\r\n\r\nx",
        "404 the document is longer than its Content-Length (0 bytes)", "hdr x2, begin, end", "", { .Length = 0 } },

    // The client's own side fails the document.
    { "AFailedWriteOfTheBodyIsAFailure", kOkLine + "\r\n" + std::string(5000, 'x'),
        "404 can't save the document: Stream write error", "hdr, begin, data 5000, end", "", {}, "/doc.txt", RequestGet,
        Saving::OnAFullDisk },
    { "AnExceptionInADocumentHandlerEndsTheRequest", kOkLine + "\r\nbody", "404 Cannot create file doc.txt", "hdr, begin", "", {},
        "/doc.txt", RequestGet, Saving::ThroughAFailingHandler },

    // A header without end fails, and the client hangs up.
    { "AnOverlongHeaderLineFailsAndCloses", { Bytes(kOkLine + "X-Long: " + std::string(10000, 'a')), kAwaitHangUp },
        "404 header line too long", "hdr", "", { .HungUp = true } },
    { "AnEndlessHeaderFailsAndCloses", { Bytes(kOkLine), { Step::Flood, "X-More: yes\r\n" } }, "404 response header too large",
        "hdr x5040", "", { .HungUp = true } },

    // Relocations that never end, or cannot be followed.
    { "RelocationsAreBounded", Moved("/again{n}"), "404 too many relocations", "hdr x22", "",
        { .Connections = THttpCli::MaxRelocations + 1 } },
    { "ARelocationToFtpIsAFailure", Moved("ftp://127.0.0.1/file"), "404 relocation to an unsupported protocol: ftp", "hdr" },
    { "ARelocationToMailIsAFailure", Moved("mailto:someone@example.org"),
        "404 relocation to an unsupported protocol: mailto", "hdr" },
    { "ARelocationWithoutLocationIsAFailure", Moved(""), "404 relocation without a location", "hdr" },
    { "ARelocationWithoutHostIsAFailure", Moved("http:///nohost"), "404 relocation without a host name", "hdr" },
    { "ARelocationToAPortNameIsAFailure", Moved("http://127.0.0.1:http/x"), "404 invalid port number in the relocation", "hdr" },
    { "ARelocationWithALineBreakIsAFailure", Moved("/a\rX-Injected: 1"), "404 line break or NUL in the relocation", "hdr" },
    { "ARelocationWithANulIsAFailure", Moved(std::string("/a\0b", 4)), "404 line break or NUL in the relocation", "hdr" },
};

class HttpAnswer : public HttpTest, public ::testing::WithParamInterface<AnswerRow> {};

}

TEST_P(HttpAnswer, GetRaisesExactlyForAnAnswerThatIsNotAWholeDocument)
{
    const AnswerRow& row = GetParam();
    std::atomic<bool> hungUp { false };
    std::atomic<int> answered { 0 };
    Serve([&](int fd, const std::string&, int index) {
        hungUp = Play(fd, row.Answer, index) || hungUp;
        ++answered;
    }, row.Target);
    FullStream full;
    http.ReceiveStream = row.Into == Saving::OnAFullDisk ? &full : &body;
    std::vector<std::string> events;
    Record(http, events);
    // What goes out is the request tests' business.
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
    std::int64_t handedOut = 0;
    for (const std::string& event : events)
        handedOut += event.starts_with("data ") ? std::stoll(event.substr(5)) : 0;
    std::string report = "done " + std::to_string(row.Request) + " 0";
    EXPECT_EQ(std::tuple(status, Runs(events), body.Data(),
                  Learnt { http.ContentType, http.ContentLength, http.DocumentName, server->Connections(), hungUp }),
        std::tuple(row.Status, row.Events.empty() ? report : row.Events + ", " + report, row.Document, row.Also))
        << "the request ends with its one report";
    EXPECT_EQ(std::tuple(out.Failure, out.Code, http.ReceivedBytes, http.State(), Sent().at(0)),
        std::tuple(http.StatusCode >= 400 ? http.ReasonPhrase : kNothingRaised, http.StatusCode >= 400 ? http.StatusCode : 0,
            handedOut, HttpClientState::Ready, (row.Request == RequestHead ? "HEAD " : "GET ") + row.Target + " HTTP/1.0"))
        << "from 400 on Get raises the status and its reason; the bytes received are those handed out; the target was asked for";
}
INSTANTIATE_TEST_SUITE_P(HttpAnswers, HttpAnswer, ::testing::ValuesIn(kAnswers),
    [](const auto& info) { return std::string(info.param.Name); });
