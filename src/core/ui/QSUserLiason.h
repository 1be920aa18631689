// The platform's small notices to the user, such as the alert sound for a refused key.
#pragma once

#include "core/geometry/QSGenericPoint.h"

#include <cstdint>
#include <string>

// The platform layer installs it into QSAbstractSingleton<QSUserLiason>; without one, notices
// are dropped.
class QSUserLiason {
public:
    virtual ~QSUserLiason() = default;

    // Sounds the alert; every caller passes kind 0.
    virtual void Beep(int32_t kind) = 0;

    // A tool tip with the text at the point, in screen coordinates; the script text shows one
    // over what the pointer rests on. It stays until hidden or until the platform hides it.
    virtual void ShowTip(const std::string& text, const QSGenericPoint<int>& point) = 0;
    virtual void HideTip() = 0;

    // A macro's text proposed where its alias was typed (the caret, in screen coordinates),
    // until withdrawn.
    virtual void ShowMacroProposal(const std::string& text, const QSGenericPoint<int>& point) = 0;
    virtual void HideMacroProposal() = 0;
};

// Beeps through the installed liaison; nothing when none is installed.
void QSBeep(int32_t kind = 0);
