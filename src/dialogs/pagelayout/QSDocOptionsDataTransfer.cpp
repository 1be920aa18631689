/*
 * Copies a text's options into plain fields for a dialog to edit, and writes them back on Apply.
 * The constructor and Apply use opposite offsets for the line spacing, so the two must change
 * together.
 */
#include "dialogs/pagelayout/QSDocOptionsDataTransfer.h"

#include "script/text/QSSPText.h"

QSDocOptionsDataTransfer::QSDocOptionsDataTransfer(QSRozavText& text) : mText(text) {
    mSmartQuotes = text.AreSmartQuotesOn();
    // An adjustment of -1 shows as item 0 and one of 2 as item 3; Apply subtracts the one again.
    mLineSpacing = text.Appearance().GetLineHeightAdjustment() + 1;
    if (auto* script = dynamic_cast<QSSPText*>(&text)) {
        mDialogueBreakAvailable = true;
        mBreakDialogue = script->BreakSettings().GetBreakDialogueAndActionAtSentences();
    }
}

void QSDocOptionsDataTransfer::Apply() {
    mText.SetSmartQuotes(mSmartQuotes);
    auto* script = dynamic_cast<QSSPText*>(&mText);
    const int leading = mLineSpacing - 1;
    if (leading != mText.Appearance().GetLineHeightAdjustment()) {
        mText.Appearance().SetLineHeightAdjustment(leading);
        if (script) {
            // Expanding and collapsing lays the dual dialogues out anew for the changed spacing.
            // Drawing is suspended so that the steps between do not show.
            script->SuspendDrawing();
            script->DualDialogues().ExpandAllDualDialogues();
            script->DualDialogues().CollapseAllDualDialogues();
            script->ResumeDrawing(true);
        }
    }
    if (script)
        script->BreakSettings().SetBreakDialogueAndActionAtSentences(mBreakDialogue);
}
