#include "core/events/QSKeyMap.h"

namespace {
int32_t MakePair(unsigned short character, int32_t platformKeyCode) {
    return static_cast<int32_t>(character | static_cast<uint32_t>(platformKeyCode) << 16);
}

struct NamedKey {
    int32_t mCode;
    const char* mName;
    unsigned short mCharacter;
    int32_t mPlatformKeyCode;
};

constexpr NamedKey kNamedKeys[] = {
    {QSKeyMap::kUpArrow, "UpArrow", 0x1E, 0x7E},
    {QSKeyMap::kDownArrow, "DownArrow", 0x1F, 0x7D},
    {QSKeyMap::kLeftArrow, "LeftArrow", 0x1C, 0x7B},
    {QSKeyMap::kRightArrow, "RightArrow", 0x1D, 0x7C},
    {QSKeyMap::kEnter, "Enter", 0x0D, 0x24}, // Return
    {QSKeyMap::kEnter, "Enter", 0x03, 0x4C}, // keypad Enter
    {QSKeyMap::kDelete, "Delete", 0x08, 0x33},
    {QSKeyMap::kFwdDelete, "FwdDelete", 0x7F, 0x75},
    {QSKeyMap::kTab, "Tab", 0x09, 0x30},
    {QSKeyMap::kEsc, "Esc", 0x1B, 0x35},
    {QSKeyMap::kHome, "Home", 0x01, 0x73},
    {QSKeyMap::kEnd, "End", 0x04, 0x77},
    {QSKeyMap::kPageUp, "PageUp", 0x0B, 0x74},
    {QSKeyMap::kPageDown, "PageDown", 0x0C, 0x79},
};

// Every function key shares one character code; the virtual key codes tell them apart.
constexpr unsigned short kFunctionKeyCharacter = 0x10;
constexpr int32_t kFunctionKeyCodes[] = {0x7A, 0x78, 0x63, 0x76, 0x60, 0x61, 0x62, 0x64,
                                         0x65, 0x6D, 0x67, 0x6F, 0x69, 0x6B, 0x71};
constexpr int32_t kKeypadDigitCodes[] = {0x52, 0x53, 0x54, 0x55, 0x56,
                                         0x57, 0x58, 0x59, 0x5B, 0x5C};
} // namespace

const QSKeyMap& QSKeyMap::The() {
    // A plain static: a table built from the constants above that no test needs to replace.
    static const QSKeyMap map;
    return map;
}

QSKeyMap::QSKeyMap() {
    for (const NamedKey& key : kNamedKeys) {
        mCodeByPair[MakePair(key.mCharacter, key.mPlatformKeyCode)] = key.mCode;
        mNameByCode[key.mCode] = key.mName;
    }
    for (int i = 0; i < 15; ++i) {
        mCodeByPair[MakePair(kFunctionKeyCharacter, kFunctionKeyCodes[i])] = kF1 + i;
        mNameByCode[kF1 + i] = std::string("F").append(std::to_string(i + 1));
    }
    for (int i = 0; i < 10; ++i) {
        const auto digit = static_cast<unsigned short>('0' + i);
        mCodeByPair[MakePair(digit, kKeypadDigitCodes[i])] = kNum0 + i;
        mNameByCode[kNum0 + i] = std::string("Num").append(std::to_string(i));
    }
}

int32_t QSKeyMap::GetKeyCode(unsigned short character, int32_t platformKeyCode) const {
    const auto found = mCodeByPair.find(MakePair(character, platformKeyCode));
    return found == mCodeByPair.end() ? kPlainCharacter : found->second;
}

int32_t QSKeyMap::GetKeyPair(int32_t keyCode) const {
    for (const auto& [pair, code] : mCodeByPair)
        if (code == keyCode)
            return pair;
    return 0;
}

int32_t QSKeyMap::GetCodeForName(const std::string& name) const {
    for (const auto& [code, keyName] : mNameByCode)
        if (keyName == name)
            return code;
    return kPlainCharacter;
}

std::string QSKeyMap::GetName(int32_t keyCode) const {
    const auto found = mNameByCode.find(keyCode);
    return found == mNameByCode.end() ? std::string() : found->second;
}
