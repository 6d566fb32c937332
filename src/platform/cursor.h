#pragma once
// The mouse pointer during long work: the routines set the wait pointer and put the arrow
// back themselves; WaitCursor does both for a scope.

namespace platform {

enum class CursorShape { Arrow, Wait };

void setCursor(CursorShape shape);
CursorShape currentCursor();
inline void setWaitCursor() { setCursor(CursorShape::Wait); }
inline void setArrowCursor() { setCursor(CursorShape::Arrow); }

class WaitCursor {
public:
    WaitCursor() { setWaitCursor(); }
    ~WaitCursor() { setArrowCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform
