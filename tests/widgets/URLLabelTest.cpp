/*
 * Tests the link label against a fake browser: its font colour as the mouse enters, presses,
 * leaves and comes back, that only a press released inside opens the address (or the caption when
 * the address is empty), and that a release outside or without a press opens nothing.
 */
#include "widgets/URLLabel.h"

#include "platform/ExtCtrls.h"
#include "tests/support/MouseInput.h"
#include "tests/widgets/FakeBrowser.h"

#include <QEvent>
#include <gtest/gtest.h>

#include <tuple>

namespace {

struct URLLabelTest : ::testing::Test {
    FakeBrowser browser;
    TPanel parent { nullptr };
    TURLLabel* label = new TURLLabel(&parent);
    void SetUp() override
    {
        // The registered command is given the address; Arguments reads it back with a trailing
        // newline, as the expectations below show.
        browser.Register("%u");
        label->SetParent(&parent);
        // A move-over colour apart from the default blue and the pressed red, so each state has
        // its own colour.
        label->ColorMoveOver = clGreen;
    }
    void send(QEvent::Type type, int x = 2, int y = 2) { SendMouse(label->Widget(), type, x, y); }
};

}

TEST_F(URLLabelTest, ColourFollowsTheMouseAndAPressReleasedInsideOpensTheAddress)
{
    label->URL = "https://www.corvana.example/a page?x='1'";
    // Leaving and coming back while still pressed shows the pressed colour;
    // the release on the far edge still counts as inside.
    std::vector<TColor> shown;
    for (QEvent::Type event : { QEvent::Enter, QEvent::MouseButtonPress, QEvent::Leave, QEvent::Enter }) {
        send(event);
        shown.push_back(label->FontColor());
    }
    // (Width, Height) lies one past the last pixel, yet this release still opens the address.
    send(QEvent::MouseButtonRelease, label->Width(), label->Height());
    EXPECT_EQ(shown, (std::vector<TColor> { clGreen, clRed, clBlue, clRed }));
    EXPECT_EQ((std::tuple { browser.Arguments(), label->FontColor(), label->Pressed() }),
        std::tuple(label->URL + "\n", clGreen, false));
}

TEST_F(URLLabelTest, LooksLikeALinkFromTheStartAndWithoutAnAddressOpensItsCaption)
{
    // The defaults a new label starts with: its caption, blue when normal, red when pressed, and
    // an address already set.
    EXPECT_EQ(std::tuple(label->Caption(), label->FontColor(), label->ColorNormal, label->ColorClick, label->URL.empty()),
        std::tuple("Click me!", clBlue, clBlue, clRed, false));
    label->URL.clear();
    label->SetCaption("https://caption.example/");
    ClickAt(label->Widget(), { 2, 2 });
    EXPECT_EQ(browser.Arguments(), "https://caption.example/\n");
}

TEST_F(URLLabelTest, ReleaseOutsideOrWithoutPressOpensNothing)
{
    // Where the release is, whether a press on the label came first, and the colour after.
    const std::tuple<int, int, bool, TColor> cases[] = {
        { -1, 2, true, clBlue }, { 2, -1, true, clBlue }, { 1000, 2, true, clBlue }, { 2, 1000, true, clBlue },
        { 2, 2, false, clGreen },
    };
    // The label keeps its state from case to case; the last case is a release inside with no press
    // before it, which leaves the move-over colour and still opens nothing.
    for (const auto& [x, y, press, after] : cases) {
        if (press)
            send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease, x, y);
        EXPECT_EQ(std::tuple(label->FontColor(), label->Pressed()), std::tuple(after, false)) << x << "," << y;
    }
    EXPECT_FALSE(browser.Started());
}
