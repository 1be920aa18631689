/*
 * Runs the Hunspell-based spelling engine over small dictionaries and thesauruses from the test
 * data, and once over the system's American English dictionary. The fixture sets the language
 * preference and the paths before it builds and starts the engine, so its tests begin with a
 * working one. Words the user accepts live in two places: ignored words in the engine, per
 * document number, and learned words in a file, where a second engine with the same paths finds
 * them. Most expectations sit in tables whose rows run through one loop.
 */
#include "spelling/QKHunspellChecker.h"

#include "core/prefs/QSPreference.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kData = QS_TEST_DATA_DIR;

// The engine over the small dictionary "tiny" of the test data, started.
class SpellEngineTest : public ::testing::Test {
protected:
    SpellEngineTest() {
        // The language reaches the engine through the preferences, not as an argument.
        // mPreferences is already built when this body runs, so the value goes to the fake.
        QSPreference().SetString(kQSSpellingLanguagePreference, "tiny");
        mPaths.mDictionaryFolders = {kData / "dictionaries"};
        mPaths.mThesaurusFolder = kData / "thesaurus" / "en_US";
        // Nothing here creates the "Spelling and Thesaurus" folder, so learning the first word has
        // to work without it.
        mPaths.mLearnedWordsFile = mFolder.Path() / "Spelling and Thesaurus" / "Learned Words.txt";
        mEngine = std::make_unique<QKHunspellChecker>(mPaths);
        mEngine->Initialize();
    }

    FakePreferences mPreferences;
    QSTemporaryFolder mFolder;
    QKSpellingPaths mPaths;
    // Declared last and so destroyed first, while its preferences and its temporary folder still
    // exist.
    std::unique_ptr<QKHunspellChecker> mEngine;
};

// Writes each result as kind, start and end, followed by a space: a misspelling of five letters at
// 6 becomes "0:6-11 ". The end is one past the last character, and no results give an empty
// string. In the tables below 0 is a misspelling, 1 a doubled word and 2 a lower-case start.
std::string Describe(const std::vector<QSSpellResult>& results) {
    std::string text;
    for (const QSSpellResult& r : results)
        text += std::to_string(r.mKind) + ":" + std::to_string(r.mRange.start) + "-" +
                std::to_string(r.mRange.end) + " ";
    return text;
}

} // namespace

