/*
 * Watches typed characters for the end of a word and replaces a word that equals a macro's alias.
 * HandleTypedChar runs while the character is not yet in the text, so the caret still stands right
 * behind the word. From there the word is read back, the first matching macro in the text's list
 * is taken, and it is either played or left pending for confirmation. The pending macro lives in
 * the text's typing state; the parser keeps none of its own.
 */
#include "script/typing/QSMacroParser.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/strings/QSStringUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSMacroObject.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSTypingUndoActions.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/spelling/QSWordScanner.h"

namespace {

// The longest word looked back over; an alias is a short word.
constexpr int kMaxWordUnits = QSWordScanner::kMaxWordUnits;

// The parser's constructor is for the holder alone.
struct MadeParser : QSMacroParser {};

} // namespace

std::unique_ptr<QSMacroParser> QSSingletonCreator<QSMacroParser>::Create() {
    // make_unique cannot reach the protected constructor of QSMacroParser, but the derived
    // struct's own constructor can.
    return std::make_unique<MadeParser>();
}

QSMacroParser& QSMacroParser::Instance() {
    return QSAbstractSingleton<QSMacroParser>::The();
}

// A proposal on show is withdrawn before anything else, even when the text is read-only, and the
// same character may then end a word and bring up a new one.
bool QSMacroParser::HandleTypedChar(QSSPText& text, char16_t character) {
    if (text.Typing().GetPendingMacro().mShown)
        text.Typing().ClearPendingMacro();
    if (text.IsReadOnly())
        return false;
    const int caret = text.GetSelection().start;
    if (QSWordScanner::IsWordBreak(character, true))
        ExpandAliasAtWordEnd(text, character, caret);
    return false;
}

void QSMacroParser::ExpandAliasAtWordEnd(QSSPText& text, char16_t, int caret) {
    const std::string word = GetWordBeforeCaret(text, caret);
    if (word.empty())
        return;
    for (const QSMacroObject& macro : text.GetTextData().GetMacros()) {
        if (AliasMatchesWord(macro, word)) {
            // A copy: playing it may change the list.
            ApplyAliasMacro(text, QSMacroObject(macro), caret, true);
            return;
        }
    }
}

bool QSMacroParser::ApplyAliasMacro(QSSPText& text, const QSMacroObject& macro, int caret,
                                    bool wordEnd) {
    // The word's own range: a match that ignores case may differ from the alias in length.
    const int start = wordEnd ? GetWordStartBeforeCaret(text, caret)
                              : caret + 1 - static_cast<int>(QSStringUtils::ToU16String(
                                                                 macro.GetAlias())
                                                                 .size());
    // Nothing is deleted yet: the alias's range is stored with the macro, and false tells the
    // caller that it did not play.
    if (macro.HasFlag(QSMacroObject::kConfirm)) {
        const int end = wordEnd ? caret : caret + 1;
        text.Typing().SetPendingMacro(macro, QSGenericRange<int>(start, end));
        text.Typing().ShowPendingMacro();
        return false;
    }
    // The alias goes and the macro plays as one undo step.
    const QSUndoRecordingScope recording(text, QSTypingUndoActions::kMacro);
    // At a word's end the range stops at the caret, since the character that ended the word is not
    // inserted yet. For a three-unit alias with the caret at 13, units 10 to 13 go and the macro
    // plays at 10.
    text.DeleteText(QSRangeSpec(start, caret), -1);
    text.Selection().SetSelection(QSRangeSpec(start), false);
    text.Typing().RunMacro(macro, macro.GetAlias());
    return true;
}

bool QSMacroParser::AliasMatchesWord(const QSMacroObject& macro, const std::string& word) {
    const std::string& alias = macro.GetAlias();
    if (alias.empty())
        return false;
    if (macro.HasFlag(QSMacroObject::kMatchCase))
        return alias == word;
    return QSStringUtils::EqualsNoCase(alias, word);
}

// Looks back at most kMaxWordUnits units, so in a longer run without breaks the result lies inside
// the run. The test for start above 0 comes first, so that no character before the text is asked
// for.
int QSMacroParser::GetWordStartBeforeCaret(QSSPText& text, int caret) {
    int start = caret;
    while (start > 0 && caret - start < kMaxWordUnits &&
           !QSWordScanner::IsWordBreak(text.GetCharacterAt(start - 1), true))
        --start;
    return start;
}

std::string QSMacroParser::GetWordBeforeCaret(QSSPText& text, int caret) {
    const int start = GetWordStartBeforeCaret(text, caret);
    if (start == caret)
        return {};
    return text.GetText(QSRangeSpec(start, caret), 0);
}

// The activation list is a row of names, each closed by kActivateInEnd.
bool QSMacroParser::IsActiveInCurrentElement(QSSPText& text, const QSMacroObject& macro) {
    const std::string& names = macro.GetActivateIn();
    if (names == std::string("All") + QSMacroObject::kActivateInEnd)
        return true;
    const QSElement* element =
        text.Elements().FindElementInRange(qs::textinterface::range::SELECTION);
    if (!element)
        return false;
    // The closing mark is part of the comparison, so a name that merely begins like the element's
    // does not match.
    const std::string wanted = element->GetName() + QSMacroObject::kActivateInEnd;
    for (size_t at = 0; at < names.size();) {
        const size_t end = names.find(QSMacroObject::kActivateInEnd, at);
        // A last name without its closing mark is not considered.
        if (end == std::string::npos)
            return false;
        if (names.compare(at, end + 1 - at, wanted) == 0)
            return true;
        at = end + 1;
    }
    return false;
}
