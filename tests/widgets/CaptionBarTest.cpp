// The caption bar on a real form: its painting, its mouse through the
// window's own events, its window menu, and its life with the form.

#include "widgets/marsCap.h"

#include "platform/ExtCtrls.h"
#include "platform/Form.h"
#include "platform/Menus.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/ThrownMessage.h"
#include "tests/widgets/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct CaptionBar : ::testing::Test {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TMarsCaption* caption = new TMarsCaption(form.get());
    int closeQueries = 0;

    CaptionBar()
    {
        form->SetCaption("Page");
        form->SetBounds(10, 10, 640, 480);
        form->OnCloseQuery = [this](TObject*, bool& can) {
            ++closeQueries;
            can = false;
        };
        caption->SetActiveBeginColor(clBlack);
        caption->SetActiveEndColor(0xA00000);
        caption->SetActiveFontColor(clWhite);
        caption->SetInactiveBeginColor(clGray);
        caption->SetInactiveEndColor(clSilver);
        caption->SetInactiveFontColor(clSilver);
        form->Show();
    }
    ~CaptionBar() override { TPopupMenu::Responder = nullptr; }

    QWidget* window() { return form->Widget(); }
    QPoint textPoint() { return QPoint(caption->Layout().Text.Left + 60, caption->Layout().Text.Top + 5); }
    QPoint buttonPoint(TCaptionButtonKind kind)
    {
        const TCaptionButtonPlace& b = caption->Layout().Buttons[kind];
        return QPoint(b.X + b.Width / 2, b.Y + b.Height / 2);
    }
};

TEST(CaptionBarOwner, MustBeAForm)
{
    TPanel panel(nullptr);
    EXPECT_EQ(ThrownMessage([&] { TMarsCaption bar(&panel); }), "The MarsCaption's owner must be a Form!");
    EXPECT_THROW(TMarsCaption(nullptr), Exception);
}

TEST_F(CaptionBar, PaintsTheGradientAndTextAsTheWindowTurnsActiveAndInactive)
{
    const TCaptionLayout& l = caption->Layout();
    const int y = l.Caption.Top + 1;
    window()->activateWindow();
    ASSERT_TRUE(RunUntil([&] { return caption->IsActive(); }, 2000));
    const TBitmap active = Grabbed(window());
    TForm other(nullptr);
    other.Show();
    other.Widget()->activateWindow();
    ASSERT_TRUE(RunUntil([&] { return !caption->IsActive(); }, 2000));
    const TBitmap inactive = Grabbed(window());
    // 64 bands: the colour changes at the first band's edge.
    const int edge = l.Caption.Left + MulDiv(1, l.Caption.Width(), 64);
    EXPECT_EQ(std::tuple(active.Pixel(l.Caption.Left, y), active.Pixel(l.Caption.Right - 1, y), active.Pixel(edge - 1, y),
                  inactive.Pixel(l.Caption.Left, y)),
        std::tuple(clBlack, 0xA00000u, clBlack, clGray));
    EXPECT_NE(active.Pixel(edge, y), clBlack);
    int white = 0, silver = 0;
    for (int x = l.Text.Left; x < l.Text.Left + 60; ++x)
        for (int yy = l.Text.Top; yy < l.Text.Bottom; ++yy) {
            white += active.Pixel(x, yy) == clWhite;
            silver += inactive.Pixel(x, yy) == clSilver;
        }
    EXPECT_GT(std::min(white, silver), 10) << white << " white, " << silver << " silver";

    // No bands at all, or one, fill the title bar with the begin colour
    // (beside the text too); more bands than columns still end in the end colour.
    for (auto [n, end] : { std::pair(0, clGray), { -3, clGray }, { 1, clGray }, { 100000, clSilver } }) {
        caption->SetNumColors(n);
        const TBitmap shown = Grabbed(window());
        EXPECT_EQ(std::tuple(shown.Pixel(l.Caption.Right - 1, y), n > 1 || shown.Pixel(l.Text.Right - 1, y) == clGray),
            std::tuple(end, true)) << n;
    }
}

TEST_F(CaptionBar, ControlsLiveInsideTheOwnFrame)
{
    EXPECT_EQ(std::tuple(form->OwnFrame(), form->Width(), window()->width(), form->ClientWidth(), form->ClientHeight()),
        std::tuple(true, 640, 640, 640 - 2 * TForm::kFrame, 480 - 2 * TForm::kFrame - TForm::kCaption));
    auto* panel = NewControl<TPanel>(form.get(), form.get(), "Panel1");
    panel->SetAlign(alClient);
    EXPECT_EQ(panel->Widget()->mapTo(window(), QPoint(0, 0)), QPoint(TForm::kFrame, TForm::kFrame + TForm::kCaption));
    EXPECT_EQ((std::vector { caption->HitTest({ 100, 100 }), caption->HitTest({ 100, 10 }), caption->HitTest({ 1, 200 }),
                  caption->HitTest({ 639, 479 }) }),
        (std::vector<int> { HTCLIENT, HTCAPTION, HTLEFT, HTBOTTOMRIGHT }));

    // Freed alone, the caption bar gives the platform's frame back.
    delete caption;
    EXPECT_EQ(std::tuple(form->OwnFrame(), panel->Widget()->parentWidget(), form->Width()), std::tuple(false, window(), 640));
}

