// The edits that act on a whole scene through its handle.
#include "script/scenes/QSScene.h"

#include "script/runs/QSSPParagraphRun.h"

void QSScene::SetParagraphRun(const QSSPParagraphRun& run) {
    QSSPParagraphRun* heading = GetParagraphRun();
    if (heading == nullptr)
        return;
    QSSPParagraphRun copy(run);
    copy.SetRange(heading->GetRange());
    *heading = copy;
}
