/*
 * Cuts UTF-16 text into trimmed words and finds doubled words and sentences that open in lower
 * case. The word list given to FindGrammarProblems must come from SplitWords on the same text,
 * since its offsets index that text and the sentence pass relies on their ascending order. Doubled
 * words are appended first and capitalisation second, so the findings are not sorted by position.
 */
#include "spelling/QSSpellTextScan.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <memory>

namespace QSSpellTextScan {

namespace {

// U16_GET joins a surrogate pair whichever half the index lands on; the index must lie inside the
// text.
UChar32 CodePointAt(const std::u16string& text, int index) {
    UChar32 c = 0;
    U16_GET(text.data(), 0, index, static_cast<int>(text.size()), c);
    return c;
}

// The start of the code point that ends before the index.
int PreviousStart(const std::u16string& text, int index) {
    U16_BACK_1(text.data(), 0, index);
    return index;
}

int NextStart(const std::u16string& text, int index) {
    U16_FWD_1(text.data(), index, static_cast<int>(text.size()));
    return index;
}

bool IsSpace(UChar32 c) {
    return u_isUWhiteSpace(c) != 0;
}

bool IsPunct(UChar32 c) {
    return u_ispunct(c) != 0;
}

// Folding can change the length ("ß" becomes "ss"), so callers compare the folded strings and not
// the word lengths.
std::u16string Folded(const std::u16string& text, const Word& word) {
    icu::UnicodeString s(text.data() + word.start, word.length);
    s.foldCase();
    return std::u16string(s.getBuffer(), static_cast<size_t>(s.length()));
}

} // namespace

std::vector<Word> SplitWords(const std::u16string& text) {
    std::vector<Word> words;
    const int size = static_cast<int>(text.size());
    int i = 0;
    while (i < size) {
        if (IsSpace(CodePointAt(text, i))) {
            i = NextStart(text, i);
            continue;
        }
        int start = i;
        while (i < size && !IsSpace(CodePointAt(text, i)))
            i = NextStart(text, i);
        // The piece "(Hello)," spans 0 to 8 and is trimmed to the word {1, 5}. For "--" the
        // leading loop stops on the last dash, which leaves {1, 1}.
        int end = i;
        // Leading, then trailing punctuation, leaving at least one character.
        while (NextStart(text, start) < end && IsPunct(CodePointAt(text, start)))
            start = NextStart(text, start);
        while (PreviousStart(text, end) > start &&
               IsPunct(CodePointAt(text, PreviousStart(text, end))))
            end = PreviousStart(text, end);
        words.push_back({start, end - start});
    }
    return words;
}

bool HasLetter(const std::u16string& text, const Word& word) {
    for (int i = word.start; i < word.start + word.length; i = NextStart(text, i))
        if (u_isalpha(CodePointAt(text, i)))
            return true;
    return false;
}

bool IsPunctuationOnly(const std::u16string& text, const Word& word) {
    for (int i = word.start; i < word.start + word.length; i = NextStart(text, i))
        if (!IsPunct(CodePointAt(text, i)))
            return false;
    return true;
}

std::vector<QSSpellResult> FindGrammarProblems(const std::u16string& text,
                                               const std::vector<Word>& words) {
    std::vector<QSSpellResult> found;
    // Punctuation does not replace the previous word, so "the - the" is doubled, while "the 5 the"
    // is not, because "5" does.
    const Word* previous = nullptr;
    for (const Word& word : words) {
        if (IsPunctuationOnly(text, word))
            continue;
        // Testing one word for a letter is enough, as the other must fold to the same text; "5 5"
        // is left alone.
        if (previous != nullptr && HasLetter(text, word) &&
            Folded(text, *previous) == Folded(text, word))
            found.push_back({kQSSpellDoubledWord, {word.start, word.start + word.length}});
        previous = &word;
    }

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> sentences(
        icu::BreakIterator::createSentenceInstance(icu::Locale::getRoot(), status));
    // Without a sentence iterator the doubled words are still returned.
    if (U_FAILURE(status))
        return found;
    // The iterator refers to this string without owning it, so it must outlive the loop below.
    const icu::UnicodeString whole(text.data(), static_cast<int32_t>(text.size()));
    sentences->setText(whole);
    size_t next = 0;
    for (int32_t start = sentences->first(); start != icu::BreakIterator::DONE;
         start = sentences->next()) {
        // The index only moves forward. In "Stop! now go" the sentence at 6 skips "Stop", finds
        // "now" and reports 6 to 9; the final boundary at 12 skips "go" and ends the loop.
        while (next < words.size() &&
               (words[next].start < start || IsPunctuationOnly(text, words[next])))
            ++next;
        if (next == words.size())
            break;
        const Word& first = words[next];
        if (u_islower(CodePointAt(text, first.start)))
            found.push_back({kQSSpellCapitalization, {first.start, first.start + first.length}});
        ++next;
    }
    return found;
}

} // namespace QSSpellTextScan