TEST_F(CaptionBar, SystemButtonsClickOnlyWhenReleasedOverThem)
{
    QTest::mousePress(window(), Qt::LeftButton, {}, buttonPoint(cbClose));
    EXPECT_TRUE(caption->Button(cbClose).Pushed());
    QTest::mouseMove(window(), textPoint());
    EXPECT_FALSE(caption->Button(cbClose).Pushed());
    QTest::mouseRelease(window(), Qt::LeftButton, {}, textPoint());
    EXPECT_EQ(closeQueries, 0);

    QTest::mouseClick(window(), Qt::LeftButton, {}, buttonPoint(cbClose));
    EXPECT_EQ(closeQueries, 1);
    QTest::mouseClick(window(), Qt::LeftButton, {}, buttonPoint(cbMaximize));
    EXPECT_EQ(caption->WindowState(), wsMaximized);
}

TEST_F(CaptionBar, RightClickOpensTheWindowMenuOnTheReleaseLeftOfTheButtons)
{
    int menus = 0;
    TPopupMenu::Responder = [&](TPopupMenu* menu) -> TMenuItem* {
        ++menus;
        return menu->Items()->Items(4);  // Maximize
    };
    QTest::mousePress(window(), Qt::RightButton, {}, textPoint());
    EXPECT_EQ(menus, 0) << "not before the release";
    QTest::mouseRelease(window(), Qt::RightButton, {}, textPoint());
    EXPECT_EQ(std::tuple(menus, caption->WindowState()), std::tuple(1, wsMaximized));
    QTest::mouseClick(window(), Qt::RightButton, {}, buttonPoint(cbClose));
    EXPECT_EQ(menus, 1) << "none on a button";
}

// The real menu, opened with the mouse as the window's state asks: its
// items enabled or grey, and its default item the one in bold.
// The window's state, the button that opens the menu (a minimised window's
// opens on a left click), which items are enabled (1) or grey (0) (Restore,
// Move, Size, Minimize, Maximize, the separator, Close), the item in bold.
using MenuOfAState = std::tuple<const char*, TWindowState, Qt::MouseButton, std::vector<int>, const char*>;

struct CaptionBarMenu : CaptionBar, ::testing::WithParamInterface<MenuOfAState> {};

TEST_P(CaptionBarMenu, ShowsItsGreyItemsAndItsDefaultItemInBold)
{
    const auto& [name, state, button, enabled, item] = GetParam();
    form->SetWindowState(state);
    QStringList bold;
    std::vector<int> shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) {
                shown.push_back(a->isEnabled());
                if (a->font().bold())
                    bold << a->text();
            }
            EXPECT_EQ(menu->defaultAction() ? menu->defaultAction()->text() : QString(), item);
            menu->close();
        }
    });
    poll.start(10);
    QTest::mouseClick(window(), button, {}, textPoint());
    EXPECT_EQ(std::tuple(shown, bold), std::tuple(enabled, QStringList { item }));
}

INSTANTIATE_TEST_SUITE_P(States, CaptionBarMenu,
    ::testing::Values(MenuOfAState { "Normal", wsNormal, Qt::RightButton, { 0, 1, 1, 1, 1, 1, 1 }, "&Close" },
        MenuOfAState { "Maximised", wsMaximized, Qt::RightButton, { 1, 0, 0, 1, 0, 1, 1 }, "&Restore" },
        MenuOfAState { "Minimised", wsMinimized, Qt::LeftButton, { 1, 0, 0, 0, 1, 1, 1 }, "&Restore" }),
    [](const auto& info) { return std::get<0>(info.param); });

// A caption bar that counts how often it is freed.
struct CountedCaption : TMarsCaption {
    int& freed;
    CountedCaption(TForm* form, int& freed) : TMarsCaption(form), freed(freed) {}
    ~CountedCaption() override { ++freed; }
};

TEST(CaptionBarLife, FreedWithItsFormOnce)
{
    auto* form = new TForm(nullptr);
    int freed = 0;
    auto* caption = new CountedCaption(form, freed);
    form->Show();
    caption->SetApplicationName("Corvana");
    RunFor(20);
    QPointer<QWidget> window = form->Widget();
    delete form;  // takes the caption bar and its buttons with it
    EXPECT_EQ(std::tuple(freed, window.isNull()), std::tuple(1, true)) << "the caption bar freed once, and the window gone";
}

}
