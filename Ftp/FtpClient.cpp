// TFtpClient: the client with a time-out and synchronous wrappers.

#include "Ftp/Ftpcli.h"

#include "platform/MessagePump.h"

// The constructor sets Timeout to 15 seconds, the same value as the member's default.
TFtpClient::TFtpClient(TComponent* owner)
    : TCustomFtpCli(owner)
{
    Timeout = 15;
}

bool TFtpClient::WaitUntilReady()
{
    auto alive = AliveGuard();
    TProgressDeadline deadline(Timeout, GetTickCount64());
    // Ready, with the request's OnRequestDone delivered: the caller finds
    // its report in place.
    bool ready = PumpUntil([&] { return !alive || (m_state == ftpReady && m_donesPending == 0); }, [&] {
        deadline.Look(GetTickCount64(), TransferProgress());
        // With Timeout at 0 or less, the pump gets kNoDeadline and waits without a limit, but the
        // deadline is still fed the progress of each round.
        return Timeout > 0 ? deadline.At() : kNoDeadline;
    });
    if (!alive)
        return false;
    if (!ready) {
        AbortRequest();
        if (!alive)
            return false;
        // This comes after the abort, so "426 Timeout" replaces the "426 Operation aborted."
        // message that AbortRequest set.
        ShowFailure("426 Timeout");
        return false;
    }
    return m_doneError == 0;
}

template<class F>
bool TFtpClient::Synchronize(F&& start)
{
    try {
        start();
    } catch (...) {
        return false;
    }
    return WaitUntilReady();
}

bool TFtpClient::TransmitSync() { return Synchronize([this] { Transmit(); }); }

bool TFtpClient::MkDirSync() { return Synchronize([this] { MkDir(); }); }

bool TFtpClient::DeleteSync() { return Synchronize([this] { Delete(); }); }
