// The toolbar as a follower of display modes: a toolbar the writer shows or hides by hand is
// not put back when the window's mode ends.
#pragma once

#include "views/modes/QSDisplayModeControlled.h"

#include <string>

class QKToolbarCommand : public QSDisplayModeControlled {
public:
    // "Toolbar".
    std::string GetControlName() const override;
};
