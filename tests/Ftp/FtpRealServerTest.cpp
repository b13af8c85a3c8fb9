// Uploads (one to a server that reads slowly), retrieval, listing and
// logins against real servers on 127.0.0.1. How many throttled uploads at
// once fare is measured in bench/FtpThrottledBench.cpp.

#include "tests/Ftp/FtpClientFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using std::filesystem::exists;

std::string ServerName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

// The parameter names the server: "vsftpd" or "pyftpdlib".
class RealServer : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(root.Path() + "/pub");
        server = ExternalFtpServer::Start(GetParam(), root.Path(), work.Path(), 0, readLimit);
        if (!server->Running())
            GTEST_SKIP() << server->Problem();
        client.PointAt(server->Port(), server->User(), server->Password());
        client->Timeout = 60;
    }

    // Uploads `bytes` as pub/<name> and checks what the server stored.
    void Upload(const std::string& name, const std::string& bytes)
    {
        client->LocalFileName = work.File(name + ".local");
        WriteFileBytes(client->LocalFileName, bytes);
        client->HostDirName = "pub";
        client->HostFileName = name;
        client.ExpectTransmits();
        std::string stored = ReadFileBytes(root.File("pub/" + name));
        ASSERT_EQ(stored.size(), bytes.size());
        EXPECT_TRUE(stored == bytes) << "content differs";
    }

    TempDir root { "ftp-root" };
    TempDir work { "ftp-work" };
    // Bytes a second pyftpdlib reads of an upload; 0: as fast as it can.
    int readLimit = 0;
    std::unique_ptr<ExternalFtpServer> server;
    RecordingClient client;
};

class ThrottledServer : public RealServer {
public:
    ThrottledServer() { readLimit = 100 * 1024; }
};

}

TEST_P(RealServer, UploadsArriveByteForByte)
{
    Upload("empty.bin", "");
    EXPECT_TRUE(client.SawDisplay("! 0 bytes received/sent in"));
    Upload("forty.bin", PatternBytes(40000, 7));
    EXPECT_TRUE(client.SawDisplay("! 40000 bytes received/sent in"));
    Upload("big.bin", PatternBytes(100 * 1024 * 1024, 3));
    // The session ends with QUIT; the reply reported is the transfer's.
    EXPECT_EQ(std::tuple(client->StatusCode(), client->State(), client.SessionsConnected, client.SessionsClosed),
        std::tuple(226, ftpReady, 3, 3));
}

TEST_P(RealServer, FailedFolderChangeEndsWithQuitOnly)
{
    WriteFileBytes(work.File("page.htm"), "<html></html>");
    client->LocalFileName = work.File("page.htm");
    client->HostDirName = "no-such-folder";
    client->HostFileName = "page.htm";
    EXPECT_FALSE(client->TransmitSync());
    ASSERT_TRUE(client.WaitDone(1));
    // The reply reported is CWD's, not QUIT's.
    const DoneRecord& done = client.Done[0];
    EXPECT_EQ(std::tuple(done.RqType, done.Error, done.LastResponse.substr(0, 3)), std::tuple(ftpRqTransmit, 550, "550"));
    EXPECT_EQ(std::tuple(client.SawDisplay("> TYPE"), client.SawDisplay("> STOR"), client.SawDisplay("> QUIT"),
                  exists(root.File("page.htm"))),
        std::tuple(false, false, true, false));
}

