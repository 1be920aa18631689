/*
 * Holds the shared behaviour of the paragraph data managers: posting the change notification,
 * placing a run on its paragraph and resolving positions, each allowing for a missing text.
 */
#include "enginetext/text/QSAbstractParagraphDataMgr.h"

#include "core/notify/QSNotificationNames.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "xmltree/QSAbstractParagraphRun.h"

void QSAbstractParagraphDataMgr::RunsChanged() {
    if (mNotify && mText)
        mText->PostNotification(QSNotificationNames::kParagraphRunsChanged);
}

void QSAbstractParagraphDataMgr::RefreshRunRange(QSAbstractParagraphRun& run, bool adjust,
                                                 int change, int offset) {
    const QSGenericRange<int> old = run.GetRange();
    int at = offset;
    // For a run from 10 to 20 and a change of 5, offset 10 looks at 15, while offset 12 looks at
    // 10.
    if (adjust)
        at = offset == old.start && old.start < old.end ? old.start + change : old.start;
    // Without a text the run keeps its old range, yet its keep flag is still cleared.
    if (mText) {
        const QSGenericRange<int> paragraph = mText->GetParagraphRange(at);
        run.SetRange(QSGenericRange<int>(paragraph.start, paragraph.end));
    }
    run.SetKeepOnDelete(false);
}

int QSAbstractParagraphDataMgr::Resolve(const QSPositionSpec& position) const {
    if (!mText || !position.IsRelative())
        return position.GetOffset();
    return mText->ResolvePosition(position);
}
