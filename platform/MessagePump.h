#pragma once
// Waiting inside the message loop without burning the processor: the
// blocking operations of the socket layer pump messages until their
// condition holds, and sleep here between rounds.

#include <cstdint>
#include <functional>
#include <limits>

// Returns once at least one event has been handled or `maxMs` have passed.
void WaitForMessages(int maxMs);

// A deadline that never comes: the pump runs until its condition holds.
constexpr std::uint64_t kNoDeadline = std::numeric_limits<std::uint64_t>::max();

// Handles messages one round at a time (what waits now; messages posted
// meanwhile belong to the next round) until `done` holds (true) or the tick
// count reaches `deadline()` (false). Both are looked at before every round,
// so a peer that keeps messages coming holds nobody past the deadline; the
// deadline is asked afresh each time, so that a caller may move it as its
// work progresses. `done` may do a step of the caller's own work each round.
bool PumpUntil(const std::function<bool()>& done, const std::function<std::uint64_t()>& deadline);
