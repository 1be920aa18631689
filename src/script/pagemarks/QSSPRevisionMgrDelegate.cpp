/*
 * Walks the embedded objects of the whole script text when the active revision changes, and passes
 * each dual dialogue with its offset to the text's revision mode.
 */
#include "script/text/QSSPRevisionMgrDelegate.h"

#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpecKinds.h"

void QSSPRevisionMgrDelegate::DidChangeActiveRevision() {
    const QSGenericRange<int> whole = mText.ResolveRange(QSDocumentRangeSpec());
    mText.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, whole, [this](const QSRozavEmbeddedRef& object, int offset) {
            if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                return;
            // Built from the object's record for this one call.
            const QSEmbeddedDualDialogue dualDialogue(&mText, object.GetEmbedRecord());
            mText.RevisionMode().PostInsertDualDialogue(offset, dualDialogue);
        });
}
