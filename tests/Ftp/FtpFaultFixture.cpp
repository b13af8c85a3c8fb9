/*
 * Builds server scripts on RunStandardSession, each a standard session in which a hook takes over
 * one command, and runs the FtpFault fixture. Serve creates the server and calls Prepare, which
 * writes the local file and points the client at the server. ExpectNextRequestWorks repeats this
 * against a fresh well-behaved server that lives only for the call.
 */
#include "tests/Ftp/FtpFaultFixture.h"

#include <algorithm>

ServerScript Session(CommandHook hook, const std::string& greeting)
{
    return [hook, greeting](ScriptedFtpServer& s, ScriptConnection& c) { RunStandardSession(s, c, hook, greeting); };
}

ServerScript Answering(const std::string& verb, VerbAnswer answer)
{
    return [verb, answer](ScriptedFtpServer& s, ScriptConnection& c) {
        // Returning false leaves every other verb to the standard session; true marks this one
        // answered.
        RunStandardSession(s, c, [&](ScriptConnection& c, const std::string& v, const std::string& arg) {
            if (v != verb)
                return false;
            answer(s, c, arg);
            return true;
        });
    };
}

VerbAnswer TakingData(std::function<void(ScriptedFtpServer&, ScriptConnection&, int fd, const std::string& arg)> read,
    int receiveBuffer)
{
    return [read, receiveBuffer](ScriptedFtpServer& s, ScriptConnection& c, const std::string& arg) {
        c.Reply("150 Opening data connection");
        int fd = c.ConnectData("127.0.0.1", receiveBuffer);
        read(s, c, fd, arg);
        ::close(fd);
        c.Reply("226 Transfer complete");
    };
}

ScriptedFtpServer& FtpFault::Serve(ServerScript script, std::size_t size)
{
    // The lambda reads server when a connection comes, since it is only assigned once make_unique
    // returns.
    server = std::make_unique<ScriptedFtpServer>([this, script](ScriptConnection& c) { script(*server, c); });
    Prepare(*server, size);
    return *server;
}

void FtpFault::Prepare(const ScriptedFtpServer& target, std::size_t size)
{
    // The same size and seed give the same bytes, so content is what the server must end with.
    content = PatternBytes(size, 11);
    WriteFileBytes(work.File("up.bin"), content);
    client.PointAt(target.Port(), "user", "pass");
    client->HostDirName = "";
    client->HostFileName = "up.bin";
    client->LocalFileName = work.File("up.bin");
}

bool FtpFault::Transmit()
{
    auto start = std::chrono::steady_clock::now();
    bool ok = client->TransmitSync();
    took = std::chrono::steady_clock::now() - start;
    return ok;
}

void FtpFault::ExpectUploadWorks(const ScriptedFtpServer& to)
{
    client.ExpectTransmits();
    EXPECT_TRUE(to.Received("up.bin") == content);
}

void FtpFault::ExpectNextRequestWorks()
{
    // The script refers to next itself, which is declared by then and outlives every connection of
    // this call.
    ScriptedFtpServer next([&next](ScriptConnection& c) { RunStandardSession(next, c); });
    Prepare(next);
    ExpectUploadWorks(next);
}

bool FtpFault::Sent(const std::string& verb) const
{
    // A prefix match: "STOR" finds "STOR up.bin".
    return std::ranges::any_of(server->Commands(), [&](const std::string& c) { return c.rfind(verb, 0) == 0; });
}

void ExpectOneFailureText(FtpFault& t)
{
    const DoneRecord& done = t.client.Done[0];
    EXPECT_NE(t.client->ErrorMessage(), "426 Timeout");
    // The error is set, the last response is the error message, and the status code and the
    // message's reply number both equal the error.
    EXPECT_EQ(std::tuple(done.Error != 0, done.LastResponse, t.client->StatusCode(), FtpReplyNumber(done.ErrorMessage)),
        std::tuple(true, done.ErrorMessage, done.Error, done.Error));
}
