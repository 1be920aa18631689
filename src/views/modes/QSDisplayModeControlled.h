// What an object that follows display modes offers: the name under which its restore action is
// kept, and a way to withdraw that action when the user changes its setting by hand while a
// mode is on, so that the mode's end does not undo the user's own choice.
#pragma once

#include <string>

class QSDisplayModeControlled {
public:
    virtual ~QSDisplayModeControlled() = default;

    // "Ruler", "Fullscreen", "Toolbar", "Floating Palette", ...
    virtual std::string GetControlName() const = 0;
    // Of the application's mode.
    virtual void DetachFromMode(int modeId);
    virtual void DetachFromMode(const void* owner, int modeId);
};
