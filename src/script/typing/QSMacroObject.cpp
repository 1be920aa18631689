/*
 * Carries a macro's strings and flags to and from a stream, and turns its shortcut from a readable
 * text into a code and back. The code is a 1 or 0 each for Shift, Ctrl and Alt, in that order,
 * followed by the key's character. The readers split it by whole UTF-8 characters, so a key of
 * several bytes still counts as one. MatchesKey tests the modifiers first and then the key.
 */
#include "script/text/QSMacroObject.h"

#include "core/events/QSKey.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <unicode/utf8.h>

#include <utility>
#include <vector>

namespace {

// The whole characters of a UTF-8 text, each as its bytes; a malformed byte is one character.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t at = 0;
    while (at < length) {
        const int32_t start = at;
        UChar32 c;
        // Moves the offset past at least one byte even on malformed input, so the loop ends; only
        // the offset matters here, not the code point.
        U8_NEXT(bytes, at, length, c);
        (void)c;
        characters.emplace_back(text, static_cast<size_t>(start), static_cast<size_t>(at - start));
    }
    return characters;
}

// The last whole character of a text: a byte that breaks its sequence off stands alone.
std::string LastCharacter(const std::string& text) {
    const std::vector<std::string> characters = Characters(text);
    return characters.empty() ? std::string() : characters.back();
}

// A case-sensitive substring search: "Shift+A" gives "1" for "Shift", "shift+A" gives "0".
const char* Flag(const std::string& description, const char* modifier) {
    return description.find(modifier) != std::string::npos ? "1" : "0";
}

} // namespace

QSMacroObject::QSMacroObject(std::string name, std::string text, std::string element,
                             std::string transition, std::string shortcut)
    : mName(std::move(name)), mText(std::move(text)), mElement(std::move(element)),
      mTransition(std::move(transition)), mShortcut(std::move(shortcut)) {}

// The order of the reads must stay that of Write, which puts out bare values with nothing to tell
// one field from another.
void QSMacroObject::Read(QSIStream& stream) {
    // Into a fresh macro first, so that a stream that ends early changes nothing.
    QSMacroObject read;
    stream.ReadString(read.mName);
    stream.ReadString(read.mText);
    stream.ReadString(read.mElement);
    stream.ReadString(read.mTransition);
    stream.ReadString(read.mActivateIn);
    stream.ReadString(read.mShortcut);
    stream.ReadString(read.mAlias);
    int32_t flags = 0;
    stream.ReadInt32(flags);
    read.mFlags = static_cast<uint32_t>(flags);
    // The assignment below replaces the whole object, so the stream type it has now is carried
    // over first.
    read.SetStreamType(GetStreamType());
    *this = std::move(read);
}

void QSMacroObject::Write(QSOStream& stream) const {
    stream.WriteString(mName);
    stream.WriteString(mText);
    stream.WriteString(mElement);
    stream.WriteString(mTransition);
    stream.WriteString(mActivateIn);
    stream.WriteString(mShortcut);
    stream.WriteString(mAlias);
    stream.WriteInt32(static_cast<int32_t>(mFlags));
}

// "Ctrl+Alt+1" becomes "0111". An empty description keeps the shortcut as it was.
void QSMacroObject::SetShortcutFromText(const std::string& description) {
    if (description.empty())
        return;
    mShortcut = std::string(Flag(description, "Shift")) + Flag(description, "Ctrl") +
                Flag(description, "Alt") + LastCharacter(description);
}

std::string QSMacroObject::GetShortcutText() const {
    const std::vector<std::string> code = Characters(mShortcut);
    if (code.size() != 4)
        return {};
    std::string key = code[3];
    // Just the ASCII letters a to z are raised, so "110a" reads "Ctrl+Shift+A"; other keys are
    // shown as stored.
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
        key[0] = static_cast<char>(key[0] - 'a' + 'A');
    std::string text;
    if (code[1] == "1")
        text += "Ctrl+";
    if (code[0] == "1")
        text += "Shift+";
    if (code[2] == "1")
        text += "Alt+";
    return text + key;
}

std::string QSMacroObject::GetShortcutKey() const {
    const std::vector<std::string> code = Characters(mShortcut);
    return code.size() >= 4 ? code[3] : std::string();
}

bool QSMacroObject::MatchesModifiers(bool shift, bool ctrl, bool alt) const {
    const std::vector<std::string> code = Characters(mShortcut);
    if (code.size() < 4)
        return false;
    if (shift != (code[0] == "1"))
        return false;
    // With Alt down, Ctrl is not compared: "0111" fits Alt alone as well as Ctrl+Alt. Without Alt,
    // Ctrl must agree and the code must not ask for Alt.
    const bool codeAlt = code[2] == "1";
    if (alt)
        return codeAlt;
    return ctrl == (code[1] == "1") && !codeAlt;
}

bool QSMacroObject::MatchesKey(const QSKey& key, bool shift, bool ctrl, bool alt) const {
    if (!MatchesModifiers(shift, ctrl, alt))
        return false;
    const std::string typed = key.GetCharacters();
    return Characters(typed).size() == 1 && typed == GetShortcutKey();
}
