// The pane that shows a script's Ruru Rired in a script window. It shows no scene and no text of
// its own: it answers for the script it belongs to, and keeps the script text's selection as the
// text last changed, for the window's commands that ask a pane for its selection.
#pragma once

#include "core/notify/QSObserver.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSResolvedRange.h"
#include "views/panes/QSScriptPaneInterface.h"

#include <list>
#include <vector>

class QSScript;

class QSRuruRiredPane : public QSDisplayPane, public QSScriptPaneInterface, public QSObserver {
public:
    static constexpr int kPaneKind = 6;

    QSRuruRiredPane() = default;
    ~QSRuruRiredPane() override;
    QSRuruRiredPane(const QSRuruRiredPane&) = delete;
    QSRuruRiredPane& operator=(const QSRuruRiredPane&) = delete;

    int GetDisplayMode() override { return kPaneKind; }
    std::list<QSResolvedRange> GetSelections() override { return mSelectionRanges; }
    void SetSelections(const std::list<QSResolvedRange>& ranges) override {
        mSelectionRanges = ranges;
    }

    std::vector<QSScene> GetSelectedScenes() override { return {}; }
    QSScene GetCurrentScene() override { return QSScene(); }
    QSScript* GetScript() override { return mScript; }
    // Follows the changes of the script's text from now on, and no other text's; the script is
    // not owned.
    void SetScript(QSScript* script);

    // "Text Changed": keeps the text's selection.
    void Notify(const QSNotification& notification) override;

private:
    QSScript* mScript = nullptr;
    std::list<QSResolvedRange> mSelectionRanges;
};
