#pragma once
// The platform the window tests run on: the desktop side of the seam, as
// the program has it, but its time (Platform::Now) stands where the tests
// put it. The game clock runs the ticks due by that time and no others, the
// floor view plans its frames on it, and the report windows' looks after a
// run of ticks go by it, so a test gets the ticks and the frames it moves
// the time on for, however fast the machine is. The windows' own Qt timers
// still fire while a test lets the event loop run (the floor view's frames,
// a report window's look, a dialog's own count): a test that counts what
// they do stops them and fires them itself.
#include <chrono>

#include "ui/kit/ReportWindow.h"
#include "ui/platform/QtPlatform.h"

class WindowTestPlatform final : public QtPlatform {
public:
    ClockTime Now() const override { return now_; }
    // Moves the time on by `span`; it never goes back.
    void MoveTimeOn(ClockTime::duration span) {
        if (span > ClockTime::duration::zero()) now_ += span;
    }

private:
    ClockTime now_{};
};

// The one the test program installs.
WindowTestPlatform& TestPlatform();

// Every open report window looks at its redraw flag now, as it does after a
// run of the clock's ticks once its period has passed since its last look
// (ReportWindow.h). The time moves on by that period first, with the game
// clock held meanwhile, so no tick of a running game falls due by it.
inline void LookAtRedrawFlags() {
    {
        ClockHold hold(TestPlatform());
        TestPlatform().MoveTimeOn(kReportLookPeriod);
    }
    TestPlatform().TicksRan();
}
