// One finding of the spelling checker, and one meaning of the thesaurus.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <set>
#include <string>

// The kinds of finding; CheckWord answers with the same codes.
enum : int32_t {
    kQSSpellMisspelling = 0,
    kQSSpellDoubledWord = 1,
    kQSSpellCapitalization = 2, // a sentence or a parenthesis that starts in lower case
    kQSSpellCorrect = 3,
    kQSSpellOpenDualDialogue = 4, // a closed dual dialogue must be opened to check its words
};

struct QSSpellResult {
    int32_t mKind = kQSSpellCorrect;
    QSGenericRange<int> mRange;
    // Set on the first and the last piece of a word that the text splits over several
    // ranges; both false for a word in one piece.
    bool mFirst = false;
    bool mLast = false;

    bool operator==(const QSSpellResult&) const = default;
};

struct QSThesaurusEntry {
    std::string mDefinition;
    std::set<std::string> mSynonyms;
};
