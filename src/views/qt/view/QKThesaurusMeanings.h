// The meanings of a word as the thesaurus gives them, for the tip that shows them beside the word.
#pragma once

#include <QString>

#include <string>

// One line per meaning: its definition, then its synonyms; a line saying so when the thesaurus
// does not have the word. A word written in capitals is looked up in lower case.
QString QKThesaurusMeanings(const std::string& word);
