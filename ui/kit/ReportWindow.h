#pragma once
// The behaviour every report window shares: a child of the main window,
// carrying the game's icon, with its own 100 ms timer that redraws when the
// window's redraw flag is 1 (at most once an interval, also when the clock's
// ticks bring the look; a window out of sight, minimised too, takes the
// flag, decides then what the flag asks of it besides drawing, closing
// itself included, and draws once it is in sight), and a WindowOpen entry
// that is 1 while it is open.
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>

#include "platform/ClockPace.h"
#include "platform/Window.h"
#include "state/GameState.h"

// How often a report window looks at its redraw flag.
inline constexpr std::chrono::milliseconds kReportLookPeriod{100};

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // `dirty` is the window's redraw flag in the game state.
    ReportWindow(Window w, Value GameState::*dirty, GameState& g, QWidget* parent = nullptr);
    ~ReportWindow() override;
    Window window() const { return window_; }
    // The game this window shows.
    GameState& game() const { return game_; }

signals:
    // After each look at the redraw flag, for the window's further stages.
    void fired();

protected:
    // Draws the window from the game state.
    virtual void Redraw() = 0;
    // What the window does each time it takes its redraw flag, whether it
    // draws now or once it is in sight. A window that closes itself here
    // draws no more.
    virtual void FlagTaken() {}
    // Nothing of it in sight: shown below the main window's edge or under
    // another window, or minimised to its title in the area.
    bool OutOfSight() const;
    void Timer1_Timer();
    // One firing: the look at the redraw flag, then the further stages.
    void Fire();
    void closeEvent(QCloseEvent* e) override;
    QTimer Timer1;

private:
    Window window_;
    Value GameState::*dirty_;
    std::optional<ClockTime> lastFired_;  // when the window last looked at its flag
    GameState& game_;
    bool closed_ = false;
    bool drawPending_ = false;  // the flag was taken with the window out of sight
};
