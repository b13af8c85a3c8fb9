// Requests refused before anything goes out, or while another runs: they
// raise, leave the client ready, and the next request works.

#include "tests/Ftp/FtpFaultFixture.h"
#include "tests/support/ThrownMessage.h"

#include <utility>

// Each refusal ends its request once with an error, and not even a
// connection is made; a synchronous call turns a refusal into false.
TEST_F(FtpFault, RefusedArgumentsRaiseBeforeAnythingIsSent)
{
    // The field, the request, what it raises, and whether the socket raises it.
    struct Refusal {
        std::string TCustomFtpCli::*Field;
        std::string Value;
        void (TCustomFtpCli::*Start)();
        std::string Message;
        bool BySocket = false;
    };
    const Refusal refusals[] {
        { &TCustomFtpCli::UserName, "user\r\nDELE x", &TCustomFtpCli::Transmit, "Invalid character in UserName" },
        { &TCustomFtpCli::PassWord, std::string("pa\0ss", 5), &TCustomFtpCli::Transmit, "Invalid character in PassWord" },
        { &TCustomFtpCli::HostDirName, "dir\nDELE x", &TCustomFtpCli::Transmit, "Invalid character in HostDirName" },
        { &TCustomFtpCli::HostFileName, "up.bin\rDELE x", &TCustomFtpCli::Transmit, "Invalid character in HostFileName" },
        { &TCustomFtpCli::LocalFileName, "NOOP\r\nDELE x", &TCustomFtpCli::DoQuote, "Invalid character in LocalFileName" },
        { &TCustomFtpCli::HostName, "", &TCustomFtpCli::Transmit, "DNS lookup: invalid host name.", true },
    };
    auto& server = Serve(Session());
    TFtpClient& ftp = *client.Client;
    for (const Refusal& k : refusals) {
        std::string saved = std::exchange(ftp.*k.Field, k.Value);
        auto start = [&] { (ftp.*k.Start)(); };
        EXPECT_EQ(k.BySocket ? ThrownMessage<ESocketException>(start) : ThrownMessage<FtpException>(start), k.Message);
        EXPECT_EQ(ftp.State(), ftpReady) << k.Message;
        ASSERT_TRUE(client.WaitDone(client.Done.size() + 1)) << k.Message;
        EXPECT_NE(client.Done.back().Error, 0) << k.Message;
        ftp.*k.Field = saved;
    }
    ftp.HostName = "";
    EXPECT_FALSE(ftp.TransmitSync());
    ASSERT_TRUE(client.WaitDone(std::size(refusals) + 1));
    ftp.HostName = "127.0.0.1";
    RunFor(200);
    EXPECT_EQ(server.Connections(), 0);
    ExpectNextRequestWorks();
}

TEST_F(FtpFault, SecondRequestWhileOneRunsIsRefusedAndTheFirstGoesOn)
{
    auto& server = Serve(Session());
    client->Transmit();
    EXPECT_EQ(ThrownMessage<FtpException>([&] { client->MkDir(); }), "FTP component not ready");
    EXPECT_TRUE(client->WaitUntilReady());
    ASSERT_TRUE(client.WaitDone(1));
    EXPECT_EQ(std::tuple(client.Done.size(), client.Done[0].Error, server.Received("up.bin") == content),
        std::tuple(1u, 0, true));
}

TEST_F(FtpFault, RefusedConnectionIsReportedAsItsSocketError)
{
    Serve(Session());
    // Nobody listens there any more.
    server.reset();
    client->HostFileName = "d";
    EXPECT_FALSE(client->MkDirSync());
    ASSERT_TRUE(client.WaitDone(1));
    EXPECT_EQ(std::tuple(client.Done[0].Error, client->LastResponse()),
        std::tuple(10061, "500 Connection refused (Winsock error #10061)"));
}

TEST(FtpClientSettings, PortAbove65535IsRefused)
{
    TFtpClient client(nullptr);
    EXPECT_NE(ThrownMessage([&] { client.SetPort("70000"); }).find("Cannot convert port '70000'"), std::string::npos);
    EXPECT_EQ(client.Port(), "ftp");
    client.SetPort("65535");
    EXPECT_EQ(std::tuple(client.Port(), client.State(), client.Binary(), client.Timeout),
        std::tuple("65535", ftpReady, true, 15));
}
