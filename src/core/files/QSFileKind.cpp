#include "core/files/QSFileKind.h"

#include "core/strings/QSStringUtils.h"

#include <algorithm>
#include <vector>

namespace {
struct Row {
    int mKind;
    const char* mExtension; // null: the kind has no extension
    const char* mFileType;  // null: the kind has no file type
    // The old types of kinds 0 and 1 are recognised, but no file of those kinds is made.
    bool mTypeReadOnly = false;
};

// No extension and no type repeats, so the first match is the only one; "jpeg" follows "jpg"
// so that kJPEG's extension is "jpg".
constexpr Row kRows[] = {
    {QSFileKind::kAVScript, "qsav", "QSav", true},
    {QSFileKind::kAVTemplate, "qsavt", "QSat", true},
    {QSFileKind::kXMLAVScript, "xav", "XVpG"},
    {QSFileKind::kXMLAVTemplate, "xavt", "XTpG"},
    {QSFileKind::kAVDocument, "av", "AVpG"},
    {QSFileKind::kLegacyScript, "qsr", "QSpG"},
    {QSFileKind::kXMLScript, "qsx", nullptr},
    {QSFileKind::kReadOnlyScript, nullptr, "QSSc"},
    {QSFileKind::kXMLTemplate, "qsxt", nullptr},
    {QSFileKind::kLegacyTemplate, "qst", "sSpG"},
    {QSFileKind::kKey, "key", "KEY "},
    {QSFileKind::kKth, "kth", "KTH "},
    {QSFileKind::kThesaurusIndex, "idx", "IDX"},
    {QSFileKind::kThesaurusData, "dat", "DAT"},
    {QSFileKind::kUserDictionary, "qsdct", "UDCT"},
    {QSFileKind::kThesaurus, "ths", "THES"},
    {QSFileKind::kFileConverter, "fcf", "FCF2"},
    {QSFileKind::kRTF, "rtf", "RTF "},
    {QSFileKind::kText, "txt", "TEXT"},
    {QSFileKind::kHTML, "html", "MSIE"},
    {QSFileKind::kPDF, "pdf", "PDF "},
    {QSFileKind::kFontSuitcase, "suit", "FFIL"},
    {QSFileKind::kGIF, "gif", "GIF "},
    {QSFileKind::kJPEG, "jpg", "JPG "},
    {QSFileKind::kJPEG, "jpeg", nullptr},
    {QSFileKind::kPNG, "png", "PNG "},
};

// Case is folded with the root locale's rules, so that a Turkish user's "TXT" is still text.
std::string Lowered(std::string text) {
    QSStringUtils::ToLower(text, "", "");
    return text;
}

// The text after the last ".", or the whole text when there is none.
std::string AfterLastDot(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}
} // namespace

int QSFileKind::FromExtension(const std::string& extension) {
    return FromExactExtension(Lowered(extension));
}

int QSFileKind::FromExactExtension(const std::string& extension) {
    for (const Row& row : kRows)
        if (row.mExtension != nullptr && extension == row.mExtension)
            return row.mKind;
    return kUnknown;
}

int QSFileKind::FromFileName(const std::string& path) {
    return FromExtension(AfterLastDot(path));
}

std::string QSFileKind::ToExtension(int kind) {
    for (const Row& row : kRows)
        if (row.mKind == kind && row.mExtension != nullptr)
            return row.mExtension;
    return {};
}

int QSFileKind::FromFileType(const QSFourCharCode& type) {
    for (const Row& row : kRows) {
        if (row.mFileType == nullptr)
            continue;
        // Ordering compares the codes alone, which is how the types are matched.
        const QSFourCharCode rowType(row.mFileType);
        if (!(rowType < type) && !(type < rowType))
            return row.mKind;
    }
    return kUnknown;
}

QSFourCharCode QSFileKind::ToFileType(int kind) {
    for (const Row& row : kRows)
        if (row.mKind == kind && row.mFileType != nullptr && !row.mTypeReadOnly)
            return QSFourCharCode(std::string(row.mFileType));
    return QSFourCharCode(kUnknown);
}

std::string QSFileKind::ExtensionFromFileType(const QSFourCharCode& type) {
    return ToExtension(FromFileType(type));
}

bool QSFileKind::IsImageFile(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos)
        return false;
    const std::string extension = Lowered(path.substr(dot + 1));
    return std::any_of(kImageExtensions.begin(), kImageExtensions.end(),
                       [&](const char* image) { return extension == image; });
}

std::string QSFileKind::NormalizePath(const std::string& path) {
    // Each separator is a token of its own, and the names between them are kept even when
    // empty: a leading slash gives an empty name, then the slash.
    std::vector<std::string> tokens;
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        if (IsSeparator(path[i])) {
            tokens.push_back(path.substr(start, i - start));
            tokens.emplace_back(1, path[i]);
            start = i + 1;
        }
    }
    tokens.push_back(path.substr(start));

    std::vector<std::string> kept;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token == "..") {
            // The name before it and the separator before that go; a leading name stays.
            if (kept.size() > 2)
                kept.resize(kept.size() - 2);
            ++i; // the separator after it
        } else if (token == ".") {
            ++i;
        } else if (!token.empty()) {
            kept.push_back(token);
        }
    }
    std::string normalized;
    for (const std::string& token : kept)
        normalized += token;
    return normalized;
}
