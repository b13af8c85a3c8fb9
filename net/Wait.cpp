/*
 * A countdown control whose caption holds the remaining count in decimal. Each timer tick lowers
 * the caption by one; when it reaches one, the timer stops, ModalResult becomes mrCancel, the
 * starting value is restored and OnTimeout fires. Stop ends a run early with mrOk. RunModal starts
 * the countdown and pumps messages until the timer is off, refusing keys and clicks meanwhile.
 * Paint draws a bar sized by the remaining count against the starting value.
 */
#include "net/Wait.h"

#include "platform/AppHooks.h"
#include "platform/TextCodec.h"
#include "platform/Timer.h"
#include "platform/MessagePump.h"

#include <QApplication>
#include <QEvent>

#include <cctype>

namespace {

// Keeps the user's keys and left and right clicks from reaching any window
// while a countdown runs modally, with a beep for each.
class RefuseInput final : public QObject {
public:
    // The filters live exactly as long as the object, so leaving RunModal, even by an exception,
    // gives input back; middle clicks and mouse moves pass.
    RefuseInput()
        : m_clicks(InstallMouseFilter([](UINT msg, TPoint, TControl*) {
            TMouseAction action = MouseActionOf(msg);
            bool refused = (action == TMouseAction::Down || action == TMouseAction::DoubleClick) && MouseButtonOf(msg) != mbMiddle;
            if (refused)
                QApplication::beep();
            return refused;
        }))
    {
        qApp->installEventFilter(this);
    }
    ~RefuseInput() override
    {
        qApp->removeEventFilter(this);
        RemoveMouseFilter(m_clicks);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        QApplication::beep();
        return true;
    }

private:
    int m_clicks;
};

}

TCustomWait::TCustomWait(TComponent* owner)
    : TCustomControl(owner)
{
    ControlStyle |= csOpaque;
    SetBounds(Left(), Top(), 192, 32);
    TControl::SetCaption("60");
    m_timer = new TTimer(this);
    m_timer->SetEnabled(false);
    m_timer->OnTimer = [this](TObject*) { Tick(); };
}

// The timer is disabled so that Tick is not called again while the control is being destroyed.
TCustomWait::~TCustomWait()
{
    BeginDestroy();
    m_timer->SetEnabled(false);
}

void TCustomWait::SetCaption(const std::string& text)
{
    TControl::SetCaption(text);
    Invalidate();
}

unsigned short TCustomWait::Interval() const { return static_cast<unsigned short>(m_timer->Interval()); }
void TCustomWait::SetInterval(unsigned short ms) { m_timer->SetInterval(ms); }
bool TCustomWait::Running() const { return m_timer->Enabled(); }

// Leading spaces are skipped, then digits are read up to the first non-digit, capped at 1000000000
// so the int cannot overflow. For example, " 42s" gives 42, and "abc" gives 0.
int TCustomWait::CaptionNumber() const
{
    const std::string& text = Caption();
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    long long n = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        n = std::min(n * 10 + (text[i] - '0'), 1000000000LL);
    return int(n);
}

// A caption that reads as 0 starts at 15; the starting value is kept so that Stop and a timeout
// can restore the caption and Paint can scale the bar.
void TCustomWait::Start()
{
    m_startValue = CaptionNumber();
    if (m_startValue == 0) {
        m_startValue = 15;
        SetCaption("15");
    }
    m_timer->SetEnabled(true);
    if (OnWaitStart)
        OnWaitStart(this);
}

void TCustomWait::Stop()
{
    ModalResult = mrOk;
    m_timer->SetEnabled(false);
    SetCaption(std::to_string(m_startValue));
    if (OnWaitStop)
        OnWaitStop(this);
}

// ModalResult is reset so that it reflects only this run; the pump ends when Stop or the timeout
// turns the timer off, or when the control is freed.
void TCustomWait::RunModal()
{
    RefuseInput refuse;
    auto alive = AliveGuard();
    ModalResult = mrNone;
    Start();
    // Each round while it counts: OnWaiting, then the messages.
    PumpUntil([&] {
        if (!alive || !Running())
            return true;
        if (OnWaiting)
            OnWaiting(this);
        return false;
    }, kNoDeadline);
}

void TCustomWait::RestoreCaption() { SetCaption(std::to_string(m_startValue)); }

// OnWait gets the value about to be shown: caption "3" gives OnWait(2) and then caption "2".
// Caption "1", or one with no number, stops the countdown.
void TCustomWait::Tick()
{
    int n = CaptionNumber();
    auto alive = AliveGuard();
    if (OnWait)
        OnWait(this, n - 1);
    if (!alive)
        return;
    if (n >= 2) {
        SetCaption(std::to_string(n - 1));
    } else {
        m_timer->SetEnabled(false);
        ModalResult = mrCancel;
        SetCaption(std::to_string(m_startValue));
        if (OnTimeout)
            OnTimeout(this);
        if (!alive)
            return;
    }
    Repaint();
}

// Bar width is remaining × (width - 7) / start, computed in 64 bits. For example, width 192, start
// 60 and caption 30 give 30 × 185 / 60 = 92. A start of 0 is taken as 1.
void TCustomWait::Paint()
{
    TCanvas& c = *Canvas();
    const int width = Width(), height = Height();
    c.Pen.Color = clBlack;
    c.Brush.Color = clWhite;
    c.Rectangle(0, 0, width, height);
    int start = m_startValue > 0 ? m_startValue : 1;
    int bar = int(static_cast<long long>(CaptionNumber()) * (width - 7) / start);
    c.Brush.Color = clHighlight;
    c.FillRect({ 3, 3, 4 + bar, height - 3 });
    c.Brush.Style = bsClear;
    c.Font.Name = "Courrier";
    c.Font.Size = 8;
    c.Font.Color = clBlack;
    c.TextOut(4, height / 2 - 8, Caption());
}
