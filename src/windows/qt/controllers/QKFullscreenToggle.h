// Full screen as a follower of display modes: a window that the writer took out of full screen
// by hand tells its mode so, and the mode's end then leaves it out of full screen.
#pragma once

#include "views/modes/QSDisplayModeControlled.h"

#include <string>

class QKFullscreenToggle : public QSDisplayModeControlled {
public:
    // "Fullscreen".
    std::string GetControlName() const override;
};
