/*
 * Splits a phrase at the word "says" into a cue and a speech and types them as two paragraphs. The
 * combined command owns one command for each part and removes the spoken phrase itself; both parts
 * are built with an empty phrase, because a second removal would cut into the script's own words.
 * The cue has to run first, since the speech breaks the paragraph at the caret that the cue leaves
 * behind.
 */
#include "views/qt/dictation/QKSpeechToTextCharacterDialogueCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kSays = "says";

// A byte that ends a word: ASCII, and neither a letter nor a digit.
bool IsWordBoundary(char c) {
    // std::isalnum is undefined for a negative char, so the byte is made unsigned first. Bytes
    // from 0x80 up belong to a multi-byte UTF-8 character and count as part of a word.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && !std::isalnum(byte);
}

// Where "says" stands as a word of its own, not inside "essays" or "sayso"; npos for nowhere.
size_t FindSays(std::string_view phrase) {
    // Searching on from one byte after a rejected hit lets a later whole word match: in "essays
    // says hi" the hit at 2 fails on the "s" before it, and the one at 7 is returned.
    for (size_t at = phrase.find(kSays); at != std::string_view::npos;
         at = phrase.find(kSays, at + 1)) {
        const size_t end = at + kSays.size();
        if ((at == 0 || IsWordBoundary(phrase[at - 1])) &&
            (end == phrase.size() || IsWordBoundary(phrase[end])))
            return at;
    }
    return std::string_view::npos;
}

} // namespace

QKSpeechToTextNewCharacterCommand::QKSpeechToTextNewCharacterCommand(std::string characterName,
                                                                     QSScript* script,
                                                                     QKScriptRozavTextView* view)
    : QKSpeechToTextCommand(std::string(), script, view),
      mCharacterName(std::move(characterName)) {}

bool QKSpeechToTextNewCharacterCommand::Execute() {
    QSSPText* text = Text();
    if (text == nullptr)
        return true;
    const QSRangeSpec caret(qs::textinterface::range::START_OF_SELECTION);
    // The break is not forced, so an empty paragraph is not left behind above the cue but becomes
    // the cue itself.
    if (text->Elements().GetElementInRange(caret).GetType() != QSElement::kCharacter)
        StartNewParagraph(false);
    ChangeElementType(QSElement::kCharacter);
    text->TypeText(mCharacterName);
    return true;
}

QKSpeechToTextDialogueCommand::QKSpeechToTextDialogueCommand(std::string phrase,
                                                             std::string dialogue,
                                                             QSScript* script,
                                                             QKScriptRozavTextView* view)
    : QKSpeechToTextCommand(std::move(phrase), script, view),
      mDialogue(QSStringUtils::Trim(dialogue)) {
    if (mDialogue.empty())
        return;
    // A character outside the Basic Multilingual Plane, four bytes long, is two text units.
    const int first = static_cast<unsigned char>(mDialogue[0]) >= 0xF0 ? 2 : 1;
    QSStringUtils::ToUpper(mDialogue, 0, first);
}

bool QKSpeechToTextDialogueCommand::Execute() {
    RemoveSpokenText();
    QSSPText* text = Text();
    if (text == nullptr)
        return true;
    StartNewParagraph(mForceNewParagraph);
    ChangeElementType(QSElement::kDialogue);
    // With no words after "says" the Dialogue paragraph is still made and stays empty.
    if (!mDialogue.empty())
        text->TypeText(mDialogue);
    return true;
}

QKSpeechToTextCharacterDialogueCommand::QKSpeechToTextCharacterDialogueCommand(
    std::string phrase, QSScript* script, QKScriptRozavTextView* view, std::string characterName,
    std::string dialogue)
    : QKSpeechToTextCommand(std::move(phrase), script, view),
      mCharacterCommand(std::make_unique<QKSpeechToTextNewCharacterCommand>(
          std::move(characterName), script, view)),
      mDialogueCommand(std::make_unique<QKSpeechToTextDialogueCommand>(
          std::string(), std::move(dialogue), script, view)) {}

std::unique_ptr<QKSpeechToTextCommand>
QKSpeechToTextCharacterDialogueCommand::Create(const std::string& phrase, QSScript* script,
                                               QKScriptRozavTextView* view,
                                               const std::string& language) {
    if (view == nullptr || script == nullptr || phrase.empty() || language.empty())
        return nullptr;
    const size_t says = FindSays(phrase);
    // Before "says" stand the name and one separating character.
    if (says == std::string_view::npos || says == 0)
        return nullptr;
    // In "John says hello" the word stands at 5, so the first 4 bytes give "John"; the byte
    // dropped at 4 may also be a comma. At 0 the subtraction would wrap around and make the whole
    // phrase the name, hence the check above. A phrase like " says hi" leaves an empty name and is
    // refused below.
    std::string character = QSStringUtils::TrimRight(phrase.substr(0, says - 1), " ");
    if (character.empty())
        return nullptr;
    // The speech is cut right behind "says", at 9 in "John says hello", and still has its leading
    // space, which the dialogue command trims.
    return std::make_unique<QKSpeechToTextCharacterDialogueCommand>(
        phrase, script, view, std::move(character), phrase.substr(says + kSays.size()));
}

bool QKSpeechToTextCharacterDialogueCommand::Execute() {
    RemoveSpokenText();
    mCharacterCommand->Execute();
    // The cue is never empty: the speech always starts a paragraph of its own under it.
    mDialogueCommand->SetForceNewParagraph(true);
    mDialogueCommand->Execute();
    TrackAnalyticsEvent(QSUsageEvents::kEventCharacterSays, QSUsageEvents::kCategorySpeechtoText,
                        "");
    return true;
}