TEST_P(RealServer, RetrievesResumesAndLists)
{
    std::string bytes = PatternBytes(300000, 9);
    WriteFileBytes(root.File("pub/data.bin"), bytes);
    client->HostDirName = "pub";
    client->HostFileName = "data.bin";
    client->LocalFileName = work.File("copy.bin");
    client->ReceiveFile();
    ASSERT_TRUE(client->WaitUntilReady()) << client->ErrorMessage();
    ASSERT_TRUE(client.WaitDone(1));
    EXPECT_EQ(std::tuple(client.Done[0].RqType, ReadFileBytes(work.File("copy.bin")) == bytes,
                  client.SawDisplay("! 300000 bytes received/sent in")),
        std::tuple(ftpRqReceiveFile, true, true));

    // A partial copy is completed from where it stops.
    WriteFileBytes(work.File("copy.bin"), bytes.substr(0, 100000));
    std::int64_t firstCount = -1;
    client->OnProgress = [&](TObject*, std::int64_t count, bool&) { firstCount = firstCount < 0 ? count : firstCount; };
    client->RestartGet();
    ASSERT_TRUE(client->WaitUntilReady()) << client->ErrorMessage();
    EXPECT_GE(firstCount, 100000);
    EXPECT_EQ(std::tuple(client.SawDisplay("> REST 100000"), ReadFileBytes(work.File("copy.bin")) == bytes),
        std::tuple(true, true));
    client->OnProgress = nullptr;

    client->DisplayFlag = true;
    client->HostFileName = "";
    client->LocalFileName = work.File("list.txt");
    client->Directory();
    ASSERT_TRUE(client->WaitUntilReady()) << client->ErrorMessage();
    EXPECT_NE(ReadFileBytes(work.File("list.txt")).find("data.bin"), std::string::npos);
    EXPECT_TRUE(client.SawDisplay("> LIST"));
    EXPECT_TRUE(std::any_of(client.Log.begin(), client.Log.end(),
        [](const std::string& line) { return line.rfind("! Data: ", 0) == 0 && line.find("data.bin") != std::string::npos; }));
}

// The server holds the file long after the client has sent it: the wait
// goes on while it reads, well past the client's own Timeout.
TEST_P(ThrottledServer, AnUploadToAServerReading100KBsEndsWellAndTheServerHoldsItWhole)
{
    client->Timeout = 2;
    Upload("up.bin", PatternBytes(600 << 10, 5));
}

// Only pyftpdlib asks for a password.
using RealServerLogin = RealServer;

TEST_P(RealServerLogin, WrongPasswordIsRefusedAndPasswordIsAskedFor)
{
    client->PassWord = "wrong";
    client->HostFileName = "x";
    EXPECT_FALSE(client->MkDirSync());
    ASSERT_TRUE(client.WaitDone(1));
    EXPECT_EQ(std::tuple(client.Done[0].Error, client.SawDisplay("> PASS wrong"), client.SawDisplay("> MKD")),
        std::tuple(530, true, false));

    // The server asks for a password (331), and none is given.
    client->PassWord = "";
    EXPECT_FALSE(client->MkDirSync());
    ASSERT_TRUE(client.WaitDone(2));
    EXPECT_NE(client.Done[1].Error, 0);
    EXPECT_EQ(client.Exceptions, std::vector<std::string> { "Password emtpy" });
    EXPECT_EQ(std::tuple(client.Done[1].ErrorMessage, client->State()), std::tuple("Password emtpy", ftpReady));

    // And the next requests work; what is not there is not deleted.
    client->PassWord = "secret";
    EXPECT_TRUE(client->MkDirSync()) << client->ErrorMessage();
    EXPECT_TRUE(std::filesystem::is_directory(root.File("x")));
    WriteFileBytes(root.File("old.htm"), "old");
    client->HostFileName = "old.htm";
    EXPECT_TRUE(client->DeleteSync()) << client->ErrorMessage();
    EXPECT_FALSE(client->DeleteSync()) << "deleted twice";
}

INSTANTIATE_TEST_SUITE_P(Servers, RealServer, ::testing::Values("vsftpd", "pyftpdlib"), ServerName);
INSTANTIATE_TEST_SUITE_P(Servers, RealServerLogin, ::testing::Values("pyftpdlib"), ServerName);
INSTANTIATE_TEST_SUITE_P(Servers, ThrottledServer, ::testing::Values("pyftpdlib"), ServerName);
