/*
 * Test helpers that act as the user's keyboard and mouse in three ways: Qt events sent straight to
 * one widget through sendTo and SendMouse, QTest's clicks and keys that pass through the
 * application as a window system's would, and xdotool commands run on a real X display through
 * XDesktop. The key helpers build on KeyOn and QTest::keyClick(s). Drags on a real display go
 * through handWay, which plans the points, and inSteps, which sends them with pauses. Each real
 * click or key ends with settle, so the program can answer before the test looks.
 */
#include "tests/support/MouseInput.h"

#include "tests/support/XDesktop.h"

#include "platform/ComCtrls.h"
#include "platform/ComboBox.h"
#include "platform/StdCtrls.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtEvents>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// When nothing in the window has focus, the window itself takes the keys.
QWidget* focusOf(QWidget* window) { return window->focusWidget() ? window->focusWidget() : window; }

void sendTo(QWidget* widget, QEvent&& e) { QApplication::sendEvent(widget, &e); }

// The number of steps for an even drag and for a relative move.
constexpr int kSteps = 10;

// QTest::qWait keeps processing events while it waits, so the program sees and answers the X
// input.
void settle() { QTest::qWait(250); }

// A hand's move in `count` steps: the xdotool words of the i-th of them.
void inSteps(XDesktop& d, int count, const std::function<std::vector<std::string>(int i)>& step)
{
    // Steps are numbered from 1, with 30 ms before each one and 100 ms after the last.
    for (int i = 1; i <= count; ++i) {
        QTest::qWait(30);
        d.XDoTool(step(i));
    }
    QTest::qWait(100);
}

// The points a dragging hand goes through from `from` to `to`: ten even
// steps, or, with `step`, at most that many pixels along each axis at a time.
std::vector<QPoint> handWay(QPoint from, QPoint to, int step)
{
    std::vector<QPoint> way;
    // Even steps use integer division: from (0,0) to (25,5) the first point is (2,0), and the
    // tenth is exactly (25,5).
    if (step <= 0) {
        for (int i = 1; i <= kSteps; ++i)
            way.emplace_back(from.x() + (to.x() - from.x()) * i / kSteps, from.y() + (to.y() - from.y()) * i / kSteps);
        return way;
    }
    // Each axis moves at most `step` pixels. With step 4, from (0,0) to (10,2) gives (4,2), (8,2),
    // (10,2). When from equals to, the way is empty.
    auto toward = [step](int a, int b) { return a + std::clamp(b - a, -step, step); };
    for (QPoint at = from; at != to;)
        way.push_back(at = QPoint(toward(at.x(), to.x()), toward(at.y(), to.y())));
    return way;
}

}

// --- Keys --------------------------------------------------------------------

std::string TextOf(TControl* control)
{
    if (auto* box = dynamic_cast<TComboBox*>(control))
        return box->Text();
    // Anything that is not a combo box must be an edit. Otherwise the expectation fails and the
    // text is empty, so the test goes on.
    auto* edit = dynamic_cast<TEdit*>(control);
    EXPECT_NE(edit, nullptr) << control->Name << " takes no typed text";
    return edit ? edit->Text() : std::string();
}

void KeyOn(QWidget* widget, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (QEvent::Type type : { QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease })
        sendTo(widget, QKeyEvent(type, qtKey, modifiers, text));
}

void KeyOn(TControl* control, int qtKey, Qt::KeyboardModifiers modifiers) { KeyOn(control->Widget(), qtKey, modifiers); }

void KeyAtFocus(QWidget* window, int key, Qt::KeyboardModifiers mods) { QTest::keyClick(focusOf(window), Qt::Key(key), mods); }

void TypeAtFocus(QWidget* window, const QString& text) { QTest::keyClicks(focusOf(window), text); }

void TypeInto(TControl* control, const std::string& text)
{
    // Qt's key codes for letters are the upper-case codes, so a letter's key is upper-cased while
    // its text keeps the typed case.
    for (QChar c : QString::fromUtf8(text.c_str()))
        KeyOn(control->Widget(), c.isLetter() ? c.toUpper().unicode() : c.unicode(), Qt::NoModifier, QString(c));
}

void Retype(TEdit* edit, const std::string& text)
{
    // Selecting everything first makes the typed text replace the old text.
    edit->SelectAll();
    QTest::keyClicks(edit->Widget(), QString::fromStdString(text));
}

void Retype(TComboBox* box, const std::string& text)
{
    box->SetText("");
    QTest::keyClicks(box->Widget(), QString::fromStdString(text));
}

