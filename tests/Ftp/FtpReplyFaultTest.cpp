// Servers that greet wrongly, answer strangely or not at all: each request
// ends once with the failure, and the next request works.

#include "tests/Ftp/FtpFaultFixture.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

// A USER reply that never ends its line.
const ServerScript EndlessLine = Answering("USER", [](auto&, ScriptConnection& c, auto&) {
    c.Send(std::string(4096, 'x'));
    Silence(c);
});

const FailCase kReplyFaults[] = {
    { .Name = "RefusingGreetingEndsTheRequestWithItsNumber", .Error = 421, .Message = "421 Too many users, try later",
        .Script = [](auto&, ScriptConnection& c) { c.Reply("421 Too many users, try later"); },
        .Check = [](FtpFault& t) {
            EXPECT_EQ(std::tuple(t.client.Done[0].RqType, t.client->State()), std::tuple(ftpRqTransmit, ftpReady));
        } },
    { .Name = "GreetingWithoutDigitsIsNoGreeting", .Message = "Welcome!",
        .Script = [](auto&, ScriptConnection& c) {
            c.Reply("Welcome!");
            Silence(c);
        },
        .Check = [](FtpFault& t) { EXPECT_EQ(t.client.SessionsConnected, 0); } },
    { .Name = "GreetingThatNeverComesTimesOut", .Timeout = 1,
        .Script = [](auto&, ScriptConnection& c) { Silence(c); },
        .Check = [](FtpFault& t) {
            EXPECT_LT(t.took, 5s);
            EXPECT_EQ(std::tuple(t.client->ErrorMessage(), t.client->StatusCode(), t.client->State()),
                std::tuple("426 Timeout", 426, ftpReady));
        } },
    { .Name = "EndlessLineGivesUpTheConnection", .Timeout = 5,
        .Script = EndlessLine,
        .Check = [](FtpFault& t) {
            ExpectOneFailureText(t);
            EXPECT_TRUE(t.client.SawDisplay("! Reply line too long"));
        } },
    // A reply that goes on and on: its lines keep coming faster than the
    // client takes them (it takes its time over each, as under the
    // sanitizers), and none ends the reply.
    { .Name = "EndlessMultiLineReplyTimesOut", .Timeout = 2,
        .Script = Answering("USER", [](auto&, ScriptConnection& c, auto&) {
            std::string lines;
            while (lines.size() < 2000000)
                lines += "331-\r\n";
            c.Send(lines);
            Silence(c);
        }),
        .Before = [](FtpFault& t) { t.client->OnDisplay = [](TObject*, std::string&) { std::this_thread::sleep_for(1us); }; },
        .Check = [](FtpFault& t) {
            EXPECT_LT(t.took, 8s);
            EXPECT_EQ(t.client->ErrorMessage(), "426 Timeout");
        } },
    { .Name = "UnansweredQuitTimesOutAfterTheUpload", .Timeout = 1,
        .Script = Answering("QUIT", [](auto&, ScriptConnection& c, auto&) { Silence(c); }),
        .Check = [](FtpFault& t) {
            EXPECT_EQ(std::tuple(t.client->ErrorMessage(), t.server->Received("up.bin") == t.content),
                std::tuple("426 Timeout", true));
        } },
    { .Name = "ControlConnectionLostBeforeAnAnswerDropsTheRemainingSteps", .Error = 421, .Message = "421 Connection closed.",
        .NextWorks = false,
        .Script = Answering("PASS", [](auto&, ScriptConnection& c, auto&) { c.Close(); }),
        .Check = [](FtpFault& t) {
            EXPECT_EQ(std::tuple(t.client.Exceptions, t.client.SawDisplay("> TYPE")),
                std::tuple(std::vector<std::string> {}, false));
        } },
    { .Name = "ReplyWithoutDigitsFailsItsStep", .Message = "Sure, whatever you say", .NextWorks = false,
        .Script = Session(Answers({ { "TYPE", "Sure, whatever you say\r\n" }, { "NOOP", "Sure, whatever you say\r\n" } })),
        .Check = [](FtpFault& t) {
            EXPECT_EQ(std::tuple(t.Sent("STOR"), t.Sent("QUIT")), std::tuple(false, true));
            // A quoted command takes any reply below 500, but never one without a number.
            t.client->LocalFileName = "NOOP";
            t.client->DoQuote();
            ASSERT_TRUE(t.client.WaitDone(2));
            EXPECT_EQ(std::tuple(t.client.Done[1].RqType, t.client.Done[1].Error != 0), std::tuple(ftpRqDoQuote, true));
        } },
    { .Name = "RefusedPortAndRefusedStoreFailTheUpload", .Error = 500, .NextWorks = false,
        .Script = [](ScriptedFtpServer& s, ScriptConnection& c) {
            RunStandardSession(s, c, [&](ScriptConnection& c, const std::string& verb, const std::string&) {
                bool firstSession = s.Connections() == 1;
                if (verb == "PORT" && firstSession)
                    c.Reply("500 PORT not understood");
                else if (verb == "STOR" && !firstSession)
                    c.Reply("553 Could not create file");
                else
                    return false;
                return true;
            });
        },
        .Check = [](FtpFault& t) {
            EXPECT_FALSE(t.Sent("STOR"));
            // QUIT succeeds, yet the request failed: the synchronous call says so.
            EXPECT_FALSE(t.client->TransmitSync());
            ASSERT_TRUE(t.client.WaitDone(2));
            EXPECT_EQ(std::tuple(t.client.Done[1].Error, t.client.Done[1].LastResponse, t.server->Commands().back()),
                std::tuple(553, "553 Could not create file", "QUIT"));
        } },
};

}

