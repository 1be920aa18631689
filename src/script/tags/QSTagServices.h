// What the tag code needs of the windows above it: the navigator, the active document and the
// tag displays. The windows fill it at start-up; an empty entry does nothing.
#pragma once

#include <functional>

class QSScript;

struct QSTagServices {
    // The first new tag number after tag mode went on: the navigator shows its Tags tab.
    std::function<void()> mShowTagsTab;
    // Tag mode changed: the active document draws again.
    std::function<void()> mRedrawActiveDocument;
    // Tag numbers were cleared from a text: the active script draws again.
    std::function<void()> mRedrawActiveScript;
    // A tag step was undone or redone: the active window's tag display and the navigator's Tags
    // pane show the script's tags again.
    std::function<void(QSScript&)> mRefreshTagDisplay;

    // The set held by QSAbstractSingleton<QSTagServices>, made empty on first use.
    static QSTagServices& The();
};
