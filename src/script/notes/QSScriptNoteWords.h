// The word replacement of a character's rename inside notes: whole words, letter case ignored,
// in capitals where the found text starts with two capitals; curly quotes count as straight.
#pragma once

#include <string>

class QSRozavText;

namespace QSScriptNoteWords {
// The text with its curly quotes straightened and every match of the word replaced.
std::string ReplaceWords(const std::string& text, const std::string& word,
                         const std::string& replacement);
// Replaces every match inside the text's own runs, so that each replacement keeps the styles of
// the text it replaces; answers the number of replacements.
int ReplaceWordsInText(QSRozavText& text, const std::string& word, const std::string& replacement);
// Orders without regard to letter case, then by the bytes.
bool LessFolded(const std::string& a, const std::string& b);
} // namespace QSScriptNoteWords
