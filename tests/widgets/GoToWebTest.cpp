/*
 * Checks that TGoToWeb hands its address to whichever browser the desktop's registrations point
 * to, using a fake browser that records the arguments it is started with. Each case builds a fresh
 * FakeBrowser sandbox, registers fake.desktop in one place, calls OpenUrl and compares the
 * recorded arguments, each ended by a newline, with the expected ones. The address holds quotes,
 * spaces and a command substitution, and the test requires that no file named pwned appears, so
 * the address must reach the browser as one argument with no shell between.
 */
#include "widgets/GoToWeb.h"

#include "tests/widgets/FakeBrowser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

namespace {

// How the desktop registers the browser, and whatever else a case sets on the component.
using Registration = std::function<void(FakeBrowser&, TGoToWeb&)>;

}

TEST(GoToWeb, TheAddressGoesToTheBrowserAsOneArgumentWhereverTheDesktopRegistersIt)
{
    // What is tried; the arguments fake.desktop registers, if it is there; how the browser is registered; the arguments
    // it is started with, %s for the address.
    const Registration asDefault = [](FakeBrowser& b, auto&) { b.xdg.SetDefault(b.xdg.Config(), "text/html", "fake.desktop;"); };
    // A 2004-character switch which, with the 1500-character address below, shows that a long
    // command line reaches the browser whole.
    const std::string longSwitch = "--x=" + std::string(2000, 'y');
    const std::tuple<const char*, std::string, Registration, std::string> cases[] = {
        { "the default for HTML pages", "%u", asDefault, "%s\n" },
        { "registered switches keep their case and come first", "--New-Window \"--Profile=Two Words\" %U", asDefault,
            "--New-Window\n--Profile=Two Words\n%s\n" },
        { "long commands are not cut", longSwitch + " %u", [&](FakeBrowser& b, TGoToWeb& web) {
              asDefault(b, web);
              // registerIt runs after the shell-hostile address is set, so this replaces it, and
              // the expected text then gets this address for %s.
              web.Url = std::string(1500, 'u');
          }, longSwitch + "\n%s\n" },
        { "default in the data folders' list", "%u", [](FakeBrowser& b, TGoToWeb&) {
              WriteFileBytes(b.xdg.SystemData() + "/applications/mimeapps.list",
                  "[Default Applications]\ntext/html=fake.desktop\n");
          }, "%s\n" },
        { "added association only", "--added %u", [](FakeBrowser& b, TGoToWeb&) {
              WriteFileBytes(b.xdg.Config() + "/mimeapps.list", "[Added Associations]\ntext/html=gone.desktop;fake.desktop;\n");
          }, "--added\n%s\n" },
        { "mimeinfo.cache only, a removed association skipped", "--cache %u", [](FakeBrowser& b, TGoToWeb&) {
              // removed.desktop is a real application but is listed under Removed Associations, so
              // the cache's first entry must be passed over; the --cache switch in the result
              // proves fake.desktop ran.
              b.xdg.AddApplication("removed.desktop", "\"" + b.program + "\" --removed %u");
              WriteFileBytes(b.xdg.Config() + "/mimeapps.list",
                  "[Added Associations]\ntext/html=removed.desktop;\n[Removed Associations]\ntext/html=removed.desktop;\n");
              WriteFileBytes(b.xdg.SystemData() + "/applications/mimeinfo.cache",
                  "[MIME Cache]\ntext/html=removed.desktop;fake.desktop;\n");
          }, "--cache\n%s\n" },
        { "the http scheme handler", "--scheme %u",
            [](FakeBrowser& b, TGoToWeb&) { b.xdg.SetDefault(b.xdg.Config(), "x-scheme-handler/http", "fake.desktop"); },
            "--scheme\n%s\n" },
        { "$BROWSER with %s", "", [](FakeBrowser& b, TGoToWeb&) {
              ::setenv("BROWSER", ("\"" + b.program + "\" --env=%s:other").c_str(), 1);
          }, "--env=%s\n" },
        { "$BROWSER without %s", "",
            [](FakeBrowser& b, TGoToWeb&) { ::setenv("BROWSER", ("\"" + b.program + "\" -x").c_str(), 1); }, "-x\n%s\n" },
        { "xdg-open on the path", "", [](FakeBrowser& b, TGoToWeb&) {
              std::filesystem::create_directories(b.xdg.File("bin"));
              std::filesystem::copy_file(b.program, b.xdg.File("bin/xdg-open"));
              ::setenv("PATH", (b.xdg.File("bin") + ":/usr/bin:/bin").c_str(), 1);
          }, "%s\n" },
    };
    for (const auto& [where, exec, registerIt, arguments] : cases) {
        SCOPED_TRACE(where);
        // A new sandbox for each case keeps one case's registrations and files out of the next.
        FakeBrowser fresh;
        TGoToWeb web(nullptr);
        // No shell sees the address.
        web.Url = "/home/me/My Site/page \"one\"; $(touch " + fresh.xdg.File("pwned") + ") 'x'.htm";
        // With an empty exec no fake.desktop is registered, and the case relies on $BROWSER or
        // xdg-open instead.
        if (!exec.empty())
            fresh.xdg.AddApplication("fake.desktop", "\"" + fresh.program + "\" " + exec);
        registerIt(fresh, web);
        EXPECT_TRUE(web.OpenUrl());
        std::string expected = arguments;
        // Only the first %s is replaced: "--env=%s\n" becomes "--env=" + Url + "\n", and the
        // ":other" that followed %s in $BROWSER never reaches the browser.
        EXPECT_EQ(std::tuple(fresh.Arguments(), FileExistsNow(fresh.xdg.File("pwned"))),
            std::tuple(expected.replace(expected.find("%s"), 2, web.Url), false));
    }
}

TEST(GoToWeb, SendMailPrefixesMailto)
{
    FakeBrowser browser;
    browser.Register();
    TGoToWeb web(nullptr);
    EXPECT_EQ(web.BrowserState, gwMaximized);
    web.EMail = "Jane Doe <jane@example.org>";
    EXPECT_TRUE(web.SendMail());
    // The address gets only the mailto: prefix, with its spaces and angle brackets passed
    // unchanged as one argument.
    EXPECT_EQ(browser.Arguments(), "mailto:Jane Doe <jane@example.org>\n");
}

TEST(GoToWeb, NoBrowserOrOneThatCannotStartGivesFalse)
{
    FakeBrowser browser;
    TGoToWeb web(nullptr);
    XdgSandbox& xdg = browser.xdg;  // with no browser registered
    ::setenv("PATH", xdg.File("empty").c_str(), 1);  // no xdg-open either
    EXPECT_EQ((std::tuple { web.OpenUrl(), web.SendMail() }), std::tuple(false, false));
    // The registration is found, but its program does not exist, so starting it fails and OpenUrl
    // gives false.
    xdg.AddApplication("gone.desktop", xdg.File("no-such-browser") + " %u");
    xdg.SetDefault(xdg.Config(), "text/html", "gone.desktop");
    EXPECT_FALSE(web.OpenUrl());
}
