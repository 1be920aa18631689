/*
 * Turns the id of a context menu entry into a command and applies its fix to the problem range
 * held by the spelling pane. Every Execute starts with GetCheckedText and returns false, changing
 * nothing, when the text is gone or the pane has no checker. The range is read from the pane when
 * the command runs, not copied when it is made, so a menu built in between changes what the
 * command works on. Fixes that edit the text do so inside an undo scope, while learning and
 * ignoring go through the spelling pane and post a notification.
 */
#include "spelling/QSSpellingCommands.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/spelling/QSSpellCheckEngine.h"
#include "core/strings/QSStringUtils.h"
#include "editing/QSEditingPane.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "spelling/QSSpellCheckedTextPane.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

namespace {

// The undo steps of the fixes.
constexpr int32_t kDeleteAction = 11;
constexpr int32_t kSuggestionAction = QSRozavUndo::kReplaceAction;
constexpr int32_t kCapitalizeAction = 18;

// UTF-16 units of the first character of a UTF-8 text.
int FirstCharacterUnits(const std::string& text) {
    // A lead byte of the form 11110xxx starts a four-byte UTF-8 character, which takes a surrogate
    // pair in UTF-16: 0xF0 gives 2, "a" (0x61) gives 1. Empty text also gives 1.
    return !text.empty() && (static_cast<unsigned char>(text[0]) & 0xF8) == 0xF0 ? 2 : 1;
}

} // namespace

// The cast gives null when the pane has no spelling part or one of another type. The pane is held
// by reference and its spelling part by raw pointer, so the command must not outlive them.
QSSpellingCommand::QSSpellingCommand(QSEditingPane& pane)
    : mPane(pane), mSpellPane(dynamic_cast<QSSpellCheckedTextPane*>(pane.GetSpelling())) {
    // Held weakly, so a waiting command does not keep the text alive.
    if (QSRozavText* text = pane.GetRozavText())
        mText = text->weak_from_this();
}

QSCommand QSSpellingCommand::Make(int32_t id, QSEditingPane& pane) {
    switch (id) {
    case QSSpellCheckedTextPane::kIgnoreWordCommand:
        return QSCommand(std::make_unique<QSIgnoreWordCommand>(pane));
    case QSSpellCheckedTextPane::kLearnCommand:
        return QSCommand(std::make_unique<QSLearnCommand>(pane));
    case QSSpellCheckedTextPane::kDeleteRepeatedWordCommand:
        return QSCommand(std::make_unique<QSDeleteRepeatedWordCommand>(pane));
    case QSSpellCheckedTextPane::kIgnoreAllCommand:
        return QSCommand(std::make_unique<QSIgnoreAllCommand>(pane));
    case QSSpellCheckedTextPane::kCapitalizeWordCommand:
        return QSCommand(std::make_unique<QSCapitalizeWordCommand>(pane));
    default:
        // The offset from the first guess id becomes the index into the engine's guesses: with
        // 1250 as the first id, 1253 gives index 3.
        if (id >= QSSpellCheckedTextPane::kFirstGuessCommand &&
            id <= QSSpellCheckedTextPane::kLastGuessCommand)
            return QSCommand(std::make_unique<QSSpellingSuggestionCommand>(
                pane, id - QSSpellCheckedTextPane::kFirstGuessCommand));
        return QSCommand();
    }
}

QSGenericRange<int> QSSpellingCommand::GetProblemRange() const {
    return mSpellPane != nullptr ? mSpellPane->GetProblemRange() : QSGenericRange<int>(0, 0);
}

std::string QSSpellingCommand::GetProblemText() const {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    return text ? text->GetText(QSRangeSpec(GetProblemRange()), 0) : std::string();
}

int64_t QSSpellingCommand::GetDocumentTag() const {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    return text ? text->GetSpellCheckDocData().mDocumentTag : 0;
}

// The returned pointer keeps the text alive for as long as the caller holds it, which is why the
// commands that edit keep it in a local.
std::shared_ptr<QSRozavText> QSSpellingCommand::GetCheckedText() const {
    if (mSpellPane == nullptr || !mSpellPane->GetAutoSpellChecker())
        return nullptr;
    return mText.lock();
}

// Callers test GetCheckedText first, since without a spelling pane the range would be (0, 0). The
// text is locked before the undo scope opens, so it is still held when the scope closes.
void QSSpellingCommand::ReplaceProblem(const std::string& replacement, int32_t action) {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text)
        return;
    const QSUndoRecordingScope step(*text, action);
    text->InsertText(replacement, QSRangeSpec(GetProblemRange()), true, false);
}

QSSpellingSuggestionCommand::QSSpellingSuggestionCommand(QSEditingPane& pane, int index)
    : QSSpellingCommand(pane), mIndex(index) {}

bool QSSpellingSuggestionCommand::Execute() {
    if (!GetCheckedText())
        return false;
    // The guesses are asked for again here rather than carried over from the menu, so the index
    // has to be checked against the new list.
    const std::vector<std::string> guesses =
        QSSpellCheckEngine::GetGuesses(GetProblemText(), GetDocumentTag());
    if (mIndex < 0 || mIndex >= static_cast<int>(guesses.size()))
        return false;
    ReplaceProblem(guesses[static_cast<size_t>(mIndex)], kSuggestionAction);
    return true;
}

bool QSLearnCommand::Execute() {
    if (!GetCheckedText())
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventLearnWord, "", "");
    mSpellPane->LearnWordInRange(GetProblemRange());
    // Posted after the learn call, so observers run once it has returned. The null subject ties
    // the message to no single text.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kAdditionToUserDictionary,
                                                 nullptr);
    return true;
}

bool QSIgnoreAllCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = GetCheckedText();
    if (!text)
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventIgnoreAll, "", "");
    // Read once up front, so the engine and the pane are given the same word.
    const std::string word = GetProblemText();
    QSSpellCheckEngine::IgnoreWord(word, GetDocumentTag());
    mSpellPane->IgnoreWord(word);
    mSpellPane->IgnoreAllInRange(GetProblemRange());
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified,
                                                 text->AsSubject());
    return true;
}

bool QSIgnoreWordCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = GetCheckedText();
    if (!text)
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventIgnoreWord, "", "");
    mSpellPane->IgnoreRange(GetProblemRange());
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified,
                                                 text->AsSubject());
    return true;
}

bool QSDeleteRepeatedWordCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = GetCheckedText();
    if (!text)
        return false;
    const QSUndoRecordingScope step(*text, kDeleteAction);
    // What goes is the problem range as QSSmartExtendRangeSpec extends it, not the bare range.
    text->DeleteText(QSSmartExtendRangeSpec(QSRangeSpec(GetProblemRange()), false), -1);
    return true;
}

bool QSCapitalizeWordCommand::Execute() {
    const std::shared_ptr<QSRozavText> text = GetCheckedText();
    if (!text)
        return false;
    // The word must be read before the replacement, as it is cut from the text being changed.
    std::string word = GetProblemText();
    QSStringUtils::ToUpper(word, 0, FirstCharacterUnits(word));
    ReplaceProblem(word, kCapitalizeAction);
    // Measured on the capitalised word, in case its length changed. For "now" at 6 to 9 the end is
    // 6 + 3 = 9, and the empty range there puts the caret behind the word.
    const int end = GetProblemRange().start + QSStringUtils::GetLength(word);
    text->SetSelectionRange(QSRangeSpec(end, end), true);
    // The pane takes over the selection just set on the text, so this must come before scrolling
    // to it.
    mPane.SyncSelectionFromText();
    mPane.ScrollSelectionIntoView();
    return true;
}
