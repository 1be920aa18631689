// What the find engines ask of a script text.
#include "script/text/QSSPText.h"

#include "enginetext/styles/QSRozavStyleRun.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "script/text/QSSPTextCommandDelegate.h"

bool QSSPText::CanOpenDualDialogueAt(int offset) {
    // Two characters must follow the offset: in a text of 10, offset 8 passes and 9 does not.
    if (offset < 0 || offset + 2 > GetTextLength())
        return false;
    QSRozavStyleWalker walker(*this, QSRangeSpec(offset, offset + 2), false);
    for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
        // One run marked as deleted within those two characters is enough to refuse.
        if (run.GetTextDeletedMark() != 0)
            return false;
        if (run.GetRunRange().end >= offset + 2)
            break;
    }
    // Without a delegate nothing objects, so the answer is yes.
    QSSPTextCommandDelegate* delegate = GetCommandDelegate();
    return delegate == nullptr || delegate->MayOpenDualDialogueForSearch(this);
}
