#include "platform/WindowKeys.h"

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr TShortCut kContextMenuKey = scShift | (VK_F1 + 9);
constexpr TShortCut kCloseKey = scAlt | (VK_F1 + 3);

bool carriedByMenu(QWidget* widget, TShortCut key)
{
    TControl* control = TControl::FromWidget(widget);
    // A message box belongs to no control, though it sits on a window.
    if (!control || control->Widget()->window() != widget->window())
        return false;
    TForm* form = control->ParentForm();
    return form && form->FindShortCut(control, key);
}

// What the window system sends for the Menu key: the request for a context
// menu from the keyboard, at the widget's caret (its corner when it has none).
void requestContextMenu(QWidget* widget)
{
    const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &request);
}

class WindowKeys final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        auto* widget = static_cast<QWidget*>(watched);
        const TShortCut key = ShortCut(VirtualKeyOf(ke), ShiftStateOf(ke));
        if ((key != kContextMenuKey && key != kCloseKey) || widget->window()->windowType() == Qt::Popup || carriedByMenu(widget, key))
            return false;
        // A held key acts once.
        if (!ke->isAutoRepeat()) {
            if (key == kCloseKey)
                widget->window()->close();
            else
                requestContextMenu(widget);
        }
        return true;
    }
};

}

void WatchWindowKeys()
{
    static const char* kName = "corvanaWindowKeys";
    if (!qApp || qApp->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
        return;
    auto* keys = new WindowKeys(qApp);
    keys->setObjectName(kName);
    qApp->installEventFilter(keys);
}
