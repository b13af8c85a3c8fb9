/*
 * Ties each control to a Qt widget and turns that widget's events into the control's handlers.
 * SetWidget stores the control's address on the widget as a property and installs a WidgetBridge
 * filter, so events pass through WidgetEvent before the widget sees them. TControl keeps its own
 * bounds, alignment and visibility and copies them into the widget once it has a parent.
 * TWinControl keeps the ordered child list and lays aligned children out in Realign, which
 * SetBounds, SetVisible, SetAlign, BringToFront and Resize events start again. Key presses go to
 * the parent form's shortcuts and dialog keys before the OnKey handlers. Destructors mark the
 * control as destroying first, so the bridge drops events for it and for its children.
 */
#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/Keys.h"
#include "platform/Menus.h"
#include "platform/TextCodec.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

// The key under which SetWidget stores the control's address on its widget; FromWidget reads it
// back.
static const char* kControlProperty = "corvanaControl";

// Hands every event of a control's widget to the control first.
class WidgetBridge final : public QObject {
public:
    explicit WidgetBridge(TControl* control)
        : m_control(control)
    {
    }
    // Returning true swallows the event before the widget sees it, and false lets Qt deliver it as
    // usual. The control's own widget hands over every event type; an inner widget hands over only
    // mouse and context-menu events.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Nothing reaches a control whose window is being taken down: hiding
        // it sends leave and focus events into half-destroyed owners.
        for (const TControl* c = m_control; c; c = c->Parent())
            if (c->Destroying())
                return false;
        // Mouse events the viewport leaves unaccepted travel on to the scroll area, so they are
        // dropped there to avoid handing the control the same press twice.
        if (watched == m_control->m_widget) {
            if (cameFromInnerWidget(e))
                return false;
            return m_control->WidgetEvent(e);
        }
        // A scroll area's mouse input arrives at its viewport, an editable
        // combo box's at its edit.
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu:
            return m_control->WidgetEvent(e);
        default:
            return false;
        }
    }

private:
    // What the viewport left alone comes on to the scroll area itself: the
    // control has seen it already.
    bool cameFromInnerWidget(QEvent* e) const
    {
        auto* area = qobject_cast<QAbstractScrollArea*>(m_control->m_widget);
        if (!area)
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // The position is in the area's coordinates. A point inside the viewport's rectangle
            // therefore began on the viewport, and the bridge has already passed it on from there.
            // Example: with the viewport at (1,1) and 98×98, a press at (50,50) is dropped and one
            // at (0,50) on the border is delivered.
            return area->viewport()->geometry().contains(static_cast<QMouseEvent*>(e)->position().toPoint());
        default:
            return false;
        }
    }

    // Not owned: the control deletes the bridge in its own destructor.
    TControl* m_control;
};

TControl::TControl(TComponent* owner)
    : TComponent(owner)
{
}

TControl::~TControl()
{
    // Marks the control first so that the bridge's Destroying check stops the events raised while
    // the widget is hidden and deleted below.
    BeginDestroy();
    if (m_parent)
        m_parent->removeControl(this);
    if (m_widget) {
        // The filter and the property go before the delete, so events sent during the widget's
        // teardown neither reach the bridge nor lead FromWidget to this control.
        m_widget->removeEventFilter(m_bridge);
        m_widget->setProperty(kControlProperty, QVariant());
        delete m_widget;
    }
    delete m_bridge;
}

// Walks from the widget up through its parent widgets and returns the first tagged control, so an
// inner widget such as a viewport resolves to its control; nullptr when no ancestor is tagged.
TControl* TControl::FromWidget(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        QVariant v = w->property(kControlProperty);
        if (v.isValid())
            return static_cast<TControl*>(v.value<void*>());
    }
    return nullptr;
}

