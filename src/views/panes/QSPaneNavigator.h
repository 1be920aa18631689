// Moves the script shown in some pane to a scene, a page, a script note or a range, without the
// caller knowing what kind of pane it is.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <memory>

class QSDisplayPane;

class QSPaneNavigator {
public:
    virtual ~QSPaneNavigator() = default;

    // The navigator of the pane's kind; empty for a null pane or one that shows no script.
    [[nodiscard]] static std::unique_ptr<QSPaneNavigator> Create(QSDisplayPane* pane);

    virtual void NavigateToScene(int sceneIndex) = 0;
    virtual void NavigateToPage(int page) = 0;
    virtual void NavigateToScriptNote(int noteIndex, bool selectParagraph) = 0;
    virtual void NavigateToRange(const QSGenericRange<int>& range) = 0;
};
