// The longest common subsequence of element sequences, checked on letter texts: the examples
// whose ties the search breaks in a fixed way, the empty and disjoint cases, and random short
// sequences against a plain transcription of the same search over the full level table.
#include "formats/compare/QSSequenceComparison.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// An element whose text is given; its range is its place in the sequence, from 1.
class Letter : public QSSequenceElement {
public:
    Letter(std::string text, int place) {
        mText = std::move(text);
        // The range covers just the one place, so GetStart() gives the place back and tells equal
        // letters apart.
        mRange = QSGenericRange<int>(place, place + 1);
    }
};

// Each character of the word is one element.
QSSequence<Letter> Letters(const std::string& word) {
    QSSequence<Letter> sequence;
    for (size_t n = 0; n < word.size(); ++n)
        sequence.emplace_back(std::string(1, word[n]), static_cast<int>(n) + 1);
    return sequence;
}

// The 1-based old places of the common subsequence.
std::vector<int> Places(const QSSequence<Letter>& common) {
    std::vector<int> places;
    for (const Letter& letter : common)
        places.push_back(letter.GetStart());
    return places;
}

std::vector<int> Search(const std::string& oldWord, const std::string& newWord) {
    QSSequence<Letter> common;
    // The common sequence holds elements of the old word, so the places read from it are old
    // places: "AB" against "BA" gives 2, the B of the old word.
    EXPECT_TRUE(FindLongestCommonSubsequence(Letters(oldWord), Letters(newWord), common));
    return Places(common);
}

// The search as written over the whole (L + 1) x (m + 1) level table, without the sparse rows
// or the symbol cache: what the sparse search must agree with element for element.
std::vector<int> FullTableSearch(const std::string& oldWord, const std::string& newWord) {
    // Numbers the letters of the new word from 1 in order of first appearance; emplace leaves a
    // repeated letter's number alone. 0 is kept for old letters that the new word lacks.
    std::map<char, int> symbols;
    for (char c : newWord)
        symbols.emplace(c, static_cast<int>(symbols.size()) + 1);
    const int m = static_cast<int>(oldWord.size());
    const int n = static_cast<int>(newWord.size());
    const int k = static_cast<int>(symbols.size());
    const auto symbolOf = [&](char c) {
        const auto at = symbols.find(c);
        return at == symbols.end() ? 0 : at->second;
    };
    // Each list holds the places of one letter in the new word, rising, behind a leading 0 that
    // stops the leftward search below. The list for symbol 0 is just two zeros, so it can never
    // offer a match.
    std::vector<std::vector<int>> positions(static_cast<size_t>(k) + 1, std::vector<int>{0});
    std::vector<int> counts(static_cast<size_t>(k) + 1, 0);
    positions[0].push_back(0);
    for (int j = 1; j <= n; ++j) {
        const int s = symbolOf(newWord[static_cast<size_t>(j - 1)]);
        ++counts[static_cast<size_t>(s)];
        positions[static_cast<size_t>(s)].push_back(j);
    }
    // Level r holds, at old place i, the new place where a common subsequence of r letters ending
    // at i can end; 0 means no entry. Level 0 is all zeros, the empty subsequence. f is the first
    // old place with an entry in the level before.
    std::vector<std::vector<int>> level(1, std::vector<int>(static_cast<size_t>(m) + 1, 0));
    int r = 1;
    int f = 0;
    std::vector<int> pointers(static_cast<size_t>(k) + 1);
    for (;;) {
        pointers[0] = 1;
        // Every pointer starts at its letter's last place. Within a level lo can only fall as i
        // grows, so the pointers only ever move left and need no reset inside the row.
        for (int s = 1; s <= k; ++s)
            pointers[static_cast<size_t>(s)] = counts[static_cast<size_t>(s)];
        std::vector<int> row(static_cast<size_t>(m) + 1, 0);
        // The level before began at the last old letter, or the old word is empty, so no longer
        // subsequence is possible.
        if (f + 1 > m)
            break;
        int lo = level[static_cast<size_t>(r - 1)][static_cast<size_t>(f)];
        int limit = n + 1;
        bool found = false;
        for (int i = f + 1; i <= m; ++i) {
            const auto s = static_cast<size_t>(symbolOf(oldWord[static_cast<size_t>(i - 1)]));
            const std::vector<int>& c = positions[s];
            // Moves to the smallest place still greater than lo. The leading 0 ends the loop,
            // because lo is never negative.
            while (lo < c[static_cast<size_t>(pointers[s] - 1)])
                --pointers[s];
            const int v = c[static_cast<size_t>(pointers[s])];
            // An entry must lie after the subsequence it extends and before every entry already in
            // its row. An equal place is not taken, so on a tie the earlier old letter keeps it.
            if (lo < v && v < limit) {
                if (!found)
                    f = i;
                row[static_cast<size_t>(i)] = v;
                limit = v;
                found = true;
            }
            // Done after place i has been tried, so a match at i builds only on letters before i
            // and no old letter is used twice.
            if (level[static_cast<size_t>(r - 1)][static_cast<size_t>(i)] > 0)
                lo = level[static_cast<size_t>(r - 1)][static_cast<size_t>(i)];
        }
        // The empty row is not stored, so r - 1 is the last level with entries and also the length
        // of the answer.
        if (!found)
            break;
        level.push_back(row);
        ++r;
    }
    std::vector<int> places;
    int at = r - 1;
    // Walks back from the right and takes the first entry met in the top level, then goes one
    // level down and further left. For "AB" against "BA" level 1 has entries at old places 1 and
    // 2, and the walk takes 2.
    for (int i = m; i >= 1 && at > 0; --i) {
        if (level[static_cast<size_t>(at)][static_cast<size_t>(i)] > 0) {
            places.insert(places.begin(), i);
            --at;
        }
    }
    return places;
}

} // namespace

