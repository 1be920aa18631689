/*
 * Holds the editing steps that spoken commands share: removing the dictated phrase, breaking the
 * paragraph and changing its element. They work at the text's current selection, so a command
 * removes its phrase first, which leaves the caret where the later steps act. Without a script or
 * its text each step does nothing.
 */
#include "views/qt/dictation/QKSpeechToTextCommand.h"

#include "core/strings/QSStringUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/dictation/QKSpeechToTextKeyCommands.h"

#include <algorithm>
#include <utility>

QKSpeechToTextCommand::QKSpeechToTextCommand(std::string spokenText, QSScript* script,
                                             QKScriptRozavTextView* view)
    : mSpokenText(std::move(spokenText)), mScript(script), mView(view) {}

QSSPText* QKSpeechToTextCommand::Text() const {
    return mScript != nullptr ? mScript->GetSPText().get() : nullptr;
}

bool QKSpeechToTextCommand::RemoveSpokenText() {
    return RemovePhrase(false);
}

void QKSpeechToTextCommand::RemoveSpokenTextInItsParagraph() {
    RemovePhrase(true);
}

bool QKSpeechToTextCommand::RemovePhrase(bool keepParagraphBreak) {
    QSSPText* text = Text();
    if (mSpokenText.empty() || text == nullptr)
        return true;
    // The text's offsets count UTF-16 units: a phrase with "é" is one unit shorter than its
    // bytes, and measuring it in bytes would take a character of the words before it.
    const int length = static_cast<int>(QSStringUtils::ToUTF16(" " + mSpokenText).size());
    const QSGenericRange<int> selection = text->GetSelection();
    // With "tab" selected from 10 to 13, the length is 4 with the space, and start is 9. If a
    // return stands at 9 and is to be kept, start moves on to 10. A phrase that opens the text
    // would give -1, which becomes 0.
    int start = std::max(0, selection.end - length);
    if (keepParagraphBreak && start < selection.end && text->GetCharacterAt(start) == '\r')
        ++start;
    text->DeleteText(QSRangeSpec(QSGenericRange<int>(start, selection.end, selection.flag)), 0);
    text->Selection().SetSelection(QSRangeSpec(start), false);
    return false;
}

void QKSpeechToTextCommand::StartNewParagraph(bool force) {
    QKSpeechToTextNewParagraphCommand step(std::string(), mScript, mView);
    step.SetForceNewParagraph(force);
    step.Execute();
}

void QKSpeechToTextCommand::ChangeElementType(int32_t type) {
    QSSPText* text = Text();
    if (text == nullptr)
        return;
    // Text() found a text, so mScript is not null here.
    if (const QSElement* element = mScript->GetElementList().GetElementOfType(type))
        text->Elements().ChangeElement(element, qs::textinterface::range::SELECTION, false);
}
