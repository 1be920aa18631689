// What a script pane knows because its text is a script text: the scene of its selection, the
// scenes the selection covers, the script, and the pane's three display modes (0 page view,
// 1 speed view, 2 normal view). The platform's script pane joins it with its text display.
#pragma once

#include "views/panes/QSResolvedRange.h"
#include "views/panes/QSScriptPaneInterface.h"

#include <memory>

class QSSPText;
class QSTextDisplay;

class QSScriptDisplay : public QSScriptPaneInterface {
public:
    static constexpr int kPageView = 0;
    static constexpr int kSpeedView = 1;
    static constexpr int kNormalView = 2;

    // A selection that ends just after a paragraph's return leaves the next paragraph's scene
    // out.
    std::vector<QSScene> GetSelectedScenes() override;
    QSScene GetCurrentScene() override;
    QSScript* GetScript() override;

    // Null while no script text is plugged in.
    virtual QSSPText* GetSPText() = 0;
    // The selection as the pane recorded it.
    virtual QSResolvedRange GetSelectionRange() = 0;
    bool IsDisplayModeApplied() const { return mModeApplied; }

    // The first request always lays the text out; later requests for the mode already shown do
    // nothing. Any mode but 0 and 1 is normal view. Nothing without a script text.
    void SetDisplayMode(int mode);
    // Speed view for a text that is not paginated; 1 without a script text.
    int GetDisplayMode();

    // What a script pane does when a text is plugged in: script keys (Tab's element changes)
    // reach the script, and the pane's commands come from the script pane factory, or its
    // read-only form for a text that may not be changed. Without a text the command factory
    // stays as it was.
    static void InstallScriptFactories(QSTextDisplay& pane, const std::shared_ptr<QSSPText>& text);

private:
    bool mModeApplied = false;
};
