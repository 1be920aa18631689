// The command behind the menu item and the toolbar control that show or hide the rozov edo of
// the script windows. The shown state is the application's preference; showing or hiding runs
// as the board command "ShowHideRozovEdo", so that a collaboration session can share it or a
// writer who holds the board can refuse it.
#pragma once

#include "core/commands/QSCommand.h"
#include "views/modes/QSDisplayModeControlled.h"

#include <string>

class QSShowHideRozovEdoCommand : public QSCommandImp, public QSDisplayModeControlled {
public:
    static constexpr const char* kTokenName = "ShowHideRozovEdo";
    // The name its display-mode restore action is kept under.
    static constexpr const char* kControlName = "Rozov Edo";
    // The menu titles while the rozov edo is shown and while it is hidden.
    static constexpr const char* kHideTitle = "Hide Outline &Editor";
    static constexpr const char* kShowTitle = "Show Outline &Editor";

    // Enabled while a script window is active and its script has a rozov edo; titled by the
    // shown state, and checked while shown on an element that shows its state.
    bool Update(QSCommandUIObject& element) override;
    // Flips the shown state; the writer's own choice is not undone when a display mode ends.
    // False when nothing changed.
    bool Execute() override;
    std::string GetControlName() const override { return kControlName; }

    // Shows or hides the rozov edo of the active script: false, with nothing changed, without
    // an active script, without its rozov edo, or when the board refuses the command. Posts
    // "Hiding or Showing Outline View" on success.
    static bool ShowOrHide(bool show);
};
