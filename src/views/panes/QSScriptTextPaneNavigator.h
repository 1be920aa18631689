// The navigator of a text display that shows a script text; over any other pane it does
// nothing.
#pragma once

#include "views/panes/QSPaneNavigator.h"

class QSSPText;
class QSTextDisplay;

class QSScriptTextPaneNavigator : public QSPaneNavigator {
public:
    // The pane outlives the navigator, which callers make for one move.
    explicit QSScriptTextPaneNavigator(QSDisplayPane& pane) : mPane(pane) {}

    // A caret at the scene's start, or at 0 for an index that names no scene.
    void NavigateToScene(int sceneIndex) override;
    // The page's text; a caret at 0 for a negative page.
    void NavigateToPage(int page) override;
    // Script notes are not kept yet: nothing moves.
    void NavigateToScriptNote(int noteIndex, bool selectParagraph) override;
    // Reveals hidden text of the range, selects it and scrolls it to the top.
    void NavigateToRange(const QSGenericRange<int>& range) override;

private:
    QSTextDisplay* GetDisplay() const;
    // The display's script text; null when the pane is no display of one.
    QSSPText* GetScriptText() const;

    QSDisplayPane& mPane;
};
