// Keyboard movement over the cards or rows of a scene pane, one handler per navigation key,
// and the navigator through which other parts of the program show a scene in a scene pane.
#pragma once

#include "views/panes/QSPaneNavigator.h"

#include <memory>

class QSKeyEvent;
class QSKeyHandler;
class QSScenePane;

// The handler of the event's key: arrows, page keys, Home and End; a handler that takes nothing
// for any other key.
[[nodiscard]] std::unique_ptr<QSKeyHandler> CreateScenePaneKeyHandler(QSScenePane& pane,
                                                                      const QSKeyEvent& event);

class QSScenePaneNavigator : public QSPaneNavigator {
public:
    explicit QSScenePaneNavigator(QSScenePane& pane) : mPane(pane) {}

    // Selects the scene and brings it to the top.
    void NavigateToScene(int sceneIndex) override;
    void NavigateToPage(int) override {}
    // Selects the scene that holds the note, brought to the top when asked.
    void NavigateToScriptNote(int noteIndex, bool scroll) override;
    void NavigateToRange(const QSGenericRange<int>&) override {}

private:
    QSScenePane& mPane;
};
