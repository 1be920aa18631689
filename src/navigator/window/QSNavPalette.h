// The navigator's window as the palette that distraction-free mode hides while it lasts and
// shows again when it ends, through the navigator's own show-or-hide command.
#pragma once

#include "windows/modes/QSNavigatorPalette.h"

class QSNavPalette : public QSNavigatorPalette {
public:
    bool IsShown() const override;
    void ShowOrHide() override;
};
