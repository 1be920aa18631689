/*
 * Turns input-method and dictation calls into a selection in the text and a key typed over it by
 * the view's pane. A composition arrives as a series of SetMarkedText calls, each replacing the
 * range kept in mMarkedRange, until InsertText types over that range or CancelMarkedText deletes
 * it. Once ProcessVoiceCommand finds a command, mLastCommand cuts the words already dealt with off
 * later marked text, and the next InsertText resets it. Ranges count UTF-16 units, while the case
 * and spacing rules work on UTF-8 bytes.
 */
#include "views/qt/view/QKTextInput.h"

#include "core/events/QSKey.h"
#include "core/events/QSKeyMap.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/textstreams/QSLogStream.h"
#include "enginetext/input/QSLanguageUtils.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QStringList>

#include <algorithm>

namespace {

using namespace qs::textinterface;

// The engine's caret states around an insertion of typed text.
constexpr int16_t kCaretBeforeInsertion = 3;
constexpr int16_t kCaretAfterInsertion = 6;
// The element type of a parenthetical.
constexpr int32_t kParenthetical = 8;
// Dictation's new paragraph.
constexpr const char* kNewParagraph = "\n\n";
// The platform's full stop of a double space.
constexpr const char* kDoubleSpaceStop = ". ";
// The longest phrase tried as a voice command, in words: a dictated sentence of any length
// costs no more than that.
constexpr int kLongestVoiceCommand = 8;

bool IsSentenceEnd(uint16_t c) {
    return c == '.' || c == '!' || c == '?';
}
bool IsClauseMark(uint16_t c) {
    return c == ',' || c == '-' || c == ':' || c == ';';
}

// Only an ASCII letter changes case: a byte of a multi-byte character stays as it is.
char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSingleCodePoint(const QString& text) {
    return text.size() == 1 ||
           (text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate());
}

// Dictation's sentence rules are English ones: on another keyboard the words go in as dictated.
bool TypesEnglish() {
    QSLanguageUtils* languages = QSAbstractSingleton<QSLanguageUtils>::Instance();
    return languages == nullptr || languages->GetKeyboardLanguage() == QSLanguageUtils::kEnglish;
}

// The first character as a capital (a surrogate pair as one character).
QString CapitaliseFirst(const QString& text) {
    if (text.isEmpty())
        return text;
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first);
}

bool ShouldProcessSpokenText() {
    return QSAppPrefs::The().GetUseSpeechCommands();
}

// Saturates instead of wrapping: a negative value gives 0, and kNotFound gives the largest int.
int ToOffset(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

QKTextInput::Range QKTextInput::MarkedRange() const {
    return mHasMarkedText ? mMarkedRange : Range{};
}

QKTextInput::Range QKTextInput::SelectedRange() const {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text)
        return {};
    const QSGenericRange<int> selection = text->GetSelection();
    return {selection.start, selection.end - selection.start};
}

// Callers pass found ranges only, since adding a length to kNotFound would overflow. In a text of
// 10 units, {8, 5} becomes {8, 2} and {12, 3} becomes {10, 0}; a negative length counts as 0.
QKTextInput::Range QKTextInput::Clamped(QSRozavText& text, Range range) {
    const int64_t length = text.GetTextLength();
    const int64_t start = std::clamp<int64_t>(range.location, 0, length);
    const int64_t end =
        std::clamp<int64_t>(range.location + std::max<int64_t>(range.length, 0), start, length);
    return {start, end - start};
}

void QKTextInput::SelectRange(QSRozavText& text, Range range) {
    const Range inside = Clamped(text, range);
    text.SetSelectionRange(
        QSRangeSpec(ToOffset(inside.location), ToOffset(inside.location + inside.length)), true);
}

void QKTextInput::InsertText(const QString& characters, Range replacement) {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text)
        return;
    // Drawing stays on: outside a drawing pass the engine gathers the lines the text changes,
    // and the view draws only those.
    if (mLastCommand != kNotFound) {
        // The dictation's words stand in the text already, from its marked text: only its last
        // phrase may still be a command.
        if (characters.size() < mLastCommand)
            mLastCommand = std::max<int64_t>(characters.size() - 1, 0);
        // The replacement's location may be stored in mLastCommand here, so the reset has to
        // follow this call.
        ProcessVoiceCommand(characters.mid(mLastCommand), replacement, true);
        mLastCommand = kNotFound;
        // Trying phrases leaves the selection stretched over the last one tried; this collapses it
        // to its end.
        text->SetSelectionRange(QSRangeSpec(range::END_OF_SELECTION), true);
        UnmarkText();
        return;
    }
    // Typed as two keys, each a single character, so neither goes through the sentence rules. The
    // first key has already used up the replacement, hence the empty range for the second.
    if (characters == QLatin1String(kDoubleSpaceStop)) {
        InsertTextHelper(*text, characters.left(1), replacement);
        InsertTextHelper(*text, characters.mid(1), Range{});
        return;
    }
    InsertTextHelper(*text, characters, replacement);
}

