#pragma once
// The updater's two windows, made fresh for each test, working in a
// temporary folder of their own; the information window is closed by a
// stand-in user who keeps the text it showed. A test may point them at a
// scripted update server; the user's whole update is one road, taken
// against that server and against nginx in a private network.

#include "tests/Update/HttpTestSupport.h"

#include "Update/Unit1.h"
#include "Update/Unit2.h"
#include "platform/Application.h"
#include "platform/Memo.h"
#include "platform/Strings.h"
#include "tests/support/MouseInput.h"
#include "tests/support/TempDir.h"

#include <QAbstractScrollArea>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

// An installer that leaves a marker in the folder it runs in.
inline const std::string kInstaller = "#!/bin/sh\necho installed > installer-ran\n";
inline const std::string kDescription = "Corvana 2.1 is out.\r\nClick Update to install it.\r\n";

class UpdaterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::chdir(m_dir.Path().c_str()), 0);
        Form1 = new TForm1(Application);
        Form2 = new TForm2(Application);
        // Shown, so that its buttons take real clicks.
        Form1->Show();
        TForm::ModalResponder = [this](TForm* form) {
            if (form != Form2)
                return;
            ++InformationShown;
            ShownText = Form2->RichEdit1->Text();
            // A press on the text closes it, as the user does.
            SendMouse(static_cast<QAbstractScrollArea*>(Form2->RichEdit1->Widget())->viewport(), QEvent::MouseButtonPress, 5, 5);
        };
    }

    void TearDown() override
    {
        TForm::ModalResponder = nullptr;
        delete std::exchange(Form2, nullptr);
        delete std::exchange(Form1, nullptr);
        ASSERT_EQ(::chdir(m_oldDir.c_str()), 0);
    }

    // Starts a scripted update server and points both address fields at it.
    void Serve(ScriptedServer::Handler handler)
    {
        server = std::make_unique<ScriptedServer>(std::move(handler));
        Form1->Edit1->SetText(server->Url("/Corvana/update/update.txt"));
        Form1->Edit5->SetText(server->Url("/Corvana/update/update.exe"));
    }

    std::string File(const std::string& name) const { return m_dir.File(name); }
    bool Executable(const std::string& name) const
    {
        namespace fs = std::filesystem;
        return (fs::status(File(name)).permissions() & fs::perms::owner_exec) != fs::perms::none;
    }
    // The files in the folder, by name.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
            out.push_back(entry.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

    // The one status label that shows, or "" when none does.
    static std::string Status()
    {
        std::string shown;
        for (TLabel* label : { Form1->Label1, Form1->Label3, Form1->Label5, Form1->Label6, Form1->Label7, Form1->Label8 })
            if (label->Visible())
                shown += (shown.empty() ? "" : " | ") + label->Caption();
        return shown;
    }

    static std::vector<std::string> Log() { return SplitLines(Form1->Memo1->Lines().Text()); }

    // The user's whole update: Start shows the description and offers
    // Update, which downloads the installer and starts it; the log has each
    // request and the header lines of every answer so far (`statusLine`:
    // the server's).
    void SearchThenUpdate(const std::string& statusLine)
    {
        ClickOn(Form1->Button1);
        EXPECT_EQ(std::tuple(InformationShown, ShownText), std::tuple(1, "Corvana 2.1 is out.\nClick Update to install it.\n"));
        EXPECT_EQ(std::tuple(Status(), Form1->Button1->Caption(), Form1->Button3->Visible(), ReadFileBytes(File("update.txt"))),
            std::tuple("Done...", "Start", true, kDescription));
        EXPECT_EQ(Missing(Log(), { "cmd> GET /Corvana/update/update.txt HTTP/1.0", "text/plain => update.txt",
                      "StatusCode = 200", "hdr>" + statusLine, "RequestDone Error = 0" }), "");

        ClickOn(Form1->Button3);
        EXPECT_EQ(std::tuple(Status(), Form1->Button3->Caption(), ReadFileBytes(File("update.exe")), Executable("update.exe")),
            std::tuple("Done...", "Update", kInstaller, true));
        EXPECT_TRUE(RunUntil([&] { return std::filesystem::exists(File("installer-ran")); }));
        EXPECT_EQ(Entries(), (std::vector<std::string> { "installer-ran", "update.exe", "update.txt" }));
        std::vector<std::string> log = Log();
        EXPECT_EQ(std::count(log.rbegin(), std::find(log.rbegin(), log.rend(), "StatusCode = 200"), "hdr>" + statusLine), 2)
            << "the second answer's log has the header lines of both";
    }

    std::unique_ptr<ScriptedServer> server;
    int InformationShown = 0;
    std::string ShownText;

private:
    std::string m_oldDir = std::filesystem::current_path();
    TempDir m_dir { "updater" };
};
