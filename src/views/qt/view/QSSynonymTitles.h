// The synonyms the script's context menu offers for a word: those of the thesaurus's meanings,
// in order, cased as the word is cased, at most ten.
#pragma once

#include "core/spelling/QSSpellResult.h"

#include <cstddef>
#include <string>
#include <vector>

namespace QSSynonymTitles {
inline constexpr size_t kMostSynonyms = 10;

// The word the writer selected: the selection's text without the tabs, returns and spaces
// around it; empty for a blank selection.
std::string SelectedWord(const std::string& selection);
// The word as the thesaurus is asked for it: lower case when it is written all in capitals.
std::string WordToLookUp(const std::string& word);
// The synonyms of the meanings as titles: all capitals for a word written in capitals, each
// word capitalised for a word that starts with a capital.
std::vector<std::string> Of(const std::string& word, const std::vector<QSThesaurusEntry>& meanings);
} // namespace QSSynonymTitles
