// The updater's window against a scripted update server on loopback.

#include "tests/Update/UpdaterFixture.h"

#include "platform/Timer.h"
#include "platform/TrackBar.h"
#include "platform/RichEdit.h"

#include <QPlainTextEdit>
#include <QScrollBar>

// The update server's answer to a GET, by the file its first line asks for.
static bool UpdateServer(int fd, const std::string& request, int)
{
    // Only the request line is searched, so a header that happens to name a file cannot pick the
    // answer; with no "\r\n" at all, find gives npos and the whole request is searched.
    std::string target = request.substr(0, request.find("\r\n"));
    if (target.find("update.txt") != std::string::npos)
        return SendAll(fd, Ok("text/plain", kDescription));
    if (target.find("update.exe") != std::string::npos)
        return SendAll(fd, Ok("application/octet-stream", kInstaller));
    // Any other target gets a 404 with an HTML body, which the updater must treat as a failure.
    return SendAll(fd, "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\n<html>missing</html>");
}

// An installer that must never run.
const std::string kBadInstaller = "#!/bin/sh\necho bad > installer-ran\n";

using Updater = UpdaterFixture;

// No server is started: these are the values the window opens with, port "80" included.
TEST_F(Updater, StartsIdleWithTheUpdateHostAndNoUpdateButton)
{
    EXPECT_EQ(std::tuple(Form1->Caption(), Form1->ClientWidth(), Form1->ClientHeight(), Form2->Caption()),
        std::tuple("Update Corvana", 263, 86, "Update Information"));
    EXPECT_EQ(std::tuple(Status(), Form1->Button1->Caption(), Form1->Button3->Visible()),
        std::tuple("Click the Start button to search for updates", "Start", false));
    EXPECT_EQ(std::tuple(Form1->Edit1->Text(), Form1->Edit5->Text(), Form1->Edit3->Text()),
        std::tuple("http://update.corvana.example/Corvana/update/update.txt",
            "http://update.corvana.example/Corvana/update/update.exe", "80"));
}

// The status line passed is the one the log must show for each of the two answers.
TEST_F(Updater, SearchShowsTheDescriptionThenUpdateStartsTheInstaller)
{
    Serve(UpdateServer);
    SearchThenUpdate("HTTP/1.0 200 OK");
}

// Stop aborts the request: it fails once, and the next one starts afresh.
TEST_F(Updater, StopDuringASearchFailsAndTheNextStartWorks)
{
    // The first search gets no answer; the next one gets the description.
    Serve(InTurn({ { kAwaitHangUp }, Ok("text/plain", kDescription) }));
    // The handler runs at every state change of the client; it acts only while the client waits
    // for the header of a running search, which "Stop" on the button marks.
    Form1->HttpCli1->OnStateChange = [](TObject*) {
        if (Form1->HttpCli1->State() == HttpClientState::WaitingHeader && Form1->Button1->Caption() == "Stop") {
            EXPECT_EQ(Status(), "Searching for updates. Please wait...");
            EXPECT_TRUE(Form1->Timer1->Enabled());
            // The Stop click is posted, so it arrives from the event loop after this callback
            // returns rather than inside the client's own notification.
            PostCall([] { ClickOn(Form1->Button1); });
        }
    };
    ClickOn(Form1->Button1);
    // The bar is back at 0 and the information never showed; RequestError 3 is the value the log
    // records as "RequestDone Error = 3".
    EXPECT_EQ(std::tuple(Status(), Form1->Button1->Caption(), Form1->TrackBar1->Position(), InformationShown,
                  Form1->HttpCli1->RequestError),
        std::tuple("Receiving failed...", "Start", 0, 0, 3));
    EXPECT_EQ(Missing(Log(), { "RequestDone Error = 3", "GET Failed !", "ReasonPhrase = Connection aborted on request" }), "");

    // With the handler gone, the second Start runs to the end and gets the second scripted answer
    // of InTurn.
    Form1->HttpCli1->OnStateChange = nullptr;
    ClickOn(Form1->Button1);
    std::vector<std::string> log = Log();
    // The failure is logged just once, and RequestError is back at 0, so nothing of the aborted
    // request carries into the next.
    EXPECT_EQ(std::tuple(InformationShown, Status(), Form1->HttpCli1->RequestError, std::count(log.begin(), log.end(),
                  "RequestDone Error = 3")), std::tuple(1, "Done...", 0, 1));
}