// The control takes ownership of `w` and deletes it in its destructor. Mouse tracking is on so
// that OnMouseMove fires with no button held.
void TControl::SetWidget(QWidget* w)
{
    m_widget = w;
    w->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    m_bridge = new WidgetBridge(this);
    w->installEventFilter(m_bridge);
    w->setMouseTracking(true);
    // The mouse belongs to the control under it: what it leaves alone does
    // not reach the control it sits on.
    w->setAttribute(Qt::WA_NoMousePropagation);
    QWidget* inner = nullptr;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        inner = area->viewport();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        inner = combo->lineEdit();
    if (inner) {
        inner->installEventFilter(m_bridge);
        inner->setMouseTracking(true);
    }
    // A control with no size yet takes the widget's size hint, with 100 or 25 standing in for a
    // dimension the hint leaves empty. Example: a hint of 80 by -1 gives 80×25.
    if (m_width == 0 && m_height == 0) {
        QSize hint = w->sizeHint();
        m_width = hint.width() > 0 ? hint.width() : 100;
        m_height = hint.height() > 0 ? hint.height() : 25;
    }
    // Does nothing until the control has a parent; SetParent applies the stored bounds then.
    applyGeometry();
}

// Moves the widget into the new parent's client widget, which on a form with its own frame is not
// the window widget. It reapplies the stored bounds and shows the widget only when the control is
// visible and has a parent. insertControl then appends the control and realigns. With nullptr the
// widget loses its parent and is hidden.
void TControl::SetParent(TWinControl* parent)
{
    if (parent == m_parent)
        return;
    if (m_parent)
        m_parent->removeControl(this);
    m_parent = parent;
    if (m_widget) {
        m_widget->setParent(parent ? parent->ClientWidget() : nullptr);
        applyGeometry();
        m_widget->setVisible(m_visible && parent);
    }
    if (parent)
        parent->insertControl(this);
}

// Climbs to the topmost parent and returns it only when it is a TForm; otherwise nullptr, as for a
// control not yet placed in a window.
TForm* TControl::ParentForm() const
{
    const TControl* c = this;
    while (c->m_parent)
        c = c->m_parent;
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Compares the requested values before clamping. The stored fields are always written, but the
    // widget, BoundsChanged and the parent's layout are touched only on a change.
    bool changed = left != m_left || top != m_top || width != m_width || height != m_height;
    m_left = left;
    m_top = top;
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    if (!changed)
        return;
    applyGeometry();
    BoundsChanged();
    // An aligned control that changes size moves its siblings, so the parent lays out again;
    // Realign ignores the calls its own SetBounds calls make.
    if (m_parent && m_align != alNone && m_visible)
        m_parent->Realign();
}

void TControl::applyGeometry()
{
    // Left and top are relative to the parent's client widget.
    if (m_widget && m_parent)
        m_widget->setGeometry(m_left, m_top, m_width, m_height);
}

void TControl::SetAlign(TAlign align)
{
    m_align = align;
    if (m_parent)
        m_parent->Realign();
}

void TControl::SetVisible(bool on)
{
    if (m_visible == on)
        return;
    m_visible = on;
    if (m_widget && m_parent)
        m_widget->setVisible(on);
    // Realign skips invisible controls, so hiding an aligned control hands its space to the
    // others.
    if (m_parent && m_align != alNone)
        m_parent->Realign();
}

void TControl::SetEnabled(bool on)
{
    m_enabled = on;
    if (m_widget)
        m_widget->setEnabled(on);
}

void TControl::SetCaption(const std::string& text)
{
    m_caption = text;
    // A painted control's caption is in no widget: tools that read the
    // screen find it by this name.
    if (m_widget)
        m_widget->setAccessibleName(BytesToQString(text));
}

void TControl::SetHint(const std::string& hint)
{
    m_hint = hint;
    if (m_widget)
        m_widget->setToolTip(BytesToQString(hint));
}

// Moves the control to the end of the parent's list, which is also its place among equal positions
// in Realign's stable sort, and raises its widget above its siblings.
void TControl::BringToFront()
{
    if (m_widget)
        m_widget->raise();
    if (m_parent) {
        auto& list = m_parent->m_controls;
        list.erase(std::find(list.begin(), list.end(), this));
        list.push_back(this);
        m_parent->Realign();
    }
}

