/*
 * Shares by opening Twitter's composer address with the text already filled in. The message and
 * link are joined by a space and percent-encoded; an empty message opens nothing.
 */
#include "sprint/QSTweetShare.h"

#include "core/base/QSApplicationLauncher.h"

namespace {

constexpr const char* kComposerAddress = "https://twitter.com/intent/tweet?text=";

bool IsUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

// Every byte but the unreserved ones as "%" and two hexadecimal digits, as a query value must be.
std::string PercentEncode(const std::string& text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    // Three characters per byte is the worst case, so the string never has to grow.
    encoded.reserve(text.size() * 3);
    // Unsigned, so that bytes above 127 give table indexes of 0 to 15: "é" in UTF-8 becomes
    // "%C3%A9", and a space "%20".
    for (unsigned char byte : text) {
        if (IsUnreserved(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += '%';
            encoded += kHexDigits[byte >> 4];
            encoded += kHexDigits[byte & 0xF];
        }
    }
    return encoded;
}

} // namespace

void QSTweetShare::Share() const {
    if (mMessage.empty())
        return;
    const std::string text = mLink.empty() ? mMessage : mMessage + " " + mLink;
    QSApplicationLauncher::The().OpenURL(kComposerAddress + PercentEncode(text));
}
