/*
 * Decides when carets are drawn in a shared script and leaves the drawing itself to DrawCaretBar
 * and DrawWriterCaret. For the local caret, an attribute bit on the record remembers whether the
 * bar is on screen; showing sets it, hiding clears it, and a toggle reads it to choose between the
 * two. Other writers' carets keep no such state: their positions are looked up in the controller's
 * user table for the line range being drawn.
 */
#include "collabedit/carets/QSCollabCaretHooks.h"

#include "collabedit/carets/QSCollabCarets.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/collab/QSCollabController.h"
#include "core/collab/QSCollabFactory.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"

namespace {

constexpr std::uint32_t kMainDocument = 0;

void ShowBar(rozav_rec* rec, t_select* selection) {
    const std::shared_ptr<QSCollabController> controller =
        QSCollabFactory::GetInstalledController();
    if (!controller)
        return;
    DrawCaretBar(rec, selection, 0, ToRozavColor(controller->GetLocalUserColor()));
    // Set only after the bar was drawn, so without a controller a later hide finds nothing to
    // remove.
    rec->attributes |= kPgAttrCaretShown;
}

void HideBar(rozav_rec* rec) {
    // Repeated hides stop here and cause no further redraw.
    if (!(rec->attributes & kPgAttrCaretShown))
        return;
    rec->attributes &= ~kPgAttrCaretShown;
    if (QSRozavText* text = QSRozavText::OwnerOf(rec))
        text->Invalidate(QSRozavTextInvalidation::kSelectionReason, false);
}

} // namespace

bool ShouldDrawCollabCaret(const rozav_rec* rec) {
    if (rec == nullptr || !(rec->state_flags & kPgStateActive))
        return false;
    QSRozavText* text = QSRozavText::OwnerOf(rec);
    // A record without an owning text counts as not printing.
    return text == nullptr || !text->Drawing().IsPrinting();
}

void DrawLocalCollabCaret(rozav_rec* rec, t_select* selection, std::int64_t verb) {
    if (rec == nullptr)
        return;
    // This returns before the default branch as well, so a record with a hidden caret never
    // reaches the engine's own hook from here.
    if (rec->attributes & kPgAttrHideCaret)
        return;
    switch (verb) {
    case kPgCursorShowAfterEdit:
    case kPgCursorShow:
    case kPgCursorShowOnActivation:
        if (ShouldDrawCollabCaret(rec))
            ShowBar(rec, selection);
        return;
    case kPgCursorHide:
    case kPgCursorHideForRange:
    case kPgCursorHideIfShown:
        HideBar(rec);
        return;
    case kPgCursorToggle:
        // Hiding does not ask ShouldDrawCollabCaret, so a bar drawn while the record was active
        // can still be removed after it turned inactive.
        if (rec->attributes & kPgAttrCaretShown)
            HideBar(rec);
        else if (ShouldDrawCollabCaret(rec))
            ShowBar(rec, selection);
        return;
    default:
        PgEngineDefaultCursorHook(rec, selection, verb);
        return;
    }
}

void DrawOtherWritersCarets(rozav_rec* rec, std::int64_t lineStart, std::int64_t lineEnd) {
    QSCollabFactory* factory = QSAbstractSingleton<QSCollabFactory>::Instance();
    if (rec == nullptr || factory == nullptr || !factory->IsSessionActive())
        return;
    const std::shared_ptr<QSCollabController> controller = factory->GetCollabController();
    if (!controller)
        return;
    const std::uint64_t local = controller->GetSessionID();
    for (const auto& [sessionID, user] : controller->GetUsersBySessionID()) {
        if (sessionID == local)
            continue;
        const auto selection = user.selections.find(kMainDocument);
        if (selection == user.selections.end() || !selection->second.set)
            continue;
        const std::int64_t end = selection->second.end;
        // Both ends count: for a line from 10 to 20, selections ending at 10 or at 20 match, and
        // one ending at 21 does not.
        if (lineStart <= end && end <= lineEnd)
            DrawWriterCaret(rec, sessionID);
    }
}
