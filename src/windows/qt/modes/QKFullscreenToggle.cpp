/*
 * Gives the fullscreen toggle its fixed control name, "Fullscreen".
 */
#include "windows/qt/modes/QKFullscreenToggle.h"

std::string QKFullscreenToggle::GetControlName() const {
    return "Fullscreen";
}
