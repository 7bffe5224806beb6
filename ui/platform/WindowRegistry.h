#pragma once
// How the game's windows are found, opened and closed: the registry of the
// windows built so far by their Window name, the main window they live in,
// the frame of a child window that cannot fill their area, and the toggle
// behind every command that shows a report window.
#include <QWidget>
#include <functional>

#include "platform/Window.h"

class QMdiArea;
struct GameState;

// The main window and its child-window area (set by the main window). A
// child maximised in the area never makes the windows after it open
// maximised.
QWidget* MainWidget();
QMdiArea* MainMdiArea();
void SetMainWindow(QWidget* main, QMdiArea* area);
// The frame a window has in the area of child windows (whose size, place and
// state are the window's outer ones), else the window itself.
QWidget* FrameOf(QWidget* w);
// The frame of a child window whose size rule will not let it fill the
// area (the scene caps its size, the stock lists and the delivery schedule
// their width): sizable, with a title, a system menu and the minimise and
// close buttons, and nothing to maximise it. The area keeps the frame a
// window chose (ShowForm), so its system menu offers no Maximise and a
// double click on its title leaves its size alone.
inline constexpr Qt::WindowFlags kFrameWithoutMaximise = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                         Qt::WindowCloseButtonHint;

// A window the game can open. Windows that are not built yet are simply not
// registered: opening them does nothing.
struct WindowInfo {
    Window window;
    bool modal;                                      // shown modally (dialogs) or as a child window
    std::function<QWidget*(GameState& g)> create;    // makes the window for the game it shows
    // For a child window that comes and goes all through play: starts the
    // closed window `w` afresh for the game `g`, as `create` would have
    // made it, and says whether it could (else a new one is made). Such a
    // window is hidden when it closes and kept for its next opening.
    std::function<bool(QWidget* w, GameState& g)> reopen = nullptr;
};
void RegisterWindow(const WindowInfo& info);
bool IsWindowBuilt(Window w);

// Opens window `w` of the game `g`: a dialog modally (returns when it has
// closed; it is deleted once the event loop is back), a child window modeless; a child window that is open already
// comes to the front as the active one. A child window that chose its own
// frame (Qt::CustomizeWindowHint and the buttons it offers) keeps it in the
// area. False when the window is not built.
bool ShowForm(Window w, GameState& g);
// The window if it is open, else null.
QWidget* OpenForm(Window w);
bool IsFormOpen(Window w);
// Closes the window if it is open (its own closing step runs). It counts as
// closed at once and is deleted once the event loop is back, never inside a
// call that may still be using it; a window that can be reopened is kept
// hidden instead.
void CloseForm(Window w);

// Closes every window but the main window, the new-game dialog and the
// clerk-advice pop-up, in the order of their numbers.
void UnloadAllForms();

// The command behind every menu item and toolbar button that shows a report
// window: opens it when closed; when it is the active child, minimises it
// (normal) or restores it (minimised); otherwise restores or focuses it.
void ToggleReportWindow(Window w, GameState& g);
