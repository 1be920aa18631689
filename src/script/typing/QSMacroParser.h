// Expands macro aliases as they are typed: when a word ends, the first macro whose alias the
// word is replaces it, or, when that macro asks to be confirmed, is proposed at the caret until
// Return accepts it or another character withdraws it.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>
#include <string>

class QSMacroObject;
class QSSPText;

class QSMacroParser {
public:
    // The one parser of the program, held by QSAbstractSingleton<QSMacroParser> and made on
    // first use.
    static QSMacroParser& Instance();

    virtual ~QSMacroParser() = default;

    // Called before the typed character (one UTF-16 unit) is inserted; true when it was used up.
    // Ending a word never uses the character up: it is inserted after what the alias played.
    bool HandleTypedChar(QSSPText& text, char16_t character);
    // The first macro whose alias the word before the caret is, applied at its end.
    void ExpandAliasAtWordEnd(QSSPText& text, char16_t character, int caret);
    // Plays the macro over the word before the caret, or proposes it when it asks to be
    // confirmed; true when it played.
    bool ApplyAliasMacro(QSSPText& text, const QSMacroObject& macro, int caret, bool wordEnd);
    // Byte-equal with the macro's MatchCase flag, equal ignoring case otherwise; an empty alias
    // matches nothing.
    static bool AliasMatchesWord(const QSMacroObject& macro, const std::string& word);
    // The start of the word the caret ends: the offset after the last word break before it.
    static int GetWordStartBeforeCaret(QSSPText& text, int caret);
    // The word's text from its start up to the caret; empty at a word's start.
    static std::string GetWordBeforeCaret(QSSPText& text, int caret);
    // Whether the macro's activation list is "All" or names the element at the selection.
    static bool IsActiveInCurrentElement(QSSPText& text, const QSMacroObject& macro);

protected:
    QSMacroParser() = default;
};

// Made on first use.
template <> struct QSSingletonCreator<QSMacroParser> {
    static std::unique_ptr<QSMacroParser> Create();
};
