/*
 * Packs up to four bytes into a 32-bit number, keeping the text, if any, beside it.
 */
#include "core/base/QSFourCharCode.h"

namespace {
int32_t BigEndianCode(const std::string& bytes) {
    uint32_t code = 0;
    for (size_t i = 0; i < 4; ++i) {
        const uint32_t byte = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
        code = (code << 8) | byte;
    }
    return static_cast<int32_t>(code);
}
} // namespace

QSFourCharCode::QSFourCharCode(const std::string& text) : mText(text), mCode(BigEndianCode(text)) {}

QSFourCharCode::QSFourCharCode(int code) : mCode(code) {}

int32_t QSFourCharCode::GetCode() const {
    if (mText.empty())
        return mCode;
    // The padding makes short texts differ from the stored number: "AB" is stored as 0x41420000
    // but answered as 0x41422020.
    return BigEndianCode(mText + "    ");
}

std::string QSFourCharCode::ToString() const {
    if (!mText.empty())
        return mText;
    return std::to_string(mCode);
}

// A non-empty text never equals a code made from a number, even when GetCode() agrees.
bool QSFourCharCode::operator==(const QSFourCharCode& other) const {
    return mText == other.mText && mCode == other.mCode;
}
