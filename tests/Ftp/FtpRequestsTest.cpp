// Requests other than the window's: low-level steps on a logged-in
// session, aborts at each stage, and the idle connection.

#include "tests/Ftp/FtpFaultFixture.h"

using FtpRequests = FtpFault;

TEST_F(FtpRequests, LowLevelStepsOnALoggedInSession)
{
    // The PWD reply doubles the quotes inside the directory name, and the SIZE value is above 32
    // bits.
    Serve(Session(Answers({ { "USER", "230 No password needed\r\n" }, { "PWD", "257 \"/home/\"\"q\"\"\" is current\r\n" },
        { "SIZE", "213 6442450944\r\n" } })));
    client->Login();
    ASSERT_TRUE(client.WaitDone(1));
    // USER answered 230: no PASS.
    EXPECT_EQ(std::tuple(client.Done[0].RqType, client.Done[0].Error, client.SawDisplay("> PASS"), client->State()),
        std::tuple(ftpRqLogin, 0, false, ftpReady));

    client->Pwd();
    ASSERT_TRUE(client.WaitDone(2));
    // The doubled quotes are undone: "/home/""q""" becomes /home/"q".
    EXPECT_EQ(std::tuple(client.Done[1].RqType, client->DirResult()), std::tuple(ftpRqPwd, "/home/\"q\""));

    client->HostFileName = "big.iso";
    client->Size();
    ASSERT_TRUE(client.WaitDone(3));
    // 6442450944 is 6 GiB, above 2^32, so the result needs 64 bits.
    EXPECT_EQ(std::tuple(client.Done[2].RqType, client->SizeResult()), std::tuple(ftpRqSize, 6442450944LL));

    // Refused while connected; Open needs a closed session.
    EXPECT_THROW(client->Open(), FtpException);
    EXPECT_THROW(client->Transmit(), FtpException);
    // Both refusals raise before any request starts, so no fourth Done is reported.
    EXPECT_EQ(client.Done.size(), 3u);

    client->Quit();
    ASSERT_TRUE(client.WaitDone(4));
    // Quit closes the session, and that close is counted once.
    EXPECT_EQ(std::tuple(client.Done[3].RqType, client.Done[3].Error, client.SessionsClosed), std::tuple(ftpRqQuit, 0, 1));

    // A step on no connection ends its request with an error, then raises.
    EXPECT_THROW(client->Pwd(), FtpException);
    ASSERT_TRUE(client.WaitDone(5));
    EXPECT_EQ(std::tuple(client.Done[4].Error != 0, client->State()), std::tuple(true, ftpReady));
}

TEST_F(FtpRequests, ServerClosingAnIdleSessionLeavesTheClientReady)
{
    // Takes over only at PASS: it answers 230, waits up to 300 ms for any command, then sends 421
    // and closes, as a server dropping an idle session.
    Serve(Session([](ScriptConnection& c, const std::string& verb, const std::string&) {
        if (verb != "PASS")
            return false;
        c.Reply("230 Logged in");
        std::string line;
        c.ReadCommand(line, 300);
        c.Reply("421 Idle too long");
        c.Close();
        return true;
    }));
    client->Login();
    ASSERT_TRUE(client.WaitDone(1));
    EXPECT_EQ(client.Done[0].Error, 0);
    // A close by the server ends no request, so Done stays at one.
    ASSERT_TRUE(RunUntil([&] { return client.SessionsClosed == 1; }));
    EXPECT_EQ(std::tuple(client->State(), client.Done.size()), std::tuple(ftpReady, 1u));
    // The next Login connects again on its own.
    client->Login();
    ASSERT_TRUE(client.WaitDone(2));
    EXPECT_EQ(client.Done[1].Error, 0);
}

TEST_F(FtpRequests, EmptyUserNameEndsTheRequestAndReachesTheApplication)
{
    Serve(Session());
    client->UserName = "";
    client->Login();
    ASSERT_TRUE(client.WaitDone(1));
    EXPECT_EQ(std::tuple(client.Done[0].Error != 0, client.Exceptions, client->State()),
        std::tuple(true, std::vector<std::string> { "UserName emtpy" }, ftpReady));
    // The connection was already made before the empty name ended the request.
    ASSERT_TRUE(RunUntil([&] { return server->Connections() == 1; }));
}

TEST_F(FtpRequests, AbortAtEachStageEndsTheRequestOnce)
{
    // The server never answers, so each request stays at whatever stage it reached.
    Serve([](auto&, ScriptConnection& c) { Silence(c); });
    client->HostFileName = "d";

    // While the name is looked up.
    client->HostName = "localhost";
    client->MkDir();
    client->AbortRequest();
    EXPECT_EQ(client->State(), ftpReady);
    ASSERT_TRUE(client.WaitDone(1));
    EXPECT_EQ(std::tuple(client.Done[0].Error, client.Done[0].ErrorMessage), std::tuple(426, "426 Operation aborted."));

    // While the greeting is awaited.
    client->HostName = "127.0.0.1";
    client->MkDir();
    ASSERT_TRUE(RunUntil([&] { return server->Connections() == 1; }));
    client->AbortRequest();
    ASSERT_TRUE(client.WaitDone(2));
    EXPECT_EQ(std::tuple(client.Done[1].Error, client->State()), std::tuple(426, ftpReady));
    // Waiting shows no late second Done for the aborted request.
    RunFor(100);
    EXPECT_EQ(client.Done.size(), 2u);

    // Aborting with nothing running changes nothing.
    client->AbortRequest();
    RunFor(50);
    EXPECT_EQ(client.Done.size(), 2u);
}
