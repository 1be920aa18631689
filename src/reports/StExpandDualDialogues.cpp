/*
 * Expands a script text's dual dialogues while one object lives and collapses them again at its
 * end; the scene list is rebuilt after each change to match the text.
 */
#include "reports/StExpandDualDialogues.h"

#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

namespace {

void RebuildScenes(QSSPText& text) {
    if (QSScript* script = text.GetScript())
        script->RebuildSceneList();
}

} // namespace

StExpandDualDialogues::StExpandDualDialogues(QSSPText& text) : mText(text) {
    mText.ExpandAllDualDialogues();
    RebuildScenes(mText);
}

StExpandDualDialogues::~StExpandDualDialogues() {
    mText.CollapseAllDualDialogues();
    RebuildScenes(mText);
    mText.ScrollToSelection();
}
