/*
 * Saves a text's highlight and caret states, makes both inactive, and restores the saved pair on
 * destruction.
 */
#include "enginetext/display/QSCursorHider.h"

#include "engine/display/PgEngineSelectionDisplay.h"
#include "enginetext/text/QSRozavText.h"

namespace {

// The engine's active states: 1 active, 2 inactive.
constexpr int64_t kInactive = 2;

} // namespace

// The states are read before they are overwritten; nested hiders must end in reverse order, and
// the text must outlive them.
QSCursorHider::QSCursorHider(QSRozavText& text) : mText(text) {
    PgEngineGetActiveStates(mText.GetRozavRef(), &mHighlight, &mCaret);
    PgEngineSetActiveStates(mText.GetRozavRef(), kInactive, kInactive, false);
}

QSCursorHider::~QSCursorHider() {
    PgEngineSetActiveStates(mText.GetRozavRef(), mHighlight, mCaret, false);
}
