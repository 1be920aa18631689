// The platform's small notices to the user, such as the alert sound for a refused key.
#pragma once

#include <cstdint>

// The platform layer installs it into QSAbstractSingleton<QSUserLiason>; without one, notices
// are dropped.
class QSUserLiason {
public:
    virtual ~QSUserLiason() = default;

    // Sounds the alert; every caller passes kind 0.
    virtual void Beep(int32_t kind) = 0;
};

// Beeps through the installed liaison; nothing when none is installed.
void QSBeep(int32_t kind = 0);