void TControl::Repaint()
{
    if (m_widget)
        m_widget->repaint();
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

// Passes every event on by returning false, except a context menu the popup menu took, so the
// widget keeps its own behaviour.
bool TControl::WidgetEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        // Any button other than right or middle counts as left.
        TMouseButton button = me->button() == Qt::RightButton ? mbRight : me->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
        TShiftState shift = ShiftStateFromQt(int(me->modifiers()), int(me->buttons()));
        int x = int(me->position().x()), y = int(me->position().y());
        // A double click arrives as press, release, double-click and release; the double-click
        // event fires OnDblClick and a mouse down flagged with ssDouble.
        if (e->type() == QEvent::MouseButtonDblClick) {
            if (OnDblClick)
                OnDblClick(this);
            if (OnMouseDown)
                OnMouseDown(this, button, shift | ssDouble, x, y);
        } else if (e->type() == QEvent::MouseButtonPress) {
            if (OnMouseDown)
                OnMouseDown(this, button, shift, x, y);
        } else {
            if (OnMouseUp)
                OnMouseUp(this, button, shift, x, y);
            // Click fires only when the release falls inside the control, so dragging off before
            // letting go does not click. Example: at 100 wide, a release at x=99 clicks and one at
            // x=100 does not.
            if (ClicksOnRelease && button == mbLeft && x >= 0 && y >= 0 && x < m_width && y < m_height)
                Click();
        }
        return false;
    }
    case QEvent::MouseMove:
        if (OnMouseMove) {
            auto* me = static_cast<QMouseEvent*>(e);
            OnMouseMove(this, ShiftStateFromQt(int(me->modifiers()), int(me->buttons())), int(me->position().x()), int(me->position().y()));
        }
        return false;
    case QEvent::ContextMenu:
        if (m_popupMenu && m_popupMenu->AutoPopup) {
            auto* ce = static_cast<QContextMenuEvent*>(e);
            // Records which control opened the menu, and returns true so the widget's own context
            // menu does not open as well.
            m_popupMenu->PopupComponent = this;
            m_popupMenu->Popup(ce->globalPos().x(), ce->globalPos().y());
            return true;
        }
        return false;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner)
    : TControl(owner)
{
}

TWinControl::~TWinControl()
{
    // Marking first makes removeControl and Realign skip layout while the children are detached
    // below.
    BeginDestroy();
    // Children are freed by their owner, which may be this control's owner
    // and come later: take their widgets out before this widget goes.
    for (TControl* c : m_controls) {
        if (c->m_widget) {
            c->m_widget->hide();
            c->m_widget->setParent(nullptr);
        }
        // A child freed later by its owner then finds no parent and does not call removeControl on
        // this control.
        c->m_parent = nullptr;
    }
    m_controls.clear();
}

QWidget* TWinControl::ClientWidget() const { return Widget(); }

// The size comes from the client widget, or from the stored size when there is no widget.
int TWinControl::ClientWidth() const { return ClientWidget() ? ClientWidget()->width() : Width(); }

int TWinControl::ClientHeight() const { return ClientWidget() ? ClientWidget()->height() : Height(); }

void TWinControl::insertControl(TControl* c) { m_controls.push_back(c); Realign(); }

void TWinControl::removeControl(TControl* c)
{
    auto it = std::find(m_controls.begin(), m_controls.end(), c);
    if (it != m_controls.end())
        m_controls.erase(it);
    if (!Destroying())
        Realign();
}

