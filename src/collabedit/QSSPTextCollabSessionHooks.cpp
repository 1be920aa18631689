// What the shared script text's collaboration delegate adds to its pane and its drawing: the
// mouse listener that holds back the others' commands during a drag, the local caret in the
// writer's colour, and the other writers' carets line by line.
#include "collabedit/QSSPTextCollabCommandDelegate.h"

#include "collabedit/QSCollabRozavMouseListener.h"
#include "collabedit/carets/QSCollabCaretHooks.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "engine/record/PgEngineRecord.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSTextDisplay.h"

namespace {

constexpr std::uint32_t kMainDocument = 0;

} // namespace

void QSSPTextCollabCommandDelegate::InstallSessionHooks(QSSPText* text) {
    const std::shared_ptr<QSCollabControllerWAMP> controller = GetController();
    if (text == nullptr || !controller)
        return;
    // Without a display nothing is stored, so a later call tries again; once a listener is stored,
    // further calls leave the pane alone.
    if (!mSavedMouseListener) {
        const std::shared_ptr<QSCollabDocumentInfo> info =
            controller->FindDocumentInfo(kMainDocument);
        if (QSTextDisplay* display = info ? GetDisplayForDocument(*info) : nullptr) {
            mSavedMouseListener = std::make_shared<QSCollabRozavMouseListener>(*text);
            // ExchangeMouseListener hands back the listener it displaced. The session's listener
            // keeps it, and RemoveSessionHooks takes it from there.
            mSavedMouseListener->SetPaneListener(
                display->ExchangeMouseListener(mSavedMouseListener));
        }
    }
    if (mSavedCaretHook == nullptr) {
        PgEngineRecordLock rec(text->GetRozavRef());
        mSavedCaretHook = rec->hooks.cursor_hook;
        rec->hooks.cursor_hook = DrawLocalCollabCaret;
    }
}

// Each hook is put back only where the session's own is still installed, so one set over it since
// then stays. This has to run while mAttachedText still names the text: with it null the engine
// record is not reached and only the saved hook is forgotten.
void QSSPTextCollabCommandDelegate::RemoveSessionHooks() {
    if (mSavedMouseListener) {
        QSTextDisplay* display = GetDisplayForRemoteCommand(kMainDocument);
        if (display != nullptr && &display->GetMouseListener() == mSavedMouseListener.get())
            display->SetMouseListener(mSavedMouseListener->GetPaneListener());
        mSavedMouseListener.reset();
    }
    if (mSavedCaretHook != nullptr) {
        if (mAttachedText != nullptr) {
            PgEngineRecordLock rec(mAttachedText->GetRozavRef());
            if (rec->hooks.cursor_hook == DrawLocalCollabCaret)
                rec->hooks.cursor_hook = mSavedCaretHook;
        }
        mSavedCaretHook = nullptr;
    }
}

void QSSPTextCollabCommandDelegate::DrawLineGlitterHook(const QSSPText* text,
                                                        const QSGenericRange<int>& line) {
    if (text == nullptr)
        return;
    QSSPTextLocalCommandDelegate::DrawLineGlitterHook(text, line);
    // The base class draws first, before the lock is taken; the record then stays locked while the
    // other writers' carets are drawn for the line.
    PgEngineRecordLock rec(text->GetRozavRef());
    DrawOtherWritersCarets(rec.Get(), line.start, line.end);
}
