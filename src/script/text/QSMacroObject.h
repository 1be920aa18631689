// One macro of the script: a text typed in one step, with the element its paragraph takes first
// and the element of the paragraph that follows it, both by name (empty for none), the
// keystroke that plays it and the alias word that expands into it.
// Defined with the typing (script/typing/QSMacroObject.cpp).
#pragma once

#include "core/streams/QSStreamObject.h"

#include <cstdint>
#include <string>

class QSKey;

class QSMacroObject : public QSStreamObject {
public:
    // The flag bits.
    static constexpr uint32_t kWordOnly = 1;
    static constexpr uint32_t kConfirm = 2;
    static constexpr uint32_t kMatchCase = 4;
    // Fits the text to where it is typed: its spacing and its capitals.
    static constexpr uint32_t kSmartReplace = 8;
    // Ends each element name of the activation list.
    static constexpr char kActivateInEnd = '\xFF';

    QSMacroObject() = default;
    QSMacroObject(std::string name, std::string text, std::string element,
                  std::string transition, std::string shortcut);

    // The name, text, element, transition, activation list, shortcut code and alias, each a
    // length and its bytes, then the flags.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    const std::string& GetName() const { return mName; }
    void SetName(const std::string& name) { mName = name; }
    const std::string& GetText() const { return mText; }
    void SetText(const std::string& text) { mText = text; }
    const std::string& GetElement() const { return mElement; }
    void SetElement(const std::string& name) { mElement = name; }
    const std::string& GetTransition() const { return mTransition; }
    void SetTransition(const std::string& name) { mTransition = name; }
    const std::string& GetAlias() const { return mAlias; }
    void SetAlias(const std::string& alias) { mAlias = alias; }
    const std::string& GetActivateIn() const { return mActivateIn; }
    void SetActivateIn(const std::string& names) { mActivateIn = names; }
    uint32_t GetFlags() const { return mFlags; }
    void SetFlags(uint32_t flags) { mFlags = flags; }
    bool HasFlag(uint32_t flag) const { return (mFlags & flag) != 0; }

    // The code: "1" or "0" for Shift, Ctrl and Alt, then the key's character (UTF-8).
    const std::string& GetShortcut() const { return mShortcut; }
    void SetShortcut(const std::string& code) { mShortcut = code; }
    // From a description such as "Ctrl+Alt+1": the modifiers it names anywhere, and its last
    // whole character. An empty description changes nothing.
    void SetShortcutFromText(const std::string& description);
    // "Ctrl+Shift+Alt+1" for the code "1111"; empty unless the code has four characters.
    std::string GetShortcutText() const;
    // The code's key character; empty for a shorter code.
    std::string GetShortcutKey() const;

    // Whether held modifiers fit the code. With Alt held, Ctrl is not compared, as Alt and a
    // digit play a macro whatever else is held.
    bool MatchesModifiers(bool shift, bool ctrl, bool alt) const;
    // Whether a keystroke plays the macro: the modifiers fit and the key's text is the code's
    // key character exactly.
    bool MatchesKey(const QSKey& key, bool shift, bool ctrl, bool alt) const;

private:
    std::string mName;
    std::string mText;
    std::string mElement;
    std::string mTransition;
    std::string mShortcut;
    std::string mAlias;
    std::string mActivateIn;
    uint32_t mFlags = kSmartReplace;
};