TEST(QSSequenceComparisonTest, TheSearchPicksTheSubsequenceItsTieBreaksGive) {
    struct Case {
        const char* name;
        const char* oldWord;
        const char* newWord;
        std::vector<int> places;
    };
    // In "doubled first" the first A already reaches new place 1, so the second A gets no entry in
    // level 1. The B at old place 3 tops level 2, and the walk back gives 1 and 3, not 2 and 3.
    const Case cases[] = {
        {"swapped pair", "AB", "BA", {2}},
        {"repeated old", "XYX", "YX", {2, 3}},
        {"long example", "ABCBDAB", "BDCABA", {2, 5, 6, 7}},
        {"doubled first", "AAB", "ABA", {1, 3}},
        {"old empty", "", "ABC", {}},
        {"new empty", "ABC", "", {}},
        {"both empty", "", "", {}},
        {"nothing equal", "ABC", "XYZ", {}},
        {"the same", "ABCA", "ABCA", {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search(c.oldWord, c.newWord), c.places);
    }
}

TEST(QSSequenceComparisonTest, SparseLevelsAgreeWithTheFullTable) {
    // A fixed seed repeats the same words from run to run, so a failure can be reproduced. Lengths
    // start at 0, which brings in empty words as well.
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> length(0, 12);
    for (int run = 0; run < 2000; ++run) {
        // Two letters give many repeats and so many ties; four letters more often leave one that
        // the other word lacks.
        const std::string alphabet = run % 2 == 0 ? "AB" : "ABCD";
        std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
        std::string oldWord(static_cast<size_t>(length(random)), ' ');
        std::string newWord(static_cast<size_t>(length(random)), ' ');
        for (char& c : oldWord)
            c = alphabet[pick(random)];
        for (char& c : newWord)
            c = alphabet[pick(random)];
        SCOPED_TRACE(oldWord + " / " + newWord);
        ASSERT_EQ(Search(oldWord, newWord), FullTableSearch(oldWord, newWord));
    }
}

TEST(QSSequenceComparisonTest, AlignmentPassesOverTheGapsBeforeEachMatch) {
    const QSSequence<Letter> oldSequence = Letters("ABCBDAB");
    const QSSequence<Letter> newSequence = Letters("BDCABA");
    QSSequence<Letter> common;
    FindLongestCommonSubsequence(oldSequence, newSequence, common);
    MarkCommon(common);
    for (const Letter& letter : common)
        EXPECT_EQ(letter.GetSide(), QSSequenceElement::kCommonSide);
    size_t oldAt = 0;
    size_t newAt = 0;
    std::vector<int> oldGaps;
    std::vector<int> newGaps;
    // Runs one step past the last common element to collect what follows the final match. On that
    // step both positions must move to the ends of their sequences.
    for (size_t c = 0; c <= common.size(); ++c) {
        oldGaps.push_back(AdvanceToMatch(oldAt, c, oldSequence, common));
        newGaps.push_back(AdvanceToMatch(newAt, c, newSequence, common));
        if (c < common.size()) {
            // Only the old side can be compared by place, because the common elements carry their
            // places in the old word.
            EXPECT_EQ(oldSequence[oldAt].GetStart(), common[c].GetStart());
            // AdvanceToMatch stops on the match itself, so it has to be stepped over before the
            // next search, or the same element would be found again.
            ++oldAt;
            ++newAt;
        }
    }
    // B D A B: old A|B|C B|D|A|B, new B|D|C A|B|A.
    EXPECT_EQ(oldGaps, (std::vector<int>{1, 2, 0, 0, 0}));
    EXPECT_EQ(newGaps, (std::vector<int>{0, 0, 1, 0, 1}));
    EXPECT_EQ(oldAt, oldSequence.size());
    EXPECT_EQ(newAt, newSequence.size());
}

TEST(QSSequenceComparisonTest, AnElementWithoutAMatchSendsTheAlignmentToTheEnd) {
    const QSSequence<Letter> sequence = Letters("ABC");
    const QSSequence<Letter> common = Letters("X");
    size_t at = 1;
    // From index 1 the search passes B and C without meeting X, so it answers 2 and leaves the
    // position at 3, the end. Everything left counts as gap.
    EXPECT_EQ(AdvanceToMatch(at, 0, sequence, common), 2);
    EXPECT_EQ(at, sequence.size());
}

TEST(QSSequenceComparisonTest, TextsOrderByUnsignedBytesShorterFirst) {
    struct Case {
        const char* smaller;
        const char* larger;
    };
    // The accented letter starts with byte C3, which is negative as a signed char and would then
    // sort before "Z". "AB" comes before "ABC" because a prefix is the smaller text.
    const Case cases[] = {{"A", "B"}, {"AB", "ABC"}, {"", "A"}, {"Z", "\xC3\xA9"}, {"a", "b "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.smaller) + " < " + c.larger);
        const Letter smaller(c.smaller, 1);
        const Letter larger(c.larger, 1);
        EXPECT_TRUE(smaller < larger);
        EXPECT_FALSE(larger < smaller);
        EXPECT_NE(smaller, larger);
    }
    // The place plays no part in equality; otherwise letters at different places could never
    // match.
    EXPECT_EQ(Letter("same", 1), Letter("same", 9));
}
