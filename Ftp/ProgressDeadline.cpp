#include "Ftp/ProgressDeadline.h"

#include <algorithm>

TProgressDeadline::TProgressDeadline(int timeoutSeconds, std::uint64_t now)
    : m_timeout(std::uint64_t(std::max(timeoutSeconds, 0)) * 1000)
    , m_lastMove(now)
{
}

void TProgressDeadline::Look(std::uint64_t now, const TFtpTransferProgress& p)
{
    if (m_ended)
        return;
    if (p.Ended) {
        AwaitFinalReply(now);
        return;
    }
    NoteProgress(now, p);
    NoteFullBuffers(now, p);
    if (p.Whole && !m_whole)
        AllowForUnread(now, p);
    else if (m_whole && p.Window > m_topWindow)
        CountWindowGrowth(now, p.Window);
}

// Data reaching the other side, or a server whose window opens as its
// program reads, keeps the caller waiting; bytes that only fill the
// platform's buffers for a server that has stopped reading do not.
void TProgressDeadline::NoteProgress(std::uint64_t now, const TFtpTransferProgress& p)
{
    if (p.Taken == m_last.Taken && p.Window == m_last.Window && p.Whole == m_last.Whole)
        return;
    m_last = p;
    m_lastMove = now;
}

// A closed window: the server's buffers are full, so what its system took
// between two such looks is what its program read meanwhile.
void TProgressDeadline::NoteFullBuffers(std::uint64_t now, const TFtpTransferProgress& p)
{
    if (p.Window != 0 || p.Taken <= 0 || p.Whole)
        return;
    // Only the last looks count: the server's buffers may have grown
    // before, and what filled them then was not read.
    m_full.emplace_back(now, p.Taken);
    while (now - m_full.front().first > kRateSpan)
        m_full.pop_front();
}

// What the server's system took beyond what its program has read at the
// measured rate since the connection began still waits in its buffers;
// without a rate, possibly all of it.
void TProgressDeadline::AllowForUnread(std::uint64_t now, const TFtpTransferProgress& p)
{
    m_whole = true;
    m_wholeAt = now;
    m_wholeWindow = m_topWindow = p.Window;
    double rate = FullRate();
    m_unread = double(p.Taken);
    if (rate > 0 && p.Start != 0 && now > p.Start)
        m_unread = std::clamp(double(p.Taken) - rate * double(now - p.Start), 0.0, double(p.Taken));
    if (rate > 0)
        m_allowance = std::uint64_t(std::min(kMargin * m_unread, double(p.Taken)) / rate);
    else
        // Its reading may never show (its window can stay where its growth
        // stopped): it is held to taking a window's worth in each Timeout
        // instead of anything at all.
        m_allowance = std::uint64_t(double(m_timeout) * m_unread / std::max(double(p.Window), kLeastWindow));
}

// Each growth of the window is what the program read since the one before;
// over a second or more it gives the rate at which the rest goes once the
// growth can no longer be seen.
void TProgressDeadline::CountWindowGrowth(std::uint64_t now, std::uint32_t window)
{
    m_topWindow = window;
    double read = double(m_topWindow - m_wholeWindow);
    if (now < m_wholeAt + kShortestSpan)
        return;
    double rate = read / double(now - m_wholeAt);
    m_allowance = std::uint64_t(kMargin * std::max(m_unread - read, 0.0) / rate);
}

void TProgressDeadline::AwaitFinalReply(std::uint64_t now)
{
    m_ended = true;
    m_lastMove = now;
    m_allowance = 0;
}

double TProgressDeadline::FullRate() const
{
    if (m_full.empty())
        return 0;
    auto rate = [](const auto& from, const auto& to) {
        if (to.first < from.first + kShortestSpan || to.second <= from.second)
            return 0.0;
        return double(to.second - from.second) / double(to.first - from.first);
    };
    const auto& first = m_full.front();
    const auto& last = m_full.back();
    if (last.first < first.first + 2 * kHalfSpan)
        return rate(first, last);
    // Buffers that grow while the window stays closed show as a jump in
    // what the server took, not as reading: the slower half of the looks
    // is the one without it. A half without any taken gives no rate.
    auto middle = std::find_if(m_full.begin(), m_full.end(),
        [&](const auto& look) { return look.first >= first.first + (last.first - first.first) / 2; });
    return std::min(rate(first, *middle), rate(*middle, last));
}
