// The spelling data that comes from files: a text's ignored ranges and words, the spelling
// options record ("SpeL") of the preferences, and the learned-words file. What each reads
// writes the same bytes once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/spelling/QSSpellCheckEngineImp.h"
#include "spelling/QSLearnedWords.h"
#include "support/core/FakeSpellEngine.h"
#include "text/spelling/QSSpellCheckDocData.h"

#include <memory>

namespace {

std::string& OptionsRecord() {
    return QSFuzzEnvironment::PreferenceRecords()[kQSSpellOptionsPrefsKey];
}

// The engine reads its options when it is made and writes them when it goes.
std::string ReadSpellOptions(const std::string& stored) {
    OptionsRecord() = stored;
    { const FakeSpellEngine engine; }
    return OptionsRecord();
}

std::string ReadLearnedWords(const std::string& stored) {
    return QSLearnedWords::Format(QSLearnedWords::Parse(stored));
}

} // namespace

int QSFuzzSpellDocData(const uint8_t* data, size_t size) {
    return QSFuzzFramedObject("SpellDocData", data, size,
                              [] { return std::make_unique<QSSpellCheckDocData>(); });
}

std::vector<QSFuzzSeed> QSFuzzSpellDocDataSeeds() {
    QSSpellCheckDocData empty;
    QSSpellCheckDocData ignores;
    ignores.mIgnoredRanges.Add({4, 9});
    ignores.mIgnoredRanges.Add({9, 12});
    ignores.mIgnoredWords = {"INT.", "Zoë"};
    return {{"empty", QSFuzzWriteFramed(empty)}, {"ranges-and-words", QSFuzzWriteFramed(ignores)}};
}

int QSFuzzSpellOptions(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip("SpellOptions", data, size, ReadSpellOptions);
}

std::vector<QSFuzzSeed> QSFuzzSpellOptionsSeeds() {
    QSFuzzEnvironment::Ensure();
    std::vector<QSFuzzSeed> seeds;
    const auto add = [&seeds](const char* name, bool autoCheck, bool repeat, bool cap) {
        OptionsRecord().clear();
        {
            FakeSpellEngine engine;
            engine.SetAutoCheck(autoCheck);
            engine.SetCheckRepeat(repeat);
            engine.SetCheckCap(cap);
        }
        seeds.push_back({name, OptionsRecord()});
    };
    add("defaults", true, true, true);
    add("only-as-you-type", true, false, false);
    return seeds;
}

int QSFuzzLearnedWords(const uint8_t* data, size_t size) {
    return QSFuzzCheckRoundTrip("LearnedWords", data, size, ReadLearnedWords);
}

std::vector<QSFuzzSeed> QSFuzzLearnedWordsSeeds() {
    return {{"words", "Quillstonia\nZo\xC3\xAB\r\n\nINT.\n"}};
}
