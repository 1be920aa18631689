/*
 * Checks again, when performed, that an omitted scene is at the position before prompting the
 * writer.
 */
#include "script/mouse/QSEditOmittedSceneAction.h"

#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"

void QSEditOmittedSceneAction::Perform() {
    if (mText->Embedded().GetEmbeddedRefAt(mPosition).GetKind() == QSEmbeddedRef::kOmittedScene)
        mText->Typing().PromptUnomit(QSPositionSpec(mPosition));
}
