// The names and key pairs of the special keys.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// A key pair is a character code in the low 16 bits and the platform's virtual key code above
// them. The virtual key codes are the ones the platform layer translates its keys into.
class QSKeyMap {
public:
    static constexpr int32_t kPlainCharacter = 0x1FFFF;
    static constexpr int32_t kUpArrow = 0x20000;
    static constexpr int32_t kDownArrow = 0x20001;
    static constexpr int32_t kLeftArrow = 0x20002;
    static constexpr int32_t kRightArrow = 0x20003;
    static constexpr int32_t kEnter = 0x20004;
    static constexpr int32_t kDelete = 0x20005;
    static constexpr int32_t kFwdDelete = 0x20006;
    static constexpr int32_t kTab = 0x20007;
    static constexpr int32_t kEsc = 0x20008;
    static constexpr int32_t kHome = 0x20009;
    static constexpr int32_t kEnd = 0x2000A;
    static constexpr int32_t kPageUp = 0x2000B;
    static constexpr int32_t kPageDown = 0x2000C;
    static constexpr int32_t kF1 = 0x2000D;
    static constexpr int32_t kF15 = 0x2001B;
    static constexpr int32_t kNum0 = 0x2001C;
    static constexpr int32_t kNum9 = 0x20025;

    static const QSKeyMap& The();

    // The code of the pair, or kPlainCharacter.
    int32_t GetKeyCode(unsigned short character, int32_t platformKeyCode) const;
    // The first key pair, in pair order, with the code; 0 when there is none.
    int32_t GetKeyPair(int32_t keyCode) const;
    // The code named exactly so (case-sensitive), or kPlainCharacter.
    int32_t GetCodeForName(const std::string& name) const;
    // Empty for a code without a name.
    std::string GetName(int32_t keyCode) const;

private:
    QSKeyMap();

    std::map<int32_t, int32_t> mCodeByPair;
    std::map<int32_t, std::string> mNameByCode;
};
