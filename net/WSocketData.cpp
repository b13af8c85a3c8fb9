// The send queue, the receive calls, and the operations that wait: Wait,
// ReadLine and Flush.

#include "net/WSocket.h"

#include "net/Wait.h"
#include "platform/MessagePump.h"

#include <algorithm>

namespace {

// Pieces handed to the platform in one call: many blocks per call keep the
// number of calls down without copying the blocks together.
constexpr int kPiecesPerSend = 128;

// Negative seconds count as zero, so the deadline is never in the past. For example, 5 gives the
// current 64-bit millisecond tick count plus 5000, and -3 gives the tick count itself.
std::uint64_t secondsFromNow(int seconds) { return GetTickCount64() + std::uint64_t(std::max(seconds, 0)) * 1000; }

}

// The return value is the whole length queued, not what went out. For example, a Send of 10000
// bytes of which the platform takes 4000 returns 10000 and leaves 6000 in the queue for the next
// write notification. A socket that is not connected reports WSAENOTCONN and returns -1.
int TCustomWSocket::Send(const void* data, int length)
{
    if (m_state != wsConnected) {
        winsock::WSASetLastError(WSAENOTCONN);
        ReportSocketError("Send");
        return -1;
    }
    // Clearing the flag first leaves it to TryToSend alone to set it again once the queue has
    // gone. A zero or negative length queues nothing and returns 0.
    m_allSent = false;
    if (length > 0)
        QueueData(static_cast<const char*>(data), length);
    else
        length = 0;
    // TryToSend may close the socket or run an error handler that frees the component; in that
    // case no member may be touched afterwards, so the length is returned at once.
    auto alive = AliveGuard();
    TryToSend();
    if (!alive)
        return length;
    // OnDataSent always comes from the message loop, never from inside Send.
    if (m_allSent && m_hSocket != INVALID_SOCKET)
        PostSelfWrite();
    return length;
}

int TCustomWSocket::SendStr(const std::string& text) { return Send(text.data(), int(text.size())); }

// The window, socket and session are captured now, at posting time. The call runs later from the
// message loop and sends an FD_WRITE notification for the captured socket through WndProc, so
// OnDataSent comes through the same path as a platform notification.
void TCustomWSocket::PostSelfWrite()
{
    auto alive = AliveGuard();
    HWND window = m_window;
    SOCKET s = m_hSocket;
    std::uint64_t session = m_session;
    PostCall([this, alive, window, s, session] {
        // Dropped when the component has gone or its connection has changed.
        if (!alive || m_session != session)
            return;
        SendMessage(window, WM_ASYNCSELECT, WPARAM(s), LPARAM(FD_WRITE));
    });
}

// The free room of the last block is filled first, then fresh blocks of m_bufferSize are appended;
// Write returns how many bytes it took. For example, with blocks of 1024, 1000 bytes free and 2500
// to queue: 1000 go into the last block, 1024 into a new one and 476 into a third.
void TCustomWSocket::QueueData(const char* data, int length)
{
    if (m_bufferList.empty())
        m_bufferList.push_back(std::make_unique<TBuffer>(m_bufferSize));
    int done = m_bufferList.back()->Write(data, length);
    while (done < length) {
        m_bufferList.push_back(std::make_unique<TBuffer>(m_bufferSize));
        done += m_bufferList.back()->Write(data + done, length - done);
    }
}

