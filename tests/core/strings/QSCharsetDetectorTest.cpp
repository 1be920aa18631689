#include "core/strings/QSCharsetDetector.h"

#include "core/strings/QSDefaultFontNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kNone = "";
constexpr const char* kScript = QSDefaultFontNames::kScriptFont;
constexpr const char* kInterface = QSDefaultFontNames::kInterfaceFont;
constexpr const char* kCJK = QSDefaultFontNames::kCJKFont;
constexpr const char* kDevanagari = QSDefaultFontNames::kDevanagariFont;

const std::string kCJKIdeographs = "\xE6\x97\xA5\xE6\x9C\xAC";  // U+65E5 U+672C
const std::string kSupplementaryIdeograph = "\xF0\xA0\x80\x80"; // U+20000, a surrogate pair
const std::string kCyrillic = "\xD0\x94\xD0\xB0";               // U+0414 U+0430
const std::string kTamil = "\xE0\xAE\xA4\xE0\xAE\xAE";          // U+0BA4 U+0BAE
const std::string kDevanagariWord = "\xE0\xA4\xA8\xE0\xA4\xAE"; // U+0928 U+092E

} // namespace

void PrintTo(const QSCharsetRun& run, std::ostream* out) {
    *out << "[" << run.mStart << ", " << run.mEnd << ") \"" << run.mFontName << "\"";
}

TEST(QSCharsetDetector, SplitsTextIntoRunsByWritingSystem) {
    struct Case {
        const char* name;
        std::string text;
        int mask;
        std::vector<QSCharsetRun> runs;
    };
    const Case cases[] = {
        {"empty text", "", QSCharsetDetector::kAllSets, {}},
        {"Latin, CJK and Latin without the Latin sets: punctuation stays in the run before it",
         "abc. " + kCJKIdeographs + " - hello",
         QSCharsetDetector::kNoLatin,
         {{0, 5, kNone}, {5, 10, kCJK}, {10, 15, kNone}}},
        {"digits and punctuation only", "12, 34.", QSCharsetDetector::kAllSets, {{0, 7, kNone}}},
        {"the only letter comes first",
         "A-42!",
         QSCharsetDetector::kAllButLatinScript,
         {{0, 5, kInterface}}},
        {"Latin without the script font",
         "a",
         QSCharsetDetector::kAllButLatinScript,
         {{0, 1, kInterface}}},
        {"Latin without the interface font",
         "a",
         QSCharsetDetector::kAllButLatinInterface,
         {{0, 1, kScript}}},
        {"Latin without either Latin set", "a", QSCharsetDetector::kNoLatin, {{0, 1, kNone}}},
        {"both Latin sets: the script font wins",
         "a",
         QSCharsetDetector::kAllSets,
         {{0, 1, kScript}}},
        {"no set requested", "a" + kCJKIdeographs, 0, {{0, 3, kNone}}},
        {"Cyrillic takes the CJK font", kCyrillic, QSCharsetDetector::kNoLatin, {{0, 2, kCJK}}},
        {"Tamil takes the Devanagari font",
         kTamil,
         QSCharsetDetector::kNoLatin,
         {{0, 2, kDevanagari}}},
        {"Devanagari", kDevanagariWord, QSCharsetDetector::kNoLatin, {{0, 2, kDevanagari}}},
        {"text before the first letter is a run of no set",
         "1. " + kCyrillic,
         QSCharsetDetector::kNoLatin,
         {{0, 3, kNone}, {3, 5, kCJK}}},
        {"sets that share a font are still two runs",
         kCyrillic + kCJKIdeographs,
         QSCharsetDetector::kNoLatin,
         {{0, 2, kCJK}, {2, 4, kCJK}}},
        {"surrogate halves are no letters",
         "ab" + kSupplementaryIdeograph + kCJKIdeographs,
         QSCharsetDetector::kNoLatin,
         {{0, 4, kNone}, {4, 6, kCJK}}},
        {"a set outside the mask counts as none",
         kTamil + "x",
         QSCharsetDetector::kAllSets & ~QSCharsetDetector::kTamilSet,
         {{0, 2, kNone}, {2, 3, kScript}}},
        {"malformed bytes are one replacement character each",
         "\xFF" + kCyrillic + "\xD0",
         QSCharsetDetector::kNoLatin,
         {{0, 1, kNone}, {1, 4, kCJK}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSCharsetDetector detector(c.text, c.mask);
        EXPECT_EQ(detector.GetResult().mText, c.text);
        EXPECT_EQ(detector.GetResult().mRuns, c.runs);
    }
}

TEST(QSCharsetDetector, DetectKeepsTheRequestedSets) {
    QSCharsetDetector detector(QSCharsetDetector::kAllButLatinScript);
    EXPECT_TRUE(detector.GetResult().mText.empty());
    EXPECT_TRUE(detector.GetResult().mRuns.empty());

    const QSCharsetResult& result = detector.Detect("ok " + kCyrillic);
    EXPECT_EQ(&result, &detector.GetResult());
    EXPECT_EQ(result.mRuns, (std::vector<QSCharsetRun>{{0, 3, kInterface}, {3, 5, kCJK}}));

    detector.Detect("");
    EXPECT_TRUE(result.mText.empty());
    EXPECT_TRUE(result.mRuns.empty());
}

TEST(QSCharsetDetector, DefaultsRequestEverySet) {
    EXPECT_EQ(QSCharsetDetector("a").GetResult().mRuns,
              (std::vector<QSCharsetRun>{{0, 1, kScript}}));
    EXPECT_EQ(QSCharsetDetector().Detect(kTamil).mRuns,
              (std::vector<QSCharsetRun>{{0, 2, kDevanagari}}));
}
