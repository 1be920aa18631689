/*
 * Names the full-screen follower of display modes with a fixed string.
 */
#include "windows/qt/controllers/QKFullscreenToggle.h"

std::string QKFullscreenToggle::GetControlName() const {
    return "Fullscreen";
}
