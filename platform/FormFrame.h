#pragma once
// What a window manager is told of a form as it shows, from the form's
// border style, border icons and form style: the kind of window, the
// buttons its frame offers, whether its size is fixed, and whether it
// belongs to the window it was opened from. Without a window manager none
// of it shows.

#include "platform/Form.h"

#include <Qt>

class QWidget;

struct TFrameRequest {
    Qt::WindowFlags Flags;    // the kind of window and its frame's buttons
    bool FixedSize = false;   // its size limits are its size
    bool Owned = false;       // transient for the window it was opened from
    bool DialogType = false;  // a dialog without an owner (a program's main window)
};

// `current`: the window's flags now, which a tool window keeps.
TFrameRequest FrameRequest(TFormBorderStyle, TBorderIcons, TFormStyle, bool mainWindow, Qt::WindowFlags current);

// Tells the window manager that the window, which has no owner, is a dialog;
// Qt makes only an owned window one.
void MarkAsDialog(QWidget*);

// Asks the window manager to give the window the keyboard as the user's own
// request does. A program's request is refused by a window manager that
// guards the focus once the user has pressed a key since the program last
// heard the time: a dialog that closes by a key and takes the one it came
// from with it would leave the keyboard nowhere.
void ActivateAsUser(QWidget*);
