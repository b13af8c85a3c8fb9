// The whole update: search, show, download and start the installer, with
// the updater's own host name, against nginx on port 80 of a private
// network namespace where that name is 127.0.0.1.
//
// The outer test builds the namespace (unshare -mn, a hosts file of its own
// bound over /etc/hosts, loopback up, nginx) and runs this test program
// again inside it for the inner test, which drives the windows.

#include "tests/Update/NginxServer.h"
#include "tests/Update/UpdaterFixture.h"

#include <cstdlib>
#include <filesystem>

const char* const kInnerFlag = "CORVANA_UPDATE_IN_NAMESPACE";

TEST(UpdaterEndToEnd, SearchShowDownloadAndStartInAPrivateNetwork)
{
    if (std::getenv(kInnerFlag))
        GTEST_SKIP() << "inside the namespace already";
    if (!NginxServer::Available())
        GTEST_SKIP() << "nginx is not installed";
    if (!NginxServer::PrivateNetworkAllowed())
        GTEST_SKIP() << "no permission to make a private network namespace with a hosts file of its own";

    NginxServer nginx;
    nginx.Put("/Corvana/update/update.txt", kDescription);
    nginx.Put("/Corvana/update/update.exe", kInstaller);
    std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::string script = nginx.WritePrivateNetworkScript(
        "update.corvana.example", std::string(kInnerFlag) + "=1 '" + self + "' --gtest_filter='UpdaterInNamespace.*'");
    EXPECT_EQ(std::system(("unshare -mn bash '" + script + "'").c_str()), 0) << "(a wait status)";
    std::string log = ReadFileBytes(nginx.Dir() + "/access.log");
    EXPECT_NE(log.find("GET /Corvana/update/update.txt HTTP/1.0\" 200"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /Corvana/update/update.exe HTTP/1.0\" 200"), std::string::npos) << log;
}

using UpdaterInNamespace = UpdaterFixture;

TEST_F(UpdaterInNamespace, SearchShowDownloadAndStart)
{
    if (!std::getenv(kInnerFlag))
        GTEST_SKIP() << "runs inside the namespace of UpdaterEndToEnd";

    SearchThenUpdate("HTTP/1.1 200 OK");
}
