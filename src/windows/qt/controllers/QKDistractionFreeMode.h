// Distraction-free writing: a script window in full screen without the furniture around the
// script. Each window in the mode holds a QKDistractionFreeMode, registered for the window's
// display-mode owner; while at least one does, the application holds one QKAppDistractionFreeMode,
// which hid the navigator's palette, the rozov edo and the rulers. Both put back only what they
// took away, and only what the writer did not change by hand meanwhile.
#pragma once

#include "views/modes/QSDisplayMode.h"

#include <QPointer>

#include <map>
#include <string>

class QKScriptWindowController;
class QSDisplayModeMgr;
class QWidget;

class QKDistractionFreeMode : public QSDisplayMode {
public:
    using Settings = std::map<std::string, std::string>;

    static constexpr int kModeId = 1;
    static constexpr const char* kNameKey = "Name";
    static constexpr const char* kName = "Distraction Free";
    // The settings' keys and the names of the restore actions.
    static constexpr const char* kFloatingPalette = "Floating Palette";
    static constexpr const char* kRuler = "Ruler";
    static constexpr const char* kFullscreen = "Fullscreen";
    static constexpr const char* kToolbar = "Toolbar";

    class QKAppDistractionFreeMode;

    // Everything the mode may take away: the name, the palette, the rozov edo, the rulers and
    // full screen.
    static Settings DefaultSettings();

    // With empty settings the mode takes away what the defaults name. With settings (a mode
    // restored from its saved state) it changes nothing and only learns how to put back what
    // the settings name. The application's mode is registered in modes, the registry the
    // caller registers this one in, when it is not on yet.
    QKDistractionFreeMode(QKScriptWindowController& controller, QSDisplayModeMgr& modes,
                          const Settings& settings);
    // Ends the application's mode when no window is left in the mode, then leaves full screen
    // and shows the toolbar again where the mode took them.
    ~QKDistractionFreeMode() override;

    int GetModeId() const override { return kModeId; }
    // Stores {"Name": "Distraction Free"} as the preference "Display Mode".
    void SaveState() override;

    // Whether any document window is in full screen.
    static bool IsApplicationPresentingFullScreen();
    static void ToggleFullScreen(QWidget& window);

private:
    QPointer<QKScriptWindowController> mController;
};

class QKDistractionFreeMode::QKAppDistractionFreeMode : public QSDisplayMode {
public:
    // Hides what the settings name and is shown now, unless restoring; keeps how to put each
    // back. The controller is only used while the mode is made.
    QKAppDistractionFreeMode(QKScriptWindowController& controller, bool restoring,
                             const Settings& settings);

    int GetModeId() const override { return kModeId; }
    void SaveState() override {}

private:
    void HidePalette(bool restoring);
    void HideRozovEdo(bool restoring);
    void HideRulers(QKScriptWindowController& controller, bool restoring);
};
