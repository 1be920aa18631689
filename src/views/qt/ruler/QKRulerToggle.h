// The ruler as a follower of display modes: a mode that hid or showed the ruler puts it back
// when it ends, unless the writer has shown or hidden it by hand in between.
#pragma once

#include "views/modes/QSDisplayModeControlled.h"

#include <string>

class QKRulerToggle : public QSDisplayModeControlled {
public:
    // "Ruler".
    std::string GetControlName() const override;

    // After a ruler was shown or hidden: a state other than the stored preference "Ruler Shown"
    // (on when unreadable) is the writer's own, so every mode of the application forgets how
    // to restore the ruler.
    void RulerChanged(bool shown);
};