void EraseAndType(TControl* control, const std::string& text)
{
    // End first, so each Backspace erases the last character.
    KeyOn(control, Qt::Key_End);
    // At most as many Backspaces as the first text has bytes, and the loop stops once the text is
    // empty, so a control that ignores Backspace cannot keep it looping.
    for (std::size_t keys = TextOf(control).size(); keys > 0 && !TextOf(control).empty(); --keys)
        KeyOn(control, Qt::Key_Backspace);
    TypeInto(control, text);
}

void Retype(std::initializer_list<std::pair<TControl*, const char*>> fields)
{
    for (auto [control, text] : fields)
        if (auto* box = dynamic_cast<TComboBox*>(control))
            Retype(box, text);
        else if (auto* edit = dynamic_cast<TEdit*>(control))
            Retype(edit, text);
        else
            ADD_FAILURE() << control->Name << " takes no typed text";
}

void PickWithArrows(TComboBox* box, const std::string& item)
{
    int n = box->ItemCount();
    // Down n times, then up n times, stopping at a match. With 3 items, i = 0 to 2 press Down and
    // i = 3 to 5 press Up, so an item on either side of the current one is reached.
    for (int i = 0; i < 2 * n && box->Text() != item; ++i)
        QTest::keyClick(box->Widget(), i < n ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(box->Text(), item);
}

void Tick(TCheckBox* box) { QTest::keyClick(box->Widget(), Qt::Key_Space); }

// --- The mouse on a widget ---------------------------------------------------

void ClickAt(QWidget* widget, QPoint at, bool twice)
{
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        // The second pass sends a double click in place of a press, giving press, release, double
        // click, release.
        SendMouse(widget, i ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at.x(), at.y());
        SendMouse(widget, QEvent::MouseButtonRelease, at.x(), at.y());
    }
}

void SystemClickAt(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

void ClickOn(TControl* control)
{
    // An expectation, not an assertion: the click is still sent.
    EXPECT_TRUE(control->Widget()->isVisible()) << control->Name << " cannot be clicked: it is not showing";
    SystemClickAt(control->Widget(), control->Widget()->rect().center());
}

void ClickTabsOf(TControl* control)
{
    std::vector<TTabSheet*> sheets;
    // Walks up through the parents and inserts each sheet at the front, so the outermost sheet
    // comes first.
    for (TControl* c = control; c; c = c->Parent())
        if (auto* sheet = dynamic_cast<TTabSheet*>(c))
            sheets.insert(sheets.begin(), sheet);
    for (TTabSheet* sheet : sheets) {
        TPageControl* pages = sheet->PageControl();
        // A page already in front gets no click.
        if (pages->ActivePage() == sheet)
            continue;
        auto* bar = pages->Widget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(bar, nullptr) << pages->Name << " shows no tabs";
        int index = 0;
        while (pages->Pages(index) != sheet)
            ++index;
        SystemClickAt(bar, bar->tabRect(index).center());
        EXPECT_EQ(pages->ActivePage(), sheet) << sheet->Name << " did not come to the front";
    }
}

void DoubleClickOn(TControl* control) { QTest::mouseDClick(control->Widget(), Qt::LeftButton); }

void ClickUpArrow(TControl* upDown)
{
    // The first tool button child is taken as the upper arrow. value(0) gives null when there is
    // none.
    QWidget* up = upDown->Widget()->findChildren<QToolButton*>().value(0);
    ASSERT_NE(up, nullptr) << upDown->Name << " shows no arrows";
    ClickAt(up, up->rect().center());
}

void ClickInView(QAbstractItemView* view, QPoint at, bool twice)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

bool DragEnterAt(QWidget* target, QMimeData* data, QPoint at)
{
    // The drag offers copy and link. The result is whether the target accepted the enter event.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

void DropAt(QWidget* target, QMimeData* data, QPoint at)
{
    sendTo(target, QDropEvent(QPointF(at), Qt::CopyAction | Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier));
}

// QTest takes points local to the window, so the screen point is mapped first.
void MoveMouseOver(QWindow* window, QPoint screen) { QTest::mouseMove(window, window->mapFromGlobal(screen)); }

void ClickOver(QWindow* window, QPoint screen) { QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(screen)); }

void ChooseFromMenu(const std::function<void()>& open, const std::vector<std::string>& captions)
{
    // The menu runs a loop of its own: the clicks come from within it.
    std::size_t next = 0;
    // Ticks since the last matched click. 200 ticks of 10 ms is about two seconds before Escape
    // gives up.
    int waits = 0;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        // Ticks before the menu opens, or between menus, do nothing.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Once every caption is clicked, Escape closes whatever menu is still open. With no
        // captions, this happens at the first tick.
        if (next == captions.size() || ++waits > 200)
            return QTest::keyClick(menu, Qt::Key_Escape);
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0).toStdString() == captions[next]) {
                waits = 0;
                ++next;
                return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
    });
    // The timer starts before `open`, since opening the menu runs the menu's own loop, and the
    // clicks must come from inside it.
    hand.start(10);
    open();
    // The message names the first caption that was never clicked.
    EXPECT_EQ(next, captions.size()) << "the menu showed no " << (next < captions.size() ? captions[next] : "");
}

