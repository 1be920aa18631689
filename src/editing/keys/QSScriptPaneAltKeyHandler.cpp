/*
 * Tests whether the caret's paragraph can cycle its alternates and, when the key is handled, finds
 * that paragraph afresh instead of keeping a pointer to it.
 */
#include "editing/keys/QSScriptPaneAltKeyHandler.h"

#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"

#include <string>

namespace {

// Uses the selection's start, so the first paragraph of a longer selection decides.
QSSPParagraphRun* RunAtCaret(QSSPText& text) {
    return text.GetTextData().GetParagraphDataMgr().FindRunAt(
        QSPositionSpec(text.GetSelection().start));
}

} // namespace

bool QSScriptPaneAltKeyHandler::Takes(QSSPText& text, const std::string& characters) {
    if (characters != "<" && characters != ">")
        return false;
    const QSSPParagraphRun* run = RunAtCaret(text);
    return run != nullptr && run->CanCycleAlts(text);
}

bool QSScriptPaneAltKeyHandler::HandleKey() {
    // The text may have gone since the handler was made; the key still counts as taken.
    const std::shared_ptr<QSSPText> text = mText.lock();
    QSSPParagraphRun* run = text ? RunAtCaret(*text) : nullptr;
    if (run == nullptr)
        return true;
    int once = 1;
    if (mNext)
        run->NextAlt(*text, once);
    else
        run->PrevAlt(*text, once);
    return true;
}
