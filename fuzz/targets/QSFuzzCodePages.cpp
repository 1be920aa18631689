// Text in the code pages that imported and older files arrive in: converted to UTF-8 and back
// through ICU, decoded from the two legacy encodings of the older files, and given to the
// character-set detection. The first byte of the input picks the code page; the text follows.
// Text converted to UTF-8 and back must convert the same way again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/streams/QSIStream.h"
#include "core/strings/QSStringUtils.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr const char* kTarget = "CodePages";
constexpr const char* kUTF8 = "UTF-8";

constexpr std::array<const char*, 8> kCodePages = {
    "windows-1252", "macintosh", "ISO-8859-1", "UTF-8",
    "UTF-16LE",     "UTF-16BE",  "Shift_JIS",  "GB18030",
};

bool IsUTF8(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}

// Each byte of a legacy string is one character of the Basic Multilingual Plane.
void CheckLegacy(const std::string& bytes, int16_t encoding) {
    std::string text = bytes;
    QSIStream::ConvertLegacyString(text, encoding);
    QSFuzzRequire(IsUTF8(text), kTarget, "a legacy string decodes to broken UTF-8");
    QSFuzzRequire(QSStringUtils::GetLength(text) == static_cast<int>(bytes.size()), kTarget,
                  "a legacy string decodes to another number of characters");
}

std::string Seed(const char* codePage, const std::string& utf8) {
    const auto found = std::find(kCodePages.begin(), kCodePages.end(), std::string_view(codePage));
    return std::string(1, static_cast<char>(found - kCodePages.begin())) +
           QSStringUtils::ConvertEncoding(utf8, kUTF8, codePage);
}

} // namespace

int QSFuzzCodePages(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        if (input.empty())
            return input;
        const uint8_t choice = static_cast<uint8_t>(input[0]) % kCodePages.size();
        const char* codePage = kCodePages[choice];
        const std::string bytes = input.substr(1);

        CheckLegacy(bytes, QSIStream::kWindows1252);
        CheckLegacy(bytes, QSIStream::kMacRoman);
        std::string detected = bytes;
        QSStringUtils::ConvertToUTF8(detected);
        if (!bytes.empty())
            QSStringUtils::ConvertChar(bytes[0], codePage, kUTF8);

        const std::string utf8 = QSStringUtils::ConvertEncoding(bytes, codePage, kUTF8);
        QSFuzzRequire(IsUTF8(utf8), kTarget,
                      std::string("text from ") + codePage + " converts to broken UTF-8");
        return std::string(1, static_cast<char>(choice)) +
               QSStringUtils::ConvertEncoding(utf8, kUTF8, codePage);
    });
}

std::vector<QSFuzzSeed> QSFuzzCodePagesSeeds() {
    const std::string text = "INT. CAF\xC3\x89 \xE2\x80\x93 NIGHT \xE2\x80\x9CMORE\xE2\x80\x9D";
    return {
        {"windows-1252", Seed("windows-1252", text)},
        {"mac-roman", Seed("macintosh", text)},
        {"utf-16le", Seed("UTF-16LE", text)},
        {"shift-jis", Seed("Shift_JIS", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E CONT'D")},
    };
}
