#pragma once
// Keys every window of the program answers, whichever control has the
// focus:
// - Shift+F10 opens the focused control's context menu as the Menu key
//   does (a laptop has no Menu key): where the control puts its caret, in
//   an editor at the caret;
// - Alt+F4 closes the active window as its close box does. A window
//   manager that keeps Alt+F4 for itself grabs the key, which then never
//   reaches the program: the window is closed once, by the window manager.
// A menu item that carries either key runs instead, and an open pop-up
// menu keeps the keyboard to itself.

// Watches the program's keys from now on; once is enough.
void WatchWindowKeys();