TEST_F(Updater, AFailedSearchIsLoggedWithItsReason)
{
    Serve(Answer("HTTP/1.0 404 Not Found\r\n\r\n"));
    ClickOn(Form1->Button1);
    // The failure log lines up its fields with extra spaces ("StatusCode   ="), unlike the
    // "StatusCode = 200" of a success, so they are matched as written.
    EXPECT_EQ(std::tuple(Status(), Form1->Button3->Visible(),
                  Missing(Log(), { "GET Failed !", "StatusCode   = 404", "ReasonPhrase = Not Found" })),
        std::tuple("Receiving failed...", false, ""));
}

TEST_F(Updater, TheBusyBarSweepsUpAndDown)
{
    std::vector<int> positions;
    // The timer's handler is called directly, one tick per call, without waiting for the timer.
    for (int i = 0; i < 102; ++i) {
        Form1->Timer1Timer(Form1->Timer1);
        positions.push_back(Form1->TrackBar1->Position());
    }
    // The bar climbs one step a tick from 0 to 50, reaching it on the fiftieth tick, then falls
    // back to 0 on the hundredth and starts climbing again: 1, 50, 49, 0, 1.
    EXPECT_EQ(std::tuple(positions[0], positions[49], positions[50], positions[99], positions[100]), std::tuple(1, 50, 49, 0, 1));
    EXPECT_EQ(std::tuple(Form1->Label2->Caption(), Form1->Label2->Visible()), std::tuple("Orvelins", false));
}

TEST_F(Updater, ADateThatDoesNotConvertStopsBeforeTheRequest)
{
    Serve(UpdateServer);
    Form1->Edit4->SetText("not a date");
    // Called directly so that the EConvertError reaches the test; the date is converted before any
    // connection, so the server sees none.
    EXPECT_THROW(Form1->Button1Click(Form1->Button1), EConvertError);
    EXPECT_EQ(server->Connections(), 0);

    Form1->Edit4->SetText("2026-12-06 10:05:00");
    // The throw left the window as a running search, with "Stop" on the button: one click resets
    // it, the next starts the search.
    ClickOn(Form1->Button1);  // the Stop of the broken start
    ClickOn(Form1->Button1);
    // The first request the server got carries the time from Edit4 unchanged, written as an HTTP
    // date in GMT.
    EXPECT_NE(server->Requests().at(0).find("If-Modified-Since: Sun, 06 Dec 2026 10:05:00 GMT\r\n"), std::string::npos);
}

TEST_F(Updater, StopDuringTheDownloadLeavesNoFileBehind)
{
    // 100000 bytes are announced but only the bad installer's 35 are sent, so the body is still
    // arriving when Stop is pressed.
    Serve(Answer({ Bytes("HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n" + kBadInstaller), kAwaitHangUp }));
    Form1->HttpCli1->OnStateChange = [](TObject*) {
        if (Form1->HttpCli1->State() == HttpClientState::ReceivingBody)
            PostCall([] { ClickOn(Form1->Button3); });
    };
    // No search ran, so the Update button is shown by hand.
    Form1->Button3->Show();
    ClickOn(Form1->Button3);
    EXPECT_EQ(std::tuple(Status(), Form1->Button3->Caption(), Form1->Button1->Caption()),
        std::tuple("Receiving failed...", "Update", "Start"));
    // The folder stays empty: the part of the installer received is not kept and nothing ran.
    EXPECT_EQ(Entries(), std::vector<std::string> {}) << "no download, no installer run";
}