void QKTextInput::InsertTextHelper(QSRozavText& text, const QString& characters,
                                   Range replacement) {
    if (characters.isEmpty())
        return;
    if (!mView.isActiveWindow())
        QSLog("Inserting text into non-key window.");
    if (!mView.hasFocus())
        QSLog("Inserting text into non-focused control.");
    QKRozavTextPP& pane = *mView.displayPane();
    pane.SetCaretState(kCaretBeforeInsertion);
    std::string bytes = characters.toStdString();
    // Only text of several characters gets the space: "Yes." becomes "Yes. ", while a typed "."
    // stays as it is.
    if (characters.size() > 1 && characters.back().isPunct())
        bytes += ' ';
    if (bytes == kNewParagraph) {
        pane.InsertKey(QSKey(QSKeyMap::kEnter));
        pane.SetCaretState(kCaretAfterInsertion);
        return;
    }
    const int32_t elementType = mView.getCurrentElementType();
    // The size counts bytes, so a single "é" passes too, but AsciiLower leaves its first byte
    // alone.
    if (elementType == kParenthetical && ShouldProcessSpokenText() && bytes.size() >= 2)
        bytes[0] = AsciiLower(bytes[0]);
    // This has to run before the selection moves below, because it reads the characters in front
    // of the insertion.
    if (!IsSingleCodePoint(characters) && TypesEnglish())
        AdjustSentenceStyle(text, bytes, replacement, elementType);
    // Comes after the lower-casing above, so a replacement at the start of a sentence still gets
    // its capital.
    if (replacement.IsFound() && QSAppPrefs::The().GetCapitalizeSentences()) {
        const int at = ToOffset(Clamped(text, replacement).location);
        if (text.Editing().FindSentenceStart(at) == at)
            bytes = CapitaliseFirst(QString::fromStdString(bytes)).toStdString();
    }
    const QSKey key(bytes);
    // Marked text wins over the replacement range. Its range must be selected before UnmarkText,
    // which clears it.
    if (mHasMarkedText) {
        SelectRange(text, mMarkedRange);
        UnmarkText();
    } else if (replacement.IsFound()) {
        SelectRange(text, replacement);
    }
    pane.InsertKey(key);
    pane.SetCaretState(kCaretAfterInsertion);
}

// Works from the two characters before the insertion, f next to it and g before that, each 0 when
// there is none. "word" followed by "Next" gives " next"; "word " gives "next"; "done." followed
// by "next" gives " Next"; after "done. " or at the start of the text nothing changes.
void QKTextInput::AdjustSentenceStyle(QSRozavText& text, std::string& bytes, Range replacement,
                                      int32_t elementType) {
    if (bytes == kDoubleSpaceStop || bytes.empty())
        return;
    // The text before the insertion decides: before the marked text it replaces, when there is
    // one, since the marked text is the same words still composing.
    const int start =
        mHasMarkedText ? ToOffset(Clamped(text, mMarkedRange).location) : text.GetSelection().start;
    const uint16_t f = start >= 1 ? text.GetCharacterAt(start - 1) : 0;
    const uint16_t g = start >= 2 ? text.GetCharacterAt(start - 2) : 0;
    const bool afterSpaceInSentence = f == ' ' && !IsSentenceEnd(g);
    // kNone leaves the text as dictated, without even a space. kUpper forces a capital. kRule
    // gives a small letter, unless a replacement range begins exactly where a sentence does.
    enum class Case { kNone, kUpper, kRule } decision = Case::kNone;
    if (bytes.size() < 2) {
        if (afterSpaceInSentence)
            decision = Case::kRule;
    } else if (f == 0 || f == '\r' || f == ' ') {
        if (IsClauseMark(g) || afterSpaceInSentence)
            decision = Case::kRule;
    } else if (IsSentenceEnd(f)) {
        decision = Case::kUpper;
    } else {
        decision = Case::kRule;
    }
    if (decision == Case::kNone)
        return;
    bool upper = decision == Case::kUpper;
    if (decision == Case::kRule && replacement.IsFound()) {
        const int at = static_cast<int32_t>(replacement.location);
        upper = at >= 0 && at <= text.GetTextLength() && text.Editing().FindSentenceStart(at) == at;
    }
    bytes[0] = upper ? AsciiUpper(bytes[0]) : AsciiLower(bytes[0]);
    // No space goes in where one already stands, after the bracket that opens a parenthetical,
    // when g is a clause mark, or when existing characters are being replaced.
    const bool keepsSpacing = (elementType == kParenthetical && f == '(') || IsClauseMark(g) ||
                              afterSpaceInSentence || replacement.length != 0;
    if (!keepsSpacing)
        bytes.insert(bytes.begin(), ' ');
}

