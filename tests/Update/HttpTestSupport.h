#pragma once
// Helpers of the HTTP tests: a scripted server on loopback that answers
// each connection from a test's own function on a thread of its own, the
// lines of a request, the outcome of a GET, the client's events, and a
// fixture of a client with its server.

#include "Update/HttpProt.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "tests/support/Loopback.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ScriptedServer {
public:
    // Called once per connection with the request as received (header and
    // announced body); the connection is closed when it returns.
    using Handler = std::function<void(int fd, const std::string& request, int index)>;

    explicit ScriptedServer(Handler handler, const char* address = "127.0.0.1", int port = 0)
        : m_handler(std::move(handler))
        , m_address(address)
        , m_server([this](int fd, int index) { answer(fd, index); }, address, port)
    {
    }

    bool Bound() const { return m_server.Bound(); }
    int Port() const { return m_server.Port(); }
    std::string Url(const std::string& path) const { return "http://" + m_address + ":" + std::to_string(Port()) + path; }
    std::vector<std::string> Requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    int Connections() const { return m_server.Connections(); }

private:
    // Reads the header and the body it announces, then lets the handler answer.
    void answer(int fd, int index)
    {
        std::string request;
        ReadUntil(fd, request, [](const std::string& got) {
            std::size_t end = got.find("\r\n\r\n"), length = got.find("Content-Length: ");
            return end != std::string::npos && got.size() >= end + 4 + (length < end ? std::stoul(got.substr(length + 16)) : 0);
        }, 5000);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
        }
        m_handler(fd, request, index);
        ::close(fd);
    }

    Handler m_handler;
    std::string m_address;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    // Last, so that its thread ends before the rest goes.
    LoopbackServer m_server;
};

// A whole document of `type`, the one of "hello", and a relocation to
// `location`.
inline std::string Ok(const std::string& type, const std::string& body)
{
    return "HTTP/1.0 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}
inline const std::string kOk = Ok("text/plain", "hello");
inline std::string Moved(const std::string& location) { return "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\n\r\n"; }

// One step of a scripted answer: bytes to send ("{n}" stands for the number
// of the connection), a pause, a wait for the client to hang up, a reset
// instead of an orderly end, or bytes sent again and again until the client
// hangs up.
struct Step {
    enum Kind { Send, Pause, AwaitHangUp, Reset, Flood } What;
    std::string Bytes;
};
inline Step Bytes(std::string bytes) { return { Step::Send, std::move(bytes) }; }
// The steps, or just the bytes of a whole answer.
struct Script : std::vector<Step> {
    Script(std::initializer_list<Step> steps) : std::vector<Step>(steps) { }
    Script(std::string bytes) : std::vector<Step> { Bytes(std::move(bytes)) } { }
    Script(const char* bytes) : Script(std::string(bytes)) { }
};
inline const Step kPause { Step::Pause, "" }, kAwaitHangUp { Step::AwaitHangUp, "" }, kReset { Step::Reset, "" };

// Plays `script` on connection `index`; whether the client hung up before
// the script was over.
inline bool Play(int fd, const Script& script, int index)
{
    bool hungUp = false;
    std::string dropped;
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
        // Reading whatever the client still sends, for five seconds at most.
        else if (step.What == Step::AwaitHangUp)
            hungUp = !ReadUntil(fd, dropped, [](const std::string&) { return false; }, 5000) || hungUp;
        for (int i = 0; step.What == Step::Flood && i < 100000 && !hungUp; ++i)
            hungUp = !SendAll(fd, bytes);
    }
    return hungUp;
}

// A server that plays the scripts on the connections in turn, the last one
// again and again; one that plays the same script on every connection.
inline ScriptedServer::Handler InTurn(std::vector<Script> scripts)
{
    return [scripts](int fd, const std::string&, int index) {
        Play(fd, scripts[std::min(std::size_t(index), scripts.size() - 1)], index);
    };
}
inline ScriptedServer::Handler Answer(Script script) { return InTurn({ std::move(script) }); }

// The lines of a request's header.
inline std::vector<std::string> Lines(const std::string& request)
{
    return SplitLines(request.substr(0, request.find("\r\n\r\n")));
}

// The `wanted` lines that are not among `lines`, joined ("" when all are).
inline std::string Missing(const std::vector<std::string>& lines, const std::vector<std::string>& wanted)
{
    std::string out;
    for (const std::string& line : wanted)
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            out += (out.empty() ? "" : " | ") + line;
    return out;
}

// What Failure says of a call that did not raise.
inline const std::string kNothingRaised = "(nothing raised)";

// The message and the code a call raised with.
struct GetOutcome {
    std::string Failure = kNothingRaised;
    int Code = 0;
};

// What a call of the client raised, if anything.
template <class Call>
GetOutcome Outcome(Call call)
{
    try {
        call();
    } catch (const EHttpException& e) {
        return { e.Message, e.ErrorCode };
    }
    return {};
}
inline GetOutcome RunGet(THttpCli& http) { return Outcome([&] { http.Get(); }); }

// Notes the client's events in order: each request line ("cmd " and the
// line), each header line ("hdr"), the document's begin, pieces ("data "
// and the length) and end, and the request's report ("done ", its kind and
// error).
inline void Record(THttpCli& http, std::vector<std::string>& events)
{
    auto note = [&events](std::string event) { events.push_back(std::move(event)); };
    http.OnCommand = [note](TObject*, std::string& line) { note("cmd " + line); };
    http.OnHeaderData = [note](TObject*) { note("hdr"); };
    http.OnDocBegin = [note](TObject*) { note("begin"); };
    http.OnDocData = [note](TObject*, const void*, int length) { note("data " + std::to_string(length)); };
    http.OnDocEnd = [note](TObject*) { note("end"); };
    http.OnRequestDone = [note](TObject*, THttpRequest kind, std::uint16_t error) {
        note("done " + std::to_string(kind) + " " + std::to_string(error));
    };
}

// The events joined in order, a run of the same one counted ("hdr x3").
inline std::string Runs(const std::vector<std::string>& events)
{
    std::string out;
    for (std::size_t i = 0, n; i < events.size(); i += n) {
        for (n = 1; i + n < events.size() && events[i + n] == events[i];)
            ++n;
        out += (out.empty() ? "" : ", ") + events[i] + (n > 1 ? " x" + std::to_string(n) : "");
    }
    return out;
}

// A client and the scripted server it is pointed at.
class HttpTest : public ::testing::Test {
protected:
    // Starts the scripted server and, given a target, points the client at
    // it: a path of the server, or a whole URL where "{port}" stands for its
    // port.
    void Serve(ScriptedServer::Handler handler, std::string target = "")
    {
        server = std::make_unique<ScriptedServer>(std::move(handler));
        if (std::size_t at = target.find("{port}"); at != std::string::npos)
            http.URL = target.replace(at, 6, Port());
        else if (!target.empty())
            http.URL = server->Url(target);
    }
    std::string Port() const { return std::to_string(server->Port()); }
    // The lines of the request that came `index`th.
    std::vector<std::string> Sent(std::size_t index = 0) const { return Lines(server->Requests().at(index)); }

    std::unique_ptr<ScriptedServer> server;
    THttpCli http { nullptr };
    TMemoryStream body;
};