TEST_F(Updater, TheInformationWrapsALongDescriptionAtWords)
{
    std::string line;
    // 60 times "update " gives one line of 420 characters with no line break in it.
    for (int i = 0; i < 60; ++i)
        line += "update ";
    Form2->RichEdit1->SetText(line);
    Form2->Show();
    RunFor(50);
    auto* editor = Form2->RichEdit1->Editor();
    EXPECT_EQ(editor->horizontalScrollBar()->maximum(), 0) << "no scrolling sideways";
    EXPECT_GT(editor->document()->lineCount(), 1) << "the one line of text shows on several";
    Form2->Hide();
}

// An answer to Update that is no whole installer, and lines the log has of
// it; the page the answer is kept as, if any.
struct FailedUpdate {
    const char* Name;
    std::string Answer;
    std::vector<std::string> Logged;
    // Empty where the answer leaves no page in the folder.
    std::string Page = "";
};
// Lets GoogleTest print a row by its name instead of its bytes.
void PrintTo(const FailedUpdate& row, std::ostream* os) { *os << row.Name; }

// Each answer is sent as it stands; the bad installer is 35 bytes long, which gives the "35 of
// 5000" of the broken download and is more than the 10 bytes announced in the last row.
const FailedUpdate kFailedUpdates[] = {
    { "ABrokenInstallerDownload", "HTTP/1.0 200 OK\r\nContent-Length: 5000\r\n\r\n" + kBadInstaller,
        { "ReasonPhrase = connection closed before the end of the document (35 of 5000 bytes)" } },
    { "AnInstallerAnsweredAsAPage", "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<html>Please log in</html>",
        { "text/html => update.htm", "Not an installer: text/html => update.htm" }, "<html>Please log in</html>" },
    { "AnEmptyInstaller", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", { "No installer in the answer: 200 OK" } },
    { "NotModified", "HTTP/1.0 304 Not Modified\r\n\r\n", { "No installer in the answer: 304 Not Modified" } },
    { "NoBodyAtAll", "HTTP/1.0 200 OK\r\n\r\n", { "No installer in the answer: 200 OK" } },
    { "AChunkedInstaller", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n20\r\n" + kBadInstaller + "\r\n0\r\n\r\n",
        { "ReasonPhrase = the server sent the document in a transfer coding this client does not read: chunked" } },
    { "AnInstallerLongerThanAnnounced", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\n" + kBadInstaller,
        { "ReasonPhrase = the document is longer than its Content-Length (10 bytes)" } },
};

class UpdateThatFails : public Updater, public ::testing::WithParamInterface<FailedUpdate> {};

TEST_P(UpdateThatFails, NeverReplacesOrStartsTheInstaller)
{
    const FailedUpdate& row = GetParam();
    Serve(Answer(row.Answer));
    // An installer of an earlier update is still in the folder.
    const std::string old = "#!/bin/sh\necho old > installer-ran\n";
    // The earlier installer is made executable, so a run of it would leave the marker just as the
    // new one would.
    WriteFileBytes(File("update.exe"), old);
    ::chmod(File("update.exe").c_str(), 0755);
    Form1->Button3->Show();
    ClickOn(Form1->Button3);
    EXPECT_EQ(std::tuple(Status(), Form1->Button1->Caption(), Form1->Button3->Caption(), Missing(Log(), row.Logged)),
        std::tuple("Receiving failed...", "Start", "Stop", "")) << Form1->Memo1->Lines().Text();
    // A while later, nothing ran and only the old installer and the page are in the folder.
    RunFor(200);
    using Names = std::vector<std::string>;
    // Only the page row keeps its answer, as update.htm beside the old installer.
    Names left = row.Page.empty() ? Names { "update.exe" } : Names { "update.exe", "update.htm" };
    EXPECT_EQ(std::tuple(Entries(), ReadFileBytes(File("update.exe")), ReadFileBytes(File("update.htm"))),
        std::tuple(left, old, row.Page));
    // The Stop that is left on the button only resets the window.
    ClickOn(Form1->Button3);
    // An empty status: no status label shows once the window is reset.
    EXPECT_EQ(std::tuple(Form1->Button3->Caption(), Status()), std::tuple("Update", ""));
}
INSTANTIATE_TEST_SUITE_P(Updater, UpdateThatFails, ::testing::ValuesIn(kFailedUpdates),
    [](const auto& info) { return std::string(info.param.Name); });
