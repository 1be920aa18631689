// The words the writer taught the spelling engine, one a line in a file of the user's
// "Spelling and Thesaurus" folder.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace QSLearnedWords {

// Files are read up to 1 MB, and lines up to 255 bytes: a file past either limit is read to
// that point, with one log line.
inline constexpr size_t kMaxFileBytes = 1024 * 1024;
inline constexpr size_t kMaxLineBytes = 255;

// The words of the file's bytes: empty lines and a trailing return are dropped.
std::set<std::string> Parse(const std::string& bytes);
// The file's bytes: each word and a line feed, in order.
std::string Format(const std::set<std::string>& words);
// Nothing when the file is missing or can't be read.
std::set<std::string> Read(const std::filesystem::path& file);
// Replaces the file whole, making its folder when needed; raises QSFileException on failure.
void Write(const std::filesystem::path& file, const std::set<std::string>& words);

} // namespace QSLearnedWords
