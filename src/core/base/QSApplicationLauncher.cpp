#include "core/base/QSApplicationLauncher.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace {

constexpr std::string_view kFileScheme = "file://";

char HexDigit(unsigned value) {
    return "0123456789ABCDEF"[value & 0xF];
}

void AppendEscaped(std::string& out, unsigned char byte) {
    out += '%';
    out += HexDigit(byte >> 4);
    out += HexDigit(byte);
}

// Escapes what a URL may not hold as it is and leaves the rest, escapes already present
// included, untouched.
std::string EscapeUnsafeBytes(const std::string& url) {
    std::string escaped;
    escaped.reserve(url.size());
    for (unsigned char byte : url) {
        if (byte <= 0x20 || byte >= 0x7F)
            AppendEscaped(escaped, byte);
        else
            escaped += static_cast<char>(byte);
    }
    return escaped;
}

bool IsUnreservedInPath(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
           byte == '~' || byte == '/';
}

std::string FileURLFromPath(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::string native = error ? path : absolute.string();
    std::string url(kFileScheme);
    for (unsigned char byte : native) {
        if (IsUnreservedInPath(byte))
            url += static_cast<char>(byte);
        else
            AppendEscaped(url, byte);
    }
    return url;
}

} // namespace

bool QSApplicationLauncher::IsLaunchableURL(const std::string& text) {
    // Checked by hand rather than with a regular expression: the standard library's matcher
    // recurses once per character and would overflow the stack on a very long link.
    static constexpr std::array<std::string_view, 3> kPrefixes = {"http://", "https://", "mailto:"};
    for (std::string_view prefix : kPrefixes) {
        if (text.size() > prefix.size() && text.starts_with(prefix))
            return text.find_first_of("\r\n", prefix.size()) == std::string::npos;
    }
    return false;
}

void QSApplicationLauncher::OpenURL(const std::string& url) {
    if (IsLaunchableURL(url))
        OpenWithDefaultApplication(EscapeUnsafeBytes(url));
}

void QSApplicationLauncher::OpenPath(const std::string& path) {
    if (path.empty())
        return;
    if (path.starts_with(kFileScheme))
        OpenWithDefaultApplication(EscapeUnsafeBytes(path));
    else
        OpenWithDefaultApplication(FileURLFromPath(path));
}
