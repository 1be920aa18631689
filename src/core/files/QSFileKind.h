// The file-kind table: the small number that tells which reader opens a file, found from the
// file's extension or its four-character file type, and the extension and type of each kind.
#pragma once

#include "core/base/QSFourCharCode.h"

#include <array>
#include <string>

namespace QSFileKind {
inline constexpr int kAVScript = 0;
inline constexpr int kAVTemplate = 1;
inline constexpr int kXMLAVScript = 2;
inline constexpr int kXMLAVTemplate = 3;
inline constexpr int kAVDocument = 4;
inline constexpr int kLegacyScript = 5;
inline constexpr int kXMLScript = 6;
// A file type without an extension: the script document's kind while it is read-only.
inline constexpr int kReadOnlyScript = 7;
inline constexpr int kXMLTemplate = 9;
inline constexpr int kLegacyTemplate = 10;
inline constexpr int kKey = 11;
inline constexpr int kKth = 12;
inline constexpr int kThesaurusIndex = 13;
inline constexpr int kThesaurusData = 14;
inline constexpr int kUserDictionary = 15;
inline constexpr int kThesaurus = 17;
inline constexpr int kFileConverter = 18;
inline constexpr int kRTF = 19;
// Plain text, the kind of string-table files and logs.
inline constexpr int kText = 20;
inline constexpr int kHTML = 21;
inline constexpr int kPDF = 22;
inline constexpr int kFontSuitcase = 25;
inline constexpr int kGIF = 26;
inline constexpr int kJPEG = 27;
inline constexpr int kPNG = 28;
// The answer of every failed look-up.
inline constexpr int kUnknown = 29;
// The kind of every folder, one past the last file kind. 8, 16, 23 and 24 have no row but stay
// reserved: readers switch on them and writers pass them.
inline constexpr int kDirectory = 30;

// The kind of an extension given without its dot, letter case ignored.
int FromExtension(const std::string& extension);
// The same look-up matching letter case exactly: "JPEG" is unknown here.
int FromExactExtension(const std::string& extension);
// The kind of a file by the text after the last "." of its path, letter case ignored; a path
// without a "." is looked up whole.
int FromFileName(const std::string& path);
// The extension of a kind ("jpg" for kJPEG); empty when the kind has none.
std::string ToExtension(int kind);

// File types match by their 32-bit code alone, so a code built from a bare number finds its
// row, and "IDX" (last byte 0) differs from "IDX ".
int FromFileType(const QSFourCharCode& type);
// The file type of a kind; a code with empty text and the number kUnknown when it has none.
QSFourCharCode ToFileType(int kind);
// The extension of a file type's kind; empty when either look-up fails.
std::string ExtensionFromFileType(const QSFourCharCode& type);

// The extensions of the pictures the program can insert, in the order open dialogs list them.
inline constexpr std::array<const char*, 4> kImageExtensions = {"gif", "jpg", "jpeg", "png"};
// Whether the name ends in one of the image extensions, letter case ignored.
bool IsImageFile(const std::string& path);

// Removes "." and ".." components before a document is saved to a path. Separators (slashes
// and backslashes) stay as they were, a leading relative name is never removed, and a path of
// only "." or ".." normalises to the empty string.
std::string NormalizePath(const std::string& path);
} // namespace QSFileKind
