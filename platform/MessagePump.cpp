#include "platform/MessagePump.h"

#include "platform/Messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace {

// A deadline a caller moves on what it sees itself is looked at this often
// even while nothing comes.
constexpr std::uint64_t kLongestRound = 100;

}

void WaitForMessages(int maxMs)
{
    if (maxMs <= 0)
        return;
    // The timer only wakes the loop when nothing else does.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool PumpUntil(const std::function<bool()>& done, const std::function<std::uint64_t()>& deadline)
{
    for (;;) {
        if (done())
            return true;
        std::uint64_t now = GetTickCount64();
        std::uint64_t at = deadline();
        if (now >= at)
            return false;
        // One pass of the event loop: it handles what is waiting, or sleeps
        // until something comes.
        WaitForMessages(int(std::min(at - now, kLongestRound)));
    }
}
