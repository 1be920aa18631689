// One key as the key handlers see it: a named special key or a plain character.
#pragma once

#include <cstdint>
#include <string>

class QSKey {
public:
    // A named key, with the characters and virtual key code of its first key pair; a code
    // without a key pair has a single NUL character and no virtual key code.
    explicit QSKey(int32_t keyCode);
    // A typed key. Tab, digits and characters that do not print are named when the key map
    // has their pair (so digits are named only from the keypad); other characters are plain.
    QSKey(unsigned short character, int32_t platformKeyCode);
    // Text from the platform's text input: a key name ("Tab", "F5") is that key, anything
    // else is plain text.
    explicit QSKey(const std::string& text);

    int32_t GetKeyCode() const { return mKeyCode; }
    std::string GetCharacters() const { return mCharacters; }
    // The first UTF-16 unit of the characters; 0xFFFF when there are none.
    unsigned short GetCharacter() const;
    uint16_t GetPlatformKeyCode() const { return static_cast<uint16_t>(mPlatformKeyCode); }
    void SetPlatformKeyCode(int32_t platformKeyCode) { mPlatformKeyCode = platformKeyCode; }

    bool IsPlainCharacter() const;
    bool IsArrowKey() const;
    bool IsPageKey() const;
    bool IsFunctionKey() const;

    // The characters of a plain key, otherwise the key's name.
    std::string GetName() const;

    // Not symmetric: a plain carriage return on the left also matches Enter on the right,
    // since text input delivers Return as "\r".
    bool operator==(const QSKey& other) const;

private:
    int32_t mKeyCode;
    std::string mCharacters;
    int32_t mPlatformKeyCode;
};