// Capitals do not excuse a word: "HELO" fails as "helo" does. "PARIS" passes on the strength of
// "Paris", although "paris" is wrong, so lowering the whole word is not enough. "ZOË" needs the
// same treatment for a letter outside ASCII.
TEST_F(SpellEngineTest, WordsInCapitalsAreAsCorrectAsTheirCapitalisedForm) {
    struct Case {
        const char* word;
        int32_t kind;
    } cases[] = {
        {"hello", kQSSpellCorrect},     {"HELLO", kQSSpellCorrect},
        {"PARIS", kQSSpellCorrect},     {"Paris", kQSSpellCorrect},
        {"paris", kQSSpellMisspelling}, {"HELO", kQSSpellMisspelling},
        {"helo", kQSSpellMisspelling},  {"can\u2019t", kQSSpellCorrect},
        {"ZOË", kQSSpellCorrect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(mEngine->CheckWord(c.word, kQSSpellContextTyping, 0), c.kind);
    }
}

TEST_F(SpellEngineTest, GuessesForAWordInCapitalsComeBackInCapitals) {
    const std::vector<std::string> lower = mEngine->GetGuesses("helo", 0);
    // Searches the list instead of comparing it whole, since the number and order of the guesses
    // are left open.
    EXPECT_NE(std::find(lower.begin(), lower.end(), "hello"), lower.end());
    const std::vector<std::string> upper = mEngine->GetGuesses("HELO", 0);
    EXPECT_NE(std::find(upper.begin(), upper.end(), "HELLO"), upper.end());
}

// Trimming applies to the word being ignored, not to the one asked about: ignoring "cannae." makes
// "cannae" ignored, but asking for "cannae." finds nothing. Case does not matter in the lookup.
TEST_F(SpellEngineTest, IgnoredWordsAreTrimmedAndKeptPerDocument) {
    struct Case {
        const char* ignored;
        const char* asked;
        bool found;
    } cases[] = {
        {"cannae.", "cannae", true},  {"cannae.", "cannae.", false}, {"'tis", "tis", true},
        {"dogs'!", "dogs", true},     {"'", "'", false},             {"Helo", "HELO", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ignored);
        // The call reports success even for "'", of which nothing remains after trimming; the
        // lookup then finds no such word.
        EXPECT_TRUE(mEngine->IgnoreWord(c.ignored, 5));
        EXPECT_EQ(mEngine->IsWordIgnored(c.asked, 5), c.found);
        EXPECT_FALSE(mEngine->IsWordIgnored(c.asked, 6));
        // Empties the document's list, so that a word from one row cannot answer for the next.
        mEngine->ClearIgnoredWords(5);
    }
    mEngine->IgnoreWord("helo", 5);
    EXPECT_EQ(mEngine->CheckWord("helo", kQSSpellContextTyping, 5), kQSSpellCorrect);
    EXPECT_EQ(mEngine->CheckWord("helo", kQSSpellContextTyping, 6), kQSSpellMisspelling);
    // Removal ignores case as well: "HELO" takes back what was ignored as "helo".
    mEngine->UnignoreWord("HELO", 5);
    EXPECT_EQ(mEngine->CheckWord("helo", kQSSpellContextTyping, 5), kQSSpellMisspelling);
    mEngine->IgnoreWord("helo", 5);
    mEngine->CloseDocument(5);
    EXPECT_FALSE(mEngine->IsWordIgnored("helo", 5));
}

// Smart quotes put a curly apostrophe where the writer typed a straight one: ignored either way,
// a word is the same word either way.
TEST_F(SpellEngineTest, CurlyAndStraightApostrophesIgnoreTheSameWord) {
    struct Case {
        const char* ignored;
        const char* asked;
    } cases[] = {
        {"CONT'D", "CONT\u2019D"}, {"CONT\u2019D", "CONT'D"}, {"CONT\u2019D", "Cont\u2019d"},
        {"O\u2019NEIL", "O'Neil"}, {"\u2019tis", "tis"},      {"dogs\u2019", "dogs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ignored);
        // The word must be wrong to begin with, or the correct result after ignoring it would
        // prove nothing.
        ASSERT_EQ(mEngine->CheckWord(c.asked, kQSSpellContextTyping, 5), kQSSpellMisspelling);
        mEngine->IgnoreWord(c.ignored, 5);
        EXPECT_TRUE(mEngine->IsWordIgnored(c.asked, 5));
        EXPECT_EQ(mEngine->CheckWord(c.asked, kQSSpellContextTyping, 5), kQSSpellCorrect);
        // Takes the word back by the asked spelling, not the one it was ignored by, so removal has
        // to match across apostrophes too.
        mEngine->UnignoreWord(c.asked, 5);
        EXPECT_EQ(mEngine->CheckWord(c.asked, kQSSpellContextTyping, 5), kQSSpellMisspelling);
        mEngine->ClearIgnoredWords(5);
    }
}

// A doubled word is reported at its second occurrence: in "The cat, cat sat." that is 9 to 12.
// Offsets count UTF-16 units: in "Zoë wrold 😀 helo." the ë takes one and the emoji two, 10 and 11,
// so "helo" starts at 13. Counting bytes or whole characters would give other numbers.
TEST_F(SpellEngineTest, CheckTextFindsMisspeltDoubledAndLowerCaseStarts) {
    struct Case {
        const char* name;
        const char* text;
        const char* found;
    } cases[] = {
        {"a correct sentence", "Hello world.", ""},
        {"a misspelt word", "Hello wrold.", "0:6-11 "},
        {"after an opening parenthesis", "Hello (wrold) cat.", "0:7-12 "},
        {"trailing white space is left out", "Hello wrold \t\r", "0:6-11 "},
        {"a doubled word after a comma", "The cat, cat sat.", "1:9-12 "},
        {"doubled ignoring case", "The the cat.", "1:4-7 "},
        {"a lower-case start without final punctuation", "the cat sat", "2:0-3 "},
        {"a lower-case start inside quotes", "\u201chello world\u201d", "2:1-6 "},
        {"offsets in UTF-16 units", "Zoë wrold 😀 helo.", "0:4-9 0:13-17 "},
        {"punctuation alone is no word", "Hello -- world.", ""},
        {"nothing but white space", " \t\r", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(mEngine->CheckText(c.text, kQSSpellContextTyping, 0)), c.found);
    }
}

TEST_F(SpellEngineTest, LanguagesAreTheSupportedCodesWithADictionaryInTheirOrder) {
    // "tiny" is missing although the engine runs on it, because a dictionary alone does not make a
    // language: its code must be a supported one. English before German is the order of those
    // codes, not of the alphabet.
    EXPECT_EQ(mEngine->GetLanguages(), (std::vector<std::string>{"en", "de"}));
    // A bare code may stand for a dictionary with a region in its name, while a full name passes
    // through unchanged.
    EXPECT_EQ(QKHunspellChecker::GetDictionaryName("nb"), "nb_NO");
    EXPECT_EQ(QKHunspellChecker::GetDictionaryName("en_GB"), "en_GB");
}

TEST_F(SpellEngineTest, AMissingDictionaryLeavesTheEngineUninitialised) {
    // The second name would lead back to the existing tiny dictionary if it were joined to the
    // folder as a path, yet it must be refused like an absent one.
    for (const char* language : {"fr", "../dictionaries/tiny", ""}) {
        SCOPED_TRACE(language);
        mEngine->SetSpellingLanguage(language);
        EXPECT_FALSE(mEngine->IsEngineInitialized());
        // Without a dictionary every word asked about here counts as correct, so a writer sees no
        // marks rather than a text full of them.
        EXPECT_EQ(mEngine->CheckWord("wrold", kQSSpellContextTyping, 0), kQSSpellCorrect);
        EXPECT_TRUE(mEngine->CheckText("wrold", kQSSpellContextTyping, 0).empty());
    }
    // The same engine recovers once it gets a language that has a dictionary; it need not be built
    // again.
    mEngine->SetSpellingLanguage("de");
    EXPECT_TRUE(mEngine->IsEngineInitialized());
    EXPECT_EQ(mEngine->CheckWord("hallo", kQSSpellContextTyping, 0), kQSSpellCorrect);
}

TEST_F(SpellEngineTest, LearnedWordsSurviveARestart) {
    EXPECT_TRUE(mEngine->LearnWord("Quillstonia"));
    // False means that nothing was added: the word is already known, or, on the next line, it
    // contains a line break.
    EXPECT_FALSE(mEngine->LearnWord("Quillstonia"));
    EXPECT_FALSE(mEngine->LearnWord("two\nlines"));
    EXPECT_EQ(mEngine->CheckWord("Quillstonia", kQSSpellContextTyping, 0), kQSSpellCorrect);
    mEngine = std::make_unique<QKHunspellChecker>(mPaths);
    mEngine->Initialize();
    EXPECT_EQ(mEngine->CheckWord("Quillstonia", kQSSpellContextTyping, 0), kQSSpellCorrect);
    EXPECT_TRUE(mEngine->UnlearnWord("Quillstonia"));
    EXPECT_FALSE(mEngine->UnlearnWord("Quillstonia"));
    EXPECT_EQ(mEngine->CheckWord("Quillstonia", kQSSpellContextTyping, 0), kQSSpellMisspelling);
    std::ifstream file(mPaths.mLearnedWordsFile);
    // Stream buffer iterators skip no white space, so even a leftover line break would fail this
    // check.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "");
}

// The program's engine is made before its folders are known: it asks for them once, when it
// first starts, and a restart in another language keeps the words learned since.
TEST_F(SpellEngineTest, AnEngineMadeEarlyFindsItsFoldersWhenItFirstStarts) {
    // Learned by the fixture's engine, which is still alive when the early one starts. The word
    // must therefore reach the file without waiting for that engine to be destroyed.
    ASSERT_TRUE(mEngine->LearnWord("Quillstonia"));
    int asked = 0;
    QKHunspellChecker early([&] {
        ++asked;
        return mPaths;
    });
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(early.IsEngineInitialized());
    EXPECT_FALSE(early.HasThesaurus());
    early.Initialize();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(early.HasThesaurus());
    EXPECT_EQ(early.CheckWord("Quillstonia", kQSSpellContextTyping, 0), kQSSpellCorrect);
    EXPECT_TRUE(early.LearnWord("Zorbleton"));
    // The second start must not ask for the folders again, nor lose "Zorbleton", learned after the
    // first.
    early.Initialize();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(early.CheckWord("Zorbleton", kQSSpellContextTyping, 0), kQSSpellCorrect);
}

TEST_F(SpellEngineTest, TheThesaurusComesFromTheLanguagesFolderOrDebiansFiles) {
    ASSERT_TRUE(mEngine->HasThesaurus());
    // The capital is deliberate: the lookup finds the entries of "happy", one for each meaning.
    const std::vector<QSThesaurusEntry> entries = mEngine->GetThesaurusEntries("Happy");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].mDefinition.starts_with("(adj)"));
    EXPECT_TRUE(entries[0].mSynonyms.count("glad") && entries[0].mSynonyms.count("content"));
    EXPECT_TRUE(entries[1].mSynonyms.count("felicitous"));
    EXPECT_TRUE(mEngine->GetThesaurusEntries("absent").empty());
    // Related words come without their notes, and antonyms not at all.
    const std::vector<QSThesaurusEntry> great = mEngine->GetThesaurusEntries("great");
    ASSERT_EQ(great.size(), 1u);
    EXPECT_EQ(great[0].mSynonyms, (std::set<std::string>{"big", "large", "outstanding"}));

    struct Case {
        const char* name;
        fs::path folder;
        fs::path fallback;
        bool has;
    } cases[] = {
        {"a folder without a data file", kData / "nodata", {}, false},
        {"no folder", kData / "missing", {}, false},
        {"Debian's files", kData / "missing", kData / "fallback", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QKSpellingPaths paths = mPaths;
        paths.mThesaurusFolder = c.folder;
        paths.mThesaurusFallbackFolder = c.fallback;
        // Never initialised: given its paths directly, the engine offers the thesaurus without a
        // started dictionary.
        QKHunspellChecker engine(paths);
        EXPECT_EQ(engine.HasThesaurus(), c.has);
        // Without a thesaurus a lookup gives an empty list, so callers need not ask HasThesaurus
        // first.
        EXPECT_EQ(engine.GetThesaurusEntries("sad").size(), c.has ? 1u : 0u);
    }
}

// Debian's dictionary, which tools/install-deps installs.
TEST(QKHunspellChecker, ChecksWithDebiansAmericanEnglish) {
    ASSERT_TRUE(fs::exists("/usr/share/hunspell/en_US.dic"))
        << "Debian's hunspell-en-us is missing: run tools/install-deps";
    // Must exist before the preference is set, so that the value goes to the fake. Declared before
    // the engine, it also outlives it.
    FakePreferences preferences;
    QSPreference().SetString(kQSSpellingLanguagePreference, "en");
    QKSpellingPaths paths;
    // The thesaurus folders and the learned words file stay unset; checking words does not need
    // them.
    paths.mDictionaryFolders = {"/usr/share/hunspell"};
    QKHunspellChecker engine(paths);
    engine.Initialize();
    ASSERT_TRUE(engine.IsEngineInitialized());
    EXPECT_EQ(engine.CheckWord("receive", kQSSpellContextTyping, 0), kQSSpellCorrect);
    EXPECT_EQ(engine.CheckWord("recieve", kQSSpellContextTyping, 0), kQSSpellMisspelling);
    const std::vector<std::string> guesses = engine.GetGuesses("recieve", 0);
    EXPECT_NE(std::find(guesses.begin(), guesses.end(), "receive"), guesses.end());
    // "recieve" covers 12 to 19, and the second "the" 24 to 27.
    EXPECT_EQ(Describe(engine.CheckText("She did not recieve the the letter.",
                                        kQSSpellContextTyping, 0)),
              "0:12-19 1:24-27 ");
}