void CloseBox(QWidget* window) { sendTo(window, QCloseEvent()); }

void CloseBox(TControl* window) { CloseBox(window->Widget()); }

void DragMouse(QWidget* widget, QPoint from, std::initializer_list<QPoint> path)
{
    // A QPointer turns null if the pressed widget is deleted during the drag. The remaining moves
    // and the release are then skipped.
    QPointer<QWidget> pressed = widget;
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    auto holder = [&]() -> QWidget* { return QWidget::mouseGrabber() ? QWidget::mouseGrabber() : pressed.data(); };
    // With an empty path, the release falls at the press point, mapped to the screen.
    const QPoint last = path.size() ? *std::prev(path.end()) : widget->mapToGlobal(from);
    for (QPoint p : path)
        if (QWidget* w = holder())
            QTest::mouseMove(w, w->mapFromGlobal(p));
    if (QWidget* w = holder())
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(last));
}

void RightClick(QWidget* w, int x, int y)
{
    SendMouse(w, QEvent::MouseButtonPress, x, y, Qt::RightButton);
    // The window system's order: press, the context menu request, then release.
    sendTo(w, QContextMenuEvent(QContextMenuEvent::Mouse, QPoint(x, y), w->mapToGlobal(QPoint(x, y))));
    SendMouse(w, QEvent::MouseButtonRelease, x, y, Qt::RightButton);
}

void SendMouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButton button)
{
    QPointF local(x, y), global = QPointF(w->mapToGlobal(QPoint(x, y)));
    // After a release no button is held. A move names no button but keeps the pressed one in
    // `held`.
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    if (type == QEvent::Enter)
        sendTo(w, QEnterEvent(local, local, global));
    else if (type == QEvent::Leave)
        sendTo(w, QEvent(QEvent::Leave));
    else
        sendTo(w, QMouseEvent(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier));
}

void DoubleClick(QWidget* w, int x, int y)
{
    // The innermost child at the point takes the clicks, in its own coordinates. Without a child,
    // the widget itself does.
    QWidget* inner = w->childAt(x, y);
    ClickAt(inner ? inner : w, inner ? inner->mapFrom(w, QPoint(x, y)) : QPoint(x, y), true);
}

// --- A real X desktop --------------------------------------------------------

void XClick(XDesktop& d, int x, int y, int count, int button)
{
    d.XDoTool({ "mousemove", std::to_string(x), std::to_string(y) });
    // The clicks are 100 ms apart, so `count` 2 gives a double click.
    d.XDoTool({ "click", "--repeat", std::to_string(count), "--delay", "100", std::to_string(button) });
    settle();
}

void XClickIn(XDesktop& d, unsigned long window, int x, int y)
{
    // The move, relative to the window, and the click go in one xdotool call.
    d.XDoTool({ "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click", "1" });
    settle();
}

void XDrag(XDesktop& d, int fromX, int fromY, int toX, int toY, int step, QPoint jump)
{
    // The jump goes with the press, before the program can have seen it.
    const QPoint first = QPoint(fromX, fromY) + jump;
    std::vector<std::string> press = { "mousemove", std::to_string(fromX), std::to_string(fromY), "mousedown", "1" };
    // The jump goes in the same xdotool call as the press.
    if (!jump.isNull())
        press.insert(press.end(), { "mousemove", std::to_string(first.x()), std::to_string(first.y()) });
    d.XDoTool(press);
    const std::vector<QPoint> way = handWay(first, { toX, toY }, step);
    inSteps(d, int(way.size()), [&](int i) -> std::vector<std::string> {
        // Step i runs from 1, so it takes point i - 1 of the way.
        return { "mousemove", std::to_string(way[i - 1].x()), std::to_string(way[i - 1].y()) };
    });
    d.XDoTool({ "mouseup", "1" });
    settle();
}

void XMoveBy(XDesktop& d, int dx, int dy)
{
    inSteps(d, kSteps, [&](int) -> std::vector<std::string> {
        // Integer division drops the remainder: dx = 25 moves 2 pixels a step, 20 in all.
        return { "mousemove_relative", "--", std::to_string(dx / kSteps), std::to_string(dy / kSteps) };
    });
}

void XKey(XDesktop& d, const char* key)
{
    d.XDoTool({ "key", key });
    settle();
}