// Each round drops the drained front blocks, offers up to kPiecesPerSend pending blocks in one
// call, and removes the bytes that went out from the front of the queue. A partial send stops the
// loop until the next write notification; a full send goes round again until nothing is pending.
void TCustomWSocket::TryToSend()
{
    if (m_hSocket == INVALID_SOCKET)
        return;
    if (m_bufferList.empty()) {
        // Nothing was ever queued (a send of 0 bytes): all of it has gone.
        m_allSent = true;
        return;
    }
    auto alive = AliveGuard();
    WSABUF pieces[kPiecesPerSend];
    for (;;) {
        // A drained first block is freed unless it is the only one, which
        // stays for reuse.
        int pending = 0;
        m_bufferList.front()->Peek(pending);
        while (pending == 0 && m_bufferList.size() > 1) {
            m_bufferList.pop_front();
            m_bufferList.front()->Peek(pending);
        }
        if (pending == 0) {
            m_allSent = true;
            return;
        }

        int count = 0;
        long long total = 0;
        // Only a stream socket without send flags gathers several blocks per call; a datagram goes
        // as one message from the first block, and a flagged send goes one block at a time.
        bool gather = m_type == SOCK_STREAM && m_sendFlags == 0;
        for (auto& block : m_bufferList) {
            int n = 0;
            const char* p = block->Peek(n);
            if (n == 0 || count == kPiecesPerSend)
                break;
            pieces[count++] = WSABUF { std::uint32_t(n), p };
            total += n;
            if (!gather)
                break;
        }

        int sent;
        if (m_type == SOCK_DGRAM)
            sent = winsock::sendto(m_hSocket, pieces[0].buf, int(pieces[0].len), m_sendFlags, &m_sin, sizeof m_sin);
        else if (count == 1)
            sent = winsock::send(m_hSocket, pieces[0].buf, int(pieces[0].len), m_sendFlags);
        else
            sent = winsock::WSASend(m_hSocket, pieces, count, m_sendFlags);

        // Removal walks the blocks in order. For example, 1500 bytes sent over blocks of 1000 and
        // 800 empty the first block and take 500 from the second; sent < total means the
        // platform's buffer is full.
        if (sent > 0) {
            m_sentCount += sent;
            int left = sent;
            for (auto& block : m_bufferList) {
                if (left == 0)
                    break;
                left -= block->Remove(left);
            }
            if (sent < total)
                return;
            continue;
        }
        if (sent == 0)
            return;
        int error = winsock::WSAGetLastError();
        // These errors mean the connection has gone, so the socket is closed rather than an error
        // reported. WSAEWOULDBLOCK is the usual full-buffer case, after which the platform posts
        // FD_WRITE again.
        if (error == WSAEINVAL || error == WSAENOTSOCK || error == WSAECONNRESET || error == WSAENOTCONN) {
            Close();
            return;
        }
        if (error == WSAEWOULDBLOCK)
            return;
        ReportSocketError("TryToSend failed");
        return;
    }
}

// A negative result records the platform's error in m_lastError, which stops ReadEventLoop; a
// non-negative result adds to ReadCount, which ReadEventLoop compares to see whether a handler
// took anything.
int TCustomWSocket::Receive(void* buffer, int size)
{
    int n = winsock::recv(m_hSocket, static_cast<char*>(buffer), size, 0);
    if (n < 0)
        m_lastError = winsock::WSAGetLastError();
    else
        m_readCount += n;
    return n;
}

int TCustomWSocket::ReceiveFrom(void* buffer, int size, sockaddr_in& from, int& fromLength)
{
    int n = winsock::recvfrom(m_hSocket, static_cast<char*>(buffer), size, 0, &from, &fromLength);
    if (n < 0)
        m_lastError = winsock::WSAGetLastError();
    else
        m_readCount += n;
    return n;
}

// One byte is read per recv, and only while FIONREAD reports bytes waiting, so the call never
// blocks. The line builds up in m_line across calls, each read notification continuing it, and
// reading stops once the state leaves wsConnected.
void TCustomWSocket::ReadLineChars()
{
    if (m_hSocket == INVALID_SOCKET) {
        EndLineMode();
        return;
    }
    auto alive = AliveGuard();
    while (m_state == wsConnected) {
        unsigned long waiting = 0;
        if (winsock::ioctlsocket(m_hSocket, winsock::FIONREAD_, &waiting) == SOCKET_ERROR) {
            m_lineMode = false;
            ReportSocketError("ioctlSocket");
            return;
        }
        // The line stays open; the next read notification resumes it through ReadEventLoop.
        if (waiting == 0)
            return;
        char c = 0;
        int n = winsock::recv(m_hSocket, &c, 1, 0);
        if (n == 1) {
            ++m_readCount;
            bool end = c == '\n';
            bool tooLong = false;
            if (c != '\n' && c != '\r') {
                m_line += c;
                m_lineLength = int(m_line.size());
                // The line ends here as if LF had come: a peer cannot make
                // it grow past its limit.
                if (m_lineLength >= MaxLineLength) {
                    end = true;
                    tooLong = true;
                }
            }
            // The handler is run from a copy, so it stays alive even if it replaces OnLineTooLong;
            // the alive check covers a handler that frees the component.
            if (tooLong && OnLineTooLong && !Destroying()) {
                auto handler = OnLineTooLong;
                handler(this);
                if (!alive)
                    return;
            }
            if (end) {
                EndLineMode();
                return;
            }
            continue;
        }
        // A zero-byte read means the peer has closed; line mode ends before Close.
        if (n == 0) {
            m_lineMode = false;
            Close();
            return;
        }
        int error = winsock::WSAGetLastError();
        // The byte count was checked just before, so the loop asks FIONREAD again rather than
        // failing.
        if (error == WSAEWOULDBLOCK)
            continue;
        if (error == WSAECONNRESET) {
            m_lineMode = false;
            Close();
            return;
        }
        ReportSocketError("ReadLine");
        return;
    }
}

