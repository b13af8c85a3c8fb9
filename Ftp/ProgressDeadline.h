#pragma once
// How far a transfer has come, and when a synchronous wait for it gives up.

#include <cstdint>
#include <deque>
#include <utility>

// How far the running transfer has come.
struct TFtpTransferProgress {
    // Bytes that have reached the other side: received, or acknowledged
    // by the server's system (not merely queued for it).
    std::int64_t Taken = 0;
    // An upload: the receive window the server offers, which opens
    // again as the server's program reads.
    std::uint32_t Window = 0;
    // An upload: the server's system holds the whole file and its end.
    bool Whole = false;
    // When the data connection began (tick count).
    std::uint64_t Start = 0;
    // The data connection has ended: nothing more comes of it.
    bool Ended = false;
};

// When a synchronous wait gives up: Timeout after the last sign of progress,
// which is data the other side takes (for an upload, bytes its system
// acknowledges), the window an upload's server offers growing as its
// program reads, or the end of the data connection.
// - Once the server's system holds the whole upload, its program's reading
//   shows only as that window growing (the client asks every second). When
//   the growth stops, what may still sit unread is allowed for: at the rate
//   the server has been reading, half as much again, or without a rate, a
//   window's worth each Timeout. A window that has grown by all of it
//   leaves nothing to allow for.
// - Once the data connection has ended, only the final reply is awaited:
//   Timeout from then, and no allowance carries over.
class TProgressDeadline {
public:
    TProgressDeadline(int timeoutSeconds, std::uint64_t now);
    // Takes in what the client sees of the transfer now.
    void Look(std::uint64_t now, const TFtpTransferProgress&);
    std::uint64_t At() const { return m_lastMove + m_timeout + m_allowance; }

private:
    // The steps of a look, each one line of the rule above.
    void NoteProgress(std::uint64_t now, const TFtpTransferProgress&);
    void NoteFullBuffers(std::uint64_t now, const TFtpTransferProgress&);
    void AllowForUnread(std::uint64_t now, const TFtpTransferProgress&);
    void CountWindowGrowth(std::uint64_t now, std::uint32_t window);
    void AwaitFinalReply(std::uint64_t now);
    // Bytes per millisecond the server read while its buffers were full; 0: unknown.
    double FullRate() const;

    // What may still be unread is allowed for with half as much again.
    static constexpr double kMargin = 1.5;
    // The least window a server that holds the whole file is held to
    // taking each Timeout.
    static constexpr double kLeastWindow = 65536;
    // A rate is measured over a second at least.
    static constexpr std::uint64_t kShortestSpan = 1000;
    // Looks at a server with full buffers count over the last kRateSpan
    // milliseconds; looks spanning twice kHalfSpan are measured in halves.
    static constexpr std::uint64_t kRateSpan = 20000;
    static constexpr std::uint64_t kHalfSpan = 2000;

    std::uint64_t m_timeout;
    std::uint64_t m_lastMove;
    std::uint64_t m_allowance = 0;
    TFtpTransferProgress m_last;
    // Looks at a server with full buffers: time, bytes taken.
    std::deque<std::pair<std::uint64_t, std::int64_t>> m_full;
    // Since the server's system held the whole file: when, the window it
    // offered then, the largest since, and what may have been unread then.
    bool m_whole = false;
    std::uint64_t m_wholeAt = 0;
    std::uint32_t m_wholeWindow = 0;
    std::uint32_t m_topWindow = 0;
    double m_unread = 0;
    // The data connection has ended: the deadline stays where that put it.
    bool m_ended = false;
};