void QKTextInput::SetMarkedText(const QString& characters, Range selected, Range replacement) {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text)
        return;
    // Settled before ProcessVoiceCommand, which moves the selection even when no phrase is a
    // command.
    Range marked = MarkedRange();
    if (!marked.IsFound())
        marked = replacement.IsFound() ? replacement : Range{text->GetSelection().start, 0};
    QString shown = characters;
    // The input method sends the whole dictation each time. With mLastCommand at 12, "normal view
    // hello" is cut to "hello". If the new text is shorter than that position, only its last
    // character is kept.
    if (mLastCommand != kNotFound) {
        if (shown.size() < mLastCommand)
            mLastCommand = std::max<int64_t>(shown.size() - 1, 0);
        shown = shown.mid(mLastCommand);
    }
    if (shown.size() >= 2)
        shown = CapitaliseFirst(shown);
    // False means a command was carried out or nothing is left to show; either way no key is typed
    // and the composition is forgotten.
    if (!ProcessVoiceCommand(shown, selected, false)) {
        UnmarkText();
        return;
    }
    // Clamped only now, since a range from an earlier call or from the input method may reach past
    // the text's present end.
    marked = Clamped(*text, marked);
    SelectRange(*text, marked);
    mView.displayPane()->InsertKey(QSKey(shown.toStdString()));
    // The length is that of the shown text, not of the characters passed in: the cut shortens it,
    // and a capital can lengthen it, as "ß" becomes "SS".
    mMarkedRange = {marked.location, shown.size()};
    mMarkedText = shown;
    mHasMarkedText = true;
}

// Forgets the composition only; its characters stay in the text.
void QKTextInput::UnmarkText() {
    mMarkedText.clear();
    mHasMarkedText = false;
    mMarkedRange = Range{};
}

void QKTextInput::CancelMarkedText() {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (text && mHasMarkedText && mMarkedRange.length > 0) {
        SelectRange(*text, mMarkedRange);
        QKRozavTextPP& pane = *mView.displayPane();
        // The range was selected in the text, so the pane has to take that selection over before
        // it replaces it with nothing.
        pane.SyncSelectionFromText();
        pane.ReplaceSelection(std::string(), false);
    }
    UnmarkText();
}

bool QKTextInput::ProcessVoiceCommand(const QString& characters, Range selected,
                                      bool includeLastWord) {
    if (characters.isEmpty())
        return false;
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    // Without speech commands no phrase can be one: the selection is left alone.
    if (!text || !ShouldProcessSpokenText())
        return true;
    // Only what follows the last full stop counts: "Stop. Page view" leaves " Page view", and a
    // text ending in a full stop leaves an empty sentence.
    const QString sentence = characters.section(QLatin1Char('.'), -1);
    QStringList words = sentence.split(QLatin1Char(' '));
    // While composing, the last word may still be growing, so it is left out. Split returns at
    // least one item, so there is one to remove.
    if (!includeLastWord)
        words.removeLast();
    // With 12 words this is 4, so the phrases starting at words 11 down to 4 are tried.
    const qsizetype first = std::max<qsizetype>(0, words.size() - kLongestVoiceCommand);
    QString phrase;
    for (qsizetype i = words.size() - 1; i >= first; --i) {
        // A trailing space makes the last word empty. "page view " is tried as "", "view " and
        // "page view ", keeping the space so that the phrase's length matches the characters
        // selected below.
        phrase =
            phrase.isEmpty() && i == words.size() - 1 ? words.at(i) : words.at(i) + ' ' + phrase;
        // The phrase's characters just before the selection's end, in the text's UTF-16 units.
        const int end = text->GetSelection().end;
        text->SetSelectionRange(
            QSRangeSpec(std::max(0, end - static_cast<int>(phrase.size())), end), true);
        if (mView.processSpokenText(phrase.toStdString(), sentence)) {
            // The caret position within the dictation marks where the words after this command
            // begin.
            mLastCommand = selected.location;
            return false;
        }
    }
    return true;
}
