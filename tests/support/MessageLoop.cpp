/*
 * Pumps messages until `done` holds or the timeout passes; RunFor just waits, never done.
 */
#include "tests/support/MessageLoop.h"

#include "platform/MessagePump.h"
#include "platform/Messages.h"

bool RunUntil(const std::function<bool()>& done, int timeoutMs) { return PumpUntil(done, GetTickCount64() + std::uint64_t(timeoutMs)); }

void RunFor(int ms) { RunUntil([] { return false; }, ms); }
