#include "platform/MessagePump.h"

#include "platform/Messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace {

// A condition or a deadline that moves without a message (another thread's
// work, what a caller sees of its peer) is looked at this often even while
// nothing comes.
constexpr std::uint64_t kLongestRound = 100;

// One pass of the event loop: it handles what is waiting, or sleeps until
// something comes or `maxMs` have passed.
void waitForMessages(int maxMs)
{
    // The timer only wakes the loop when nothing else does.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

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
        waitForMessages(int(std::min(at - now, kLongestRound)));
    }
}

bool PumpUntil(const std::function<bool()>& done, std::uint64_t deadline)
{
    return PumpUntil(done, [deadline] { return deadline; });
}
