// The figures the statistics gatherer hands to the statistics and character reports: totals,
// element shares, and what it found per character, per scene and per profane word.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The share of a part in percent, cut toward zero; 0 of an empty whole. Worked in integers, so a
// whole percentage stays whole (a double quotient times 100 would make 57 of 100 into 56).
inline int32_t QSPercentOf(int32_t part, int32_t whole) {
    return whole < 1 ? 0 : static_cast<int32_t>(static_cast<int64_t>(part) * 100 / whole);
}

// One scene a character is counted in: a cue or a silent appearance each count once.
struct QSCharacterSceneEntry {
    std::string mHeading;
    int32_t mPage = 0;
    int32_t mCount = 0;
};

struct QSCharacterStatistics {
    std::string mName;
    int32_t mNonSpeakingScenes = 0;
    int32_t mDialogueWords = 0;
    int32_t mSpeechCount = 0;
    int32_t mSpeechPercent = 0;
    int32_t mDialogueWordPercent = 0;
    std::vector<QSCharacterSceneEntry> mSceneEntries;
    // Pages where a speech passed 100 words, each run of one page once.
    std::vector<int32_t> mLongSpeechPages;
    // Empty when the character never exchanged speeches with anyone.
    std::string mFrequentPartner;
};

struct QSSceneStatistics {
    std::string mHeading;
    int32_t mWords = 0;
    std::vector<std::string> mCharacters;
    int32_t mPage = 0;
    // "<heading> <page label><page>" for each other scene at the same location.
    std::vector<std::string> mSameLocationScenes;
};

struct QSProfanityStatistics {
    // The word as the list spells it.
    std::string mWord;
    int32_t mCount = 0;
    std::set<std::string> mSpeakers;
    std::set<int32_t> mPages;
};

// Pages are the script text's page indices; they become text only when shown.
struct QSScriptStatistics {
    int32_t mTotalWords = 0;
    int32_t mTotalParagraphs = 0;
    // One entry per element of the script's element list, in its order.
    std::vector<int32_t> mElementParagraphCounts;
    std::vector<int32_t> mElementWordPercents;
    // In byte order of the names.
    std::vector<QSCharacterStatistics> mCharacters;
    // In script order.
    std::vector<QSSceneStatistics> mScenes;
    // In byte order of the list's words.
    std::vector<QSProfanityStatistics> mProfanities;
};
