#pragma once
// Giving the event loop a turn inside long loops. The window repaints, but no click or key
// is delivered, so no command can start on half-built tables; at most one turn per 16 ms.

namespace platform {

void yieldToEventLoop();
// Number of turns actually given (tests use it to see that long work yields).
long long yieldCount();

} // namespace platform
