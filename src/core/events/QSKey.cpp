#include "core/events/QSKey.h"

#include "core/events/QSKeyMap.h"
#include "core/strings/QSStringUtils.h"

#include <unicode/uchar.h>

namespace {
bool IsNamedCandidate(unsigned short character) {
    const bool isDigit = character >= '0' && character <= '9';
    return character == '\t' || isDigit || !u_isprint(character);
}
} // namespace

QSKey::QSKey(int32_t keyCode) : mKeyCode(keyCode), mPlatformKeyCode(0) {
    const int32_t pair = QSKeyMap::The().GetKeyPair(keyCode);
    mCharacters = std::string(1, static_cast<char>(pair & 0xFFFF));
    mPlatformKeyCode = static_cast<int32_t>(static_cast<uint32_t>(pair) >> 16);
}

QSKey::QSKey(unsigned short character, int32_t platformKeyCode)
    : mKeyCode(QSKeyMap::kPlainCharacter), mCharacters(QSStringUtils::FromUTF16(&character, 1)),
      mPlatformKeyCode(platformKeyCode) {
    if (IsNamedCandidate(character))
        mKeyCode = QSKeyMap::The().GetKeyCode(character, platformKeyCode);
}

QSKey::QSKey(const std::string& text)
    : mKeyCode(QSKeyMap::kPlainCharacter), mCharacters(text), mPlatformKeyCode(0) {
    const int32_t named = QSKeyMap::The().GetCodeForName(text);
    if (named != QSKeyMap::kPlainCharacter)
        *this = QSKey(named);
}

unsigned short QSKey::GetCharacter() const {
    return QSStringUtils::GetCharAt(mCharacters, 0);
}

bool QSKey::IsPlainCharacter() const {
    return mKeyCode == QSKeyMap::kPlainCharacter;
}

bool QSKey::IsArrowKey() const {
    return mKeyCode >= QSKeyMap::kUpArrow && mKeyCode <= QSKeyMap::kRightArrow;
}

bool QSKey::IsPageKey() const {
    return mKeyCode >= QSKeyMap::kHome && mKeyCode <= QSKeyMap::kPageDown;
}

bool QSKey::IsFunctionKey() const {
    return mKeyCode >= QSKeyMap::kF1 && mKeyCode <= QSKeyMap::kF15;
}

std::string QSKey::GetName() const {
    return IsPlainCharacter() ? mCharacters : QSKeyMap::The().GetName(mKeyCode);
}

bool QSKey::operator==(const QSKey& other) const {
    if (mKeyCode == other.mKeyCode)
        return !IsPlainCharacter() || mCharacters == other.mCharacters;
    return IsPlainCharacter() && other.mKeyCode == QSKeyMap::kEnter && mCharacters == "\r";
}
