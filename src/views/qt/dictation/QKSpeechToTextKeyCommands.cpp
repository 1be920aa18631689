#include "views/qt/dictation/QKSpeechToTextKeyCommands.h"

#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/script/QKScriptRozavTextView.h"

bool QKSpeechToTextTabCommand::Execute() {
    // No paragraph break follows, as one follows the other commands' removal: a "tab" that
    // began its paragraph keeps that paragraph and acts in it, as the key would.
    RemoveSpokenTextInItsParagraph();
    if (mView != nullptr)
        mView->insertTab();
    return true;
}

bool QKSpeechToTextEnterCommand::Execute() {
    RemoveSpokenText();
    if (mView != nullptr)
        mView->insertNewline();
    return true;
}

bool QKSpeechToTextNewParagraphCommand::Execute() {
    QSSPText* text = Text();
    if (text == nullptr)
        return true;
    const QSGenericRange<int> paragraph =
        text->ResolveRange(qs::textinterface::range::PARAGRAPH_TEXT);
    if (mForceNewParagraph || !paragraph.IsEmpty())
        text->TypeText("\r");
    return true;
}