// The upload ends once with the row's failure, the row's own checks hold,
// and then the next request works, unless the row says otherwise.
TEST_P(FtpFailure, EndsTheRequestOnce)
{
    const FailCase& k = GetParam();
    Serve(k.Script, k.Size);
    client->Timeout = k.Timeout;
    k.Before(*this);
    EXPECT_FALSE(Transmit());
    ASSERT_TRUE(client.WaitDone(1));
    // A row without an error takes any but 0, one without a message any.
    const DoneRecord& d = client.Done[0];
    EXPECT_EQ(std::tuple(k.Error < 0 && d.Error != 0 ? k.Error : d.Error, k.Message.empty() ? k.Message : d.ErrorMessage),
        std::tuple(k.Error, k.Message));
    k.Check(*this);
    client->Timeout = 15;
    client->OnProgress = nullptr;
    if (k.NextWorks)
        ExpectNextRequestWorks();
}
INSTANTIATE_TEST_SUITE_P(Reply, FtpFailure, ::testing::ValuesIn(kReplyFaults), CaseName<FailCase>);

TEST_F(FtpFault, MultiLineRepliesRunTheirStepOnce)
{
    auto& server = Serve(Session(Answers({ { "USER", "331-Password wanted\r\n 331 this line is text\r\n331 Password please\r\n" },
                                     { "PASS", "230-Welcome\r\n230-Second line\r\n230 Logged in\r\n" },
                                     { "TYPE", "200-Type\r\nnot a code\r\n200 Type set to I\r\n" } }),
        "220-Welcome to the scripted server\r\n second line begins with a blank\r\n220 ready"));
    ExpectUploadWorks(server);
    // One command per step: no step ran on a first or middle line.
    auto commands = server.Commands();
    ASSERT_EQ(commands.size(), 6u);
    commands[3] = commands[3].substr(0, 5);
    EXPECT_EQ(commands, (std::vector<std::string> { "USER user", "PASS pass", "TYPE I", "PORT ", "STOR up.bin", "QUIT" }));
    // Every line is still shown.
    for (const char* line : { "<  second line begins with a blank", "< 230-Second line", "< not a code" })
        EXPECT_TRUE(client.SawDisplay(line)) << line;
}
