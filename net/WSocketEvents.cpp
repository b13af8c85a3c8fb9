// The hidden receiver: socket notifications and look-up answers become the
// component's events.

#include "net/WSocket.h"

#include "platform/MessagePump.h"

#include <arpa/inet.h>

namespace {

// Caps the reader calls made for one FD_READ; for example, at most 16 OnDataAvailable calls before
// control returns to the message loop.
constexpr int kReadsPerNotification = 16;

}

void TCustomWSocket::WndProc(TMessage& m)
{
    if (m.Msg == WM_ASYNCSELECT)
        DoSocketNotification(m);
    else if (m.Msg == WM_ASYNCGETHOSTBYNAME)
        DoLookupDone(m);
}

// Only the answer matching the current look-up handle is taken, so a cancelled or superseded
// look-up is ignored. The error sits in the high word of LParam: 0x00050000 gives 5. Addresses are
// appended in host-entry order, and the first becomes DnsResult.
void TCustomWSocket::DoLookupDone(TMessage& m)
{
    if (!m_dnsLookupHandle || HANDLE(m.WParam) != m_dnsLookupHandle)
        return;
    m_dnsLookupHandle = 0;
    auto error = std::uint16_t((std::uint64_t(m.LParam) >> 16) & 0xFFFF);
    if (error == 0) {
        for (std::uint32_t address : m_hostEntry.Addresses) {
            in_addr a {};
            a.s_addr = address;
            m_dnsResultList.push_back(winsock::inet_ntoa(a));
        }
        if (!m_dnsResultList.empty())
            m_dnsResult = m_dnsResultList.front();
    }
    FireDnsLookupDone(error);
}

// Notifications for another handle and those arriving while paused are dropped. The low word of
// LParam holds the event bits and the high word the error. Events are handled in a fixed order,
// connect, read, write, accept, close, so data arriving together with the close reaches the reader
// before OnSessionClosed.
void TCustomWSocket::DoSocketNotification(TMessage& m)
{
    SOCKET s = SOCKET(m.WParam);
    if (s != m_hSocket || m_hSocket == INVALID_SOCKET || m_paused)
        return;
    unsigned events = unsigned(m.LParam) & 0xFFFF;
    auto error = std::uint16_t((std::uint64_t(m.LParam) >> 16) & 0xFFFF);
    auto alive = AliveGuard();
    // Each step may have closed, reconnected or freed the component; what
    // is left of the notification belongs to the socket it came for.
    auto gone = [&] { return !alive || m_hSocket != s; };

    // The state becomes wsConnected even when the connect failed; the handler sees the error, and
    // then a failed connection is closed.
    if (events & FD_CONNECT) {
        ChangeState(wsConnected);
        if (gone())
            return;
        FireSessionConnected(error);
        if (gone())
            return;
        if (error && m_state != wsClosed) {
            Close();
            return;
        }
    }
    if (events & FD_READ) {
        ReadEventLoop(error, false);
        if (gone())
            return;
    }
    if (events & FD_WRITE) {
        TryToSend();
        if (gone())
            return;
        if (m_allSent && OnDataSent) {
            FireDataSent(error);
            if (gone())
                return;
        }
    }
    if (events & FD_ACCEPT) {
        FireSessionAvailable(error);
        if (gone())
            return;
    }
    // The close hands on everything still waiting, ends a pending ReadLine, and reports
    // OnSessionClosed only while m_closeReported is unset.
    if ((events & FD_CLOSE) && m_state != wsConnecting) {
        ReadEventLoop(error, true);
        if (gone())
            return;
        if (m_lineMode) {
            EndLineMode();
            if (gone())
                return;
        }
        if (OnSessionClosed && !m_closeReported) {
            m_closeReported = true;
            FireSessionClosed(error);
            if (gone())
                return;
        }
        if (m_state != wsClosed)
            Close();
    }
}

// Each round calls the reader, line mode or OnDataAvailable, then asks FIONREAD whether more
// waits. It stops when nothing waits, on a read error, when the socket changes, or at the cap
// unless `all` is set. m_lastError is cleared each round, so only this round's error stops it.
void TCustomWSocket::ReadEventLoop(std::uint16_t error, bool all)
{
    SOCKET s = m_hSocket;
    auto alive = AliveGuard();
    for (int reads = 0; all || reads < kReadsPerNotification; ++reads) {
        m_lastError = 0;
        if (m_lineMode) {
            ReadLineChars();
            if (!alive)
                return;
        } else {
            std::int64_t before = m_readCount;
            bool handled = FireDataAvailable(error);
            // When FireDataAvailable reports the data unhandled, the bytes stay for a later
            // notification.
            if (!alive || !handled)
                return;
            // A handler that takes nothing would otherwise be called for
            // ever; what it left waits for the next notification.
            if (m_readCount == before)
                return;
        }
        if (m_lastError != 0 || m_hSocket != s || s == INVALID_SOCKET)
            return;
        unsigned long waiting = 0;
        if (winsock::ioctlsocket(s, winsock::FIONREAD_, &waiting) == SOCKET_ERROR) {
            m_lastError = winsock::WSAGetLastError();
            return;
        }
        if (waiting == 0)
            return;
    }
}

// Messages are pumped with no deadline; each round also feeds waiting bytes to the reader without
// waiting for a notification. It returns once the socket is closed or invalid, the component is
// freed, or FIONREAD fails.
void TCustomWSocket::DrainUntilClosed()
{
    auto alive = AliveGuard();
    auto closed = [&] { return !alive || m_hSocket == INVALID_SOCKET || m_state == wsClosed; };
    // Each round hands on what waits; the end of the connection arrives as
    // its close notification.
    PumpUntil([&] {
        unsigned long waiting = 0;
        if (closed() || winsock::ioctlsocket(m_hSocket, winsock::FIONREAD_, &waiting) == SOCKET_ERROR)
            return true;
        if (waiting > 0 && m_lineMode)
            ReadLineChars();
        else if (waiting > 0)
            FireDataAvailable(0);
        return closed();
    }, kNoDeadline);
}
