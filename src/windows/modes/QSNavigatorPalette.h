// The navigator's floating palette as distraction-free mode sees it: whether it is shown, and
// the show-or-hide command that flips it. The navigator installs it; while none is installed
// there is no palette to hide.
#pragma once

// Held by QSAbstractSingleton<QSNavigatorPalette>, which makes none by itself.
class QSNavigatorPalette {
public:
    virtual ~QSNavigatorPalette() = default;

    virtual bool IsShown() const = 0;
    // Hides a shown palette, shows a hidden one.
    virtual void ShowOrHide() = 0;
};
