// How the spelling engine reads a sentence: its words, cut at white space and trimmed of
// punctuation, and the two grammar findings the dictionary cannot make, doubled words and
// sentences that start in lower case. Offsets count UTF-16 units.
#pragma once

#include "core/spelling/QSSpellResult.h"

#include <string>
#include <vector>

namespace QSSpellTextScan {

struct Word {
    int start = 0;
    int length = 0;
};

// One entry per piece between white space, in order; a piece keeps at least one unit of its
// punctuation, so a lone "(" or "--" is a word of punctuation only.
std::vector<Word> SplitWords(const std::u16string& text);
bool IsPunctuationOnly(const std::u16string& text, const Word& word);
// Numbers and symbols alone are left unchecked.
bool HasLetter(const std::u16string& text, const Word& word);

// Kind 1 over the second of two words equal ignoring case with only white space and
// punctuation between them; kind 2 over the first word of a sentence whose first letter is
// lower case.
std::vector<QSSpellResult> FindGrammarProblems(const std::u16string& text,
                                               const std::vector<Word>& words);

} // namespace QSSpellTextScan
