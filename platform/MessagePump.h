#pragma once
// Waiting inside the message loop, the one way there is: a blocking
// operation pumps messages until its condition holds or its deadline comes,
// and sleeps here between rounds without burning the processor.

#include <cstdint>
#include <functional>
#include <limits>

// A deadline that never comes: the pump runs until its condition holds.
constexpr std::uint64_t kNoDeadline = std::numeric_limits<std::uint64_t>::max();

// Handles messages one round at a time (what waits now; messages posted
// meanwhile belong to the next round) until `done` holds (true) or the tick
// count reaches `deadline()` (false). Both are looked at before every round,
// so a peer that keeps messages coming holds nobody past the deadline; the
// deadline is asked afresh each time, so that a caller may move it as its
// work progresses. `done` may do a step of the caller's own work each round.
bool PumpUntil(const std::function<bool()>& done, const std::function<std::uint64_t()>& deadline);
// The same with a deadline that stays where it is.
bool PumpUntil(const std::function<bool()>& done, std::uint64_t deadline);