// Multithreaded, the messages are pumped here until `done` or the deadline;
// otherwise the wait object runs modally until the socket ends its wait.
void TCustomWSocket::waitUntil(int seconds, const std::function<bool()>& done)
{
    // In the multithreaded branch `done` is only evaluated while the component lives. In the other
    // branch, Hide is called only if the wait control survived its modal run.
    auto alive = AliveGuard();
    if (MultiThreaded) {
        PumpUntil([&] { return !alive || done(); }, secondsFromNow(seconds));
        return;
    }
    TWait* wait = WaitCtrl();
    auto waitAlive = wait->AliveGuard();
    wait->SetCaption(std::to_string(seconds));
    wait->Show();
    wait->RunModal();
    if (waitAlive)
        wait->Hide();
}

// A line left unfinished by an earlier call that timed out keeps m_lineMode set, so its text is
// kept and extended rather than cleared. Bytes already waiting are read before any wait; on
// timeout the caller gets the part collected so far, and if the component was freed an empty line.
void TCustomWSocket::ReadLine(int seconds, std::string& line)
{
    if (!MultiThreaded && !WaitCtrl()) {
        ReportError("No wait object assigned");
        return;
    }
    if (!m_lineMode) {
        m_line.clear();
        m_lineLength = 0;
    }
    m_lineMode = true;
    auto alive = AliveGuard();
    ReadLineChars();
    if (!alive) {
        line.clear();
        return;
    }
    if (m_lineMode) {
        ++m_waiting;
        waitUntil(seconds, [this] { return !m_lineMode; });
        if (!alive) {
            line.clear();
            return;
        }
        --m_waiting;
    }
    line = m_line;
}

// A socket already in the state returns false without waiting, so false alone does not show that
// the state is absent. Without MultiThreaded and without a wait control, WSANO_DATA is reported.
bool TCustomWSocket::Wait(int seconds, TSocketState state)
{
    if (m_state == state)
        return false;
    m_awaitedState = state;
    m_hasAwaitedState = true;
    auto alive = AliveGuard();
    if (!MultiThreaded && !WaitCtrl()) {
        winsock::WSASetLastError(WSANO_DATA);
        ReportSocketError("TWSocket.Wait");
        if (alive)
            m_hasAwaitedState = false;
        return false;
    }
    ++m_waiting;
    waitUntil(seconds, [this, state] { return m_state == state; });
    if (!alive)
        return false;
    --m_waiting;
    bool reached = m_state == state;
    m_hasAwaitedState = false;
    return reached;
}

// `sent` is both the step and the test: each pump round pushes the queue on, then reports done
// when it has gone, the socket is invalid or the component freed. In the other branch the wait
// control counts down from FlushTimeout, and its timer stopping also ends the pump.
void TCustomWSocket::Flush()
{
    auto alive = AliveGuard();
    // Each round pushes the queue on, until it has gone or the connection has.
    auto sent = [&] {
        if (alive && m_hSocket != INVALID_SOCKET && !m_allSent)
            TryToSend();
        return !alive || m_hSocket == INVALID_SOCKET || m_allSent;
    };
    if (MultiThreaded) {
        // Bounded like the countdown: a peer that stops reading must not
        // hold the caller for ever.
        PumpUntil(sent, secondsFromNow(FlushTimeout));
        return;
    }
    TWait* wait = WaitCtrl();
    if (!wait) {
        ReportError("No wait object assigned");
        return;
    }
    auto waitAlive = wait->AliveGuard();
    // It runs on both the normal and the exception path, so the counter and the countdown are
    // undone even if a handler throws while messages are pumped; each is touched only if it still
    // exists.
    auto finish = [&] {
        if (alive)
            --m_waiting;
        if (waitAlive) {
            wait->Stop();
            wait->Hide();
        }
    };
    ++m_waiting;
    wait->SetCaption(std::to_string(FlushTimeout));
    wait->Show();
    wait->Start();
    try {
        PumpUntil([&] { return !waitAlive || !wait->Running() || sent(); }, kNoDeadline);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}