// Docks aligned children into a shrinking rectangle: tops, then bottoms, lefts and rights, and
// client controls take what is left. Example: in a 400×300 client area, a top control 30 high gets
// (0,0)-(400,30); a left control 100 wide then gets (0,30)-(100,300); a client control gets
// (100,30)-(400,300).
void TWinControl::Realign()
{
    // m_realigning stops the children's SetBounds calls from starting a nested layout.
    if (m_realigning || Destroying())
        return;
    m_realigning = true;
    TRect r { 0, 0, ClientWidth(), ClientHeight() };
    // The rectangle passes through AdjustClientRect before any docking.
    AdjustClientRect(r);
    for (TAlign pass : { alTop, alBottom, alLeft, alRight, alClient }) {
        std::vector<TControl*> list;
        for (TControl* c : m_controls)
            if (c->m_align == pass && c->m_visible)
                list.push_back(c);
        // Within a pass, controls keep their order by position: tops by top edge, bottoms by
        // bottom edge with the lowest first, so it lands at the very bottom; lefts and rights
        // likewise. Ties keep child-list order.
        std::stable_sort(list.begin(), list.end(), [pass](TControl* a, TControl* b) {
            switch (pass) {
            case alTop:
                return a->m_top < b->m_top;
            case alBottom:
                return a->m_top + a->m_height > b->m_top + b->m_height;
            case alLeft:
                return a->m_left < b->m_left;
            case alRight:
                return a->m_left + a->m_width > b->m_left + b->m_width;
            default:
                return false;
            }
        });
        // Each docked control keeps its height (top, bottom) or its width (left, right) and is
        // stretched across the other dimension; a client control takes the whole remaining
        // rectangle.
        for (TControl* c : list) {
            TRect b;
            switch (pass) {
            case alTop:
                b = { r.Left, r.Top, r.Right, r.Top + c->m_height };
                r.Top = b.Bottom;
                break;
            case alBottom:
                b = { r.Left, r.Bottom - c->m_height, r.Right, r.Bottom };
                r.Bottom = b.Top;
                break;
            case alLeft:
                b = { r.Left, r.Top, r.Left + c->m_width, r.Bottom };
                r.Left = b.Right;
                break;
            case alRight:
                b = { r.Right - c->m_width, r.Top, r.Right, r.Bottom };
                r.Right = b.Left;
                break;
            default:
                b = r;
                break;
            }
            c->SetBounds(b.Left, b.Top, b.Width(), b.Height());
        }
    }
    m_realigning = false;
}

void TWinControl::SetFocus()
{
    if (Widget())
        Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return Widget() && Widget()->hasFocus(); }

bool TWinControl::CanFocus() const
{
    // A control can take focus only when it and every ancestor are visible and enabled.
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

bool TWinControl::WidgetEvent(QEvent* e)
{
    switch (e->type()) {
    // ShortcutOverride arrives before the KeyPress. Accepting it makes Qt deliver the key as a
    // KeyPress, where IsShortCut then runs the menu item.
    case QEvent::ShortcutOverride: {
        // Claim the keys our menus carry, so that no built-in shortcut of
        // the widget runs them a second time.
        auto* ke = static_cast<QKeyEvent*>(e);
        TForm* form = ParentForm();
        if (form && form->FindShortCut(this, ShortCut(VirtualKeyOf(ke), ShiftStateOf(ke)))) {
            e->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        std::uint16_t key = VirtualKeyOf(ke);
        TShiftState shift = ShiftStateOf(ke);
        TForm* form = ParentForm();
        if (form && form->IsShortCut(this, ShortCut(key, shift)))
            return true;
        // Escape, and Return unless the control wants returns, go to the form, which clicks the
        // button that handles that key.
        if (form && (key == VK_ESCAPE || (key == VK_RETURN && !WantReturns())) && form->DialogKey(key))
            return true;
        if (OnKeyDown) {
            OnKeyDown(this, key, shift);
            // A handler that sets the key to zero consumes it.
            if (key == 0)
                return true;
        }
        // Alt with a key is a command (a menu's or a caption's accelerator),
        // never typing.
        if ((shift & ssAlt) && !(shift & ssCtrl) && !ke->text().isEmpty())
            return true;
        // Only characters below 0x80 reach OnKeyPress; a handler that sets the character to zero
        // consumes it.
        if (OnKeyPress && !ke->text().isEmpty() && ke->text().at(0).unicode() < 0x80) {
            char ch = char(ke->text().at(0).unicode());
            OnKeyPress(this, ch);
            if (ch == 0)
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease:
        if (OnKeyUp) {
            auto* ke = static_cast<QKeyEvent*>(e);
            std::uint16_t key = VirtualKeyOf(ke);
            OnKeyUp(this, key, ShiftStateOf(ke));
            // Swallowed only when the handler zeroed the key.
            return key == 0;
        }
        return false;
    case QEvent::Resize:
        // Lays the children out first so that OnResize sees their new positions.
        Realign();
        if (OnResize)
            OnResize(this);
        return false;
    case QEvent::FocusIn:
        if (OnEnter)
            OnEnter(this);
        return false;
    case QEvent::FocusOut:
        if (OnExit)
            OnExit(this);
        return false;
    default:
        return TControl::WidgetEvent(e);
    }
}
