/*
 * Checks words and whole texts against a Hunspell dictionary, suggests corrections, and looks up
 * synonyms through MyThes. Initialize loads the dictionary of the current spelling language and
 * adds the learned words to it; without a dictionary, words pass as correct and there are no
 * guesses. CheckText splits a text and sends the pieces that have letters through CheckWord, which
 * asks the ignored words before the dictionary. Learned words are shared by all documents and
 * saved to a file, while ignored words are held in memory by document tag. The thesaurus loads
 * separately and works without a dictionary.
 */
#include "spelling/QKHunspellChecker.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/strings/QSStringUtils.h"
#include "core/textstreams/QSLogStream.h"
#include "enginetext/text/QSRozavText.h"
#include "spelling/QSLearnedWords.h"
#include "spelling/QSSpellingDataFolder.h"
#include "spelling/QSSpellTextScan.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <hunspell.hxx>
#include <mythes.hxx>

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kLearnedWordsFileName = "Learned Words.txt";

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Hunspell speaks its dictionary's encoding; the program speaks UTF-8.
std::string ToDictionary(const Hunspell& hunspell, const std::string& text) {
    const std::string& encoding = hunspell.get_dict_encoding();
    if (encoding.empty() || encoding == "UTF-8")
        return text;
    try {
        return QSStringUtils::ConvertEncoding(text, "UTF-8", encoding.c_str());
    } catch (const QSException&) {
        // When the conversion throws, the word goes on unconverted, so one such word does not end
        // the whole check.
        return text;
    }
}

std::string FromDictionary(const Hunspell& hunspell, const std::string& text) {
    const std::string& encoding = hunspell.get_dict_encoding();
    if (encoding.empty() || encoding == "UTF-8")
        return text;
    try {
        return QSStringUtils::ConvertEncoding(text, encoding.c_str(), "UTF-8");
    } catch (const QSException&) {
        return text;
    }
}

// A thesaurus word as a writer would put it in the text: without the note of how it relates
// ("big (similar term)" is "big"); none for an antonym, which is no synonym.
std::optional<std::string> SynonymOf(const std::string& entry) {
    // Searches from the end, so only the last note is cut: "a (b) (similar term)" gives "a (b)".
    // An entry that does not end in ")" is returned whole.
    const size_t note = entry.rfind(" (");
    if (note == std::string::npos || !entry.ends_with(')'))
        return entry;
    if (entry.compare(note, std::string::npos, " (antonym)") == 0)
        return std::nullopt;
    return entry.substr(0, note);
}

// Lowers everything before raising the first letter: "PARIS" becomes "paris", then "Paris".
std::string Capitalized(std::string word) {
    QSStringUtils::ToLower(word);
    QSStringUtils::ToUpper(word, 0, 1);
    return word;
}

// Also true of a word with no letters, such as "42", since raising it changes nothing.
bool IsInCapitals(const std::string& word) {
    std::string upper = word;
    QSStringUtils::ToUpper(upper);
    return upper == word;
}

// The form in which words are ignored and looked up: curly apostrophes and quotes are the
// straight ones, as the words checked are straightened.
std::string Straightened(const std::string& word) {
    std::string straight = word;
    QSStringUtils::StraightenQuotes(straight);
    return straight;
}

// A word or path component the learned-words file can keep.
bool CanLearn(const std::string& word) {
    // A line break inside a word would split it over two lines of the file.
    return !word.empty() && word.size() <= QSLearnedWords::kMaxLineBytes &&
           word.find_first_of("\r\n") == std::string::npos;
}

} // namespace

QKSpellingPaths QKSpellingPaths::ForProgram() {
    QKSpellingPaths paths;
    QSDirectoryFactory* factory = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    // Without a directory factory the learned-words path stays empty, and SaveLearnedWords then
    // writes nothing.
    if (factory != nullptr) {
        const QSDirectory data = factory->GetSpellingDirectory();
        if (!data.GetSpec().GetPath().empty())
            paths.mDictionaryFolders.push_back(data.GetSpec().GetFilesystemPath());
        paths.mLearnedWordsFile = factory->GetApplicationDataDirectory()
                                      .GetSpec()
                                      .GetFilesystemPath() /
                                  QSFolderNames::kSpelling / kLearnedWordsFileName;
    }
    // Added last on purpose: FindDictionary takes the first folder that has the dictionary, so the
    // system's copy serves only when the program's own folder lacks it.
    paths.mDictionaryFolders.emplace_back("/usr/share/hunspell");
    paths.mThesaurusFolder =
        FindSpellingDataFolder(QSSpellCheckEngineImp::GetThesaurusLanguage())
            .GetSpec()
            .GetFilesystemPath();
    paths.mThesaurusFallbackFolder = "/usr/share/mythes";
    return paths;
}

// Reads the learned words and the thesaurus at once, but opens no dictionary; spelling waits for
// Initialize.
QKHunspellChecker::QKHunspellChecker(QKSpellingPaths paths) : mPaths(std::move(paths)) {
    mLearnedWords = QSLearnedWords::Read(mPaths.mLearnedWordsFile);
    LoadThesaurus();
}

// Only stores the function and touches no file. Until Initialize calls it, the paths are empty, so
// no dictionary can be found.
QKHunspellChecker::QKHunspellChecker(std::function<QKSpellingPaths()> findPaths)
    : mFindPaths(std::move(findPaths)) {}

QKHunspellChecker::~QKHunspellChecker() = default;

const std::vector<std::string>& QKHunspellChecker::GetSupportedLanguages() {
    static const std::vector<std::string> languages = {
        "en", "en_AU", "en_GB", "en_CA", "en_IN", "da", "de", "es", "fr",
        "it", "nb",    "nl",    "pl",    "pt_BR", "pt_PT", "sv", "tr"};
    return languages;
}

// Maps a short code to the name its files carry, "en" to "en_US". A code not in the table, such as
// "en_GB", is already a file name and comes back unchanged.
std::string QKHunspellChecker::GetDictionaryName(const std::string& language) {
    static const std::map<std::string, std::string> names = {
        {"en", "en_US"}, {"da", "da_DK"}, {"de", "de_DE"}, {"es", "es_ES"},
        {"fr", "fr_FR"}, {"it", "it_IT"}, {"nb", "nb_NO"}, {"nl", "nl_NL"},
        {"pl", "pl_PL"}, {"sv", "sv_SE"}, {"tr", "tr_TR"}};
    const auto found = names.find(language);
    return found != names.end() ? found->second : language;
}

bool QKHunspellChecker::FindDictionary(const std::string& name, fs::path& aff,
                                       fs::path& dic) const {
    // A code is a name, never a path.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.')
        return false;
    // Both files must lie in the same folder. aff and dic are overwritten at each try, so they
    // hold a usable pair only when the result is true.
    for (const fs::path& folder : mPaths.mDictionaryFolders) {
        aff = folder / (name + ".aff");
        dic = folder / (name + ".dic");
        if (IsFile(aff) && IsFile(dic))
            return true;
    }
    return false;
}

void QKHunspellChecker::LoadThesaurus() {
    // Dropped first, so that a failed load leaves no thesaurus rather than the one loaded before.
    mThesaurus.reset();
    fs::path index;
    fs::path data;
    std::error_code error;
    // The iterators here take an error code: a folder that is missing or cannot be opened gives no
    // entries instead of an exception.
    if (!mPaths.mThesaurusFolder.empty()) {
        for (const fs::directory_entry& entry :
             fs::directory_iterator(mPaths.mThesaurusFolder, error)) {
            if (entry.path().extension() == ".idx")
                index = entry.path();
            else if (entry.path().extension() == ".dat")
                data = entry.path();
        }
    }
    // Also taken when only one of the two files was found; the fallback then replaces both, so an
    // index is never paired with another thesaurus's data.
    if ((index.empty() || data.empty()) && !mPaths.mThesaurusFallbackFolder.empty()) {
        // Debian's files are th_<language>[_v2].idx and .dat, side by side.
        const std::string prefix = "th_" + GetThesaurusLanguage();
        std::vector<fs::path> indexes;
        for (const fs::directory_entry& entry :
             fs::directory_iterator(mPaths.mThesaurusFallbackFolder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix) && entry.path().extension() == ".idx")
                indexes.push_back(entry.path());
        }
        // Directory order is unspecified; sorting makes the choice the same on each run. With the
        // prefix "th_en", "th_en_GB_v2.idx" comes before "th_en_US_v2.idx".
        std::sort(indexes.begin(), indexes.end());
        for (const fs::path& candidate : indexes) {
            fs::path pair = candidate;
            pair.replace_extension(".dat");
            // An index without its data file is passed over and the next one tried.
            if (IsFile(pair)) {
                index = candidate;
                data = pair;
                break;
            }
        }
    }
    if (index.empty() || data.empty())
        return;
    mThesaurus = std::make_unique<MyThes>(index.c_str(), data.c_str());
    // MyThes keeps no words when its files could not be read.
    if (mThesaurus->get_th_encoding() == nullptr)
        mThesaurus.reset();
}

void QKHunspellChecker::CloseDocument(int64_t tag) {
    mIgnoredWords.erase(tag);
}

// Trims at most one closing mark, then one apostrophe at the end, then one at the start. "'stop'."
// becomes "'stop'", then "'stop", then "stop". Nothing is stored when nothing is left, and the
// answer is true either way.
bool QKHunspellChecker::IgnoreWord(const std::string& word, int64_t tag) {
    std::string trimmed = Straightened(word);
    if (!trimmed.empty() &&
        (trimmed.back() == '!' || trimmed.back() == '.' || trimmed.back() == '?'))
        trimmed.pop_back();
    if (!trimmed.empty() && trimmed.back() == '\'')
        trimmed.pop_back();
    if (!trimmed.empty() && trimmed.front() == '\'')
        trimmed.erase(0, 1);
    if (!trimmed.empty())
        mIgnoredWords[tag].push_back(trimmed);
    return true;
}

// Uses find and not the index operator, so asking about a document does not create an empty list
// for it. Case is disregarded: once "Bob" is ignored, so is "BOB".
bool QKHunspellChecker::IsWordIgnored(const std::string& word, int64_t tag) {
    const auto found = mIgnoredWords.find(tag);
    if (found == mIgnoredWords.end())
        return false;
    const std::string straight = Straightened(word);
    return std::any_of(found->second.begin(), found->second.end(), [&](const std::string& w) {
        return QSStringUtils::CompareNoCase(w, straight) == 0;
    });
}

// False when the file could not hold the word or the word is already learned; the dictionary and
// the file are then left alone.
bool QKHunspellChecker::LearnWord(const std::string& word) {
    if (!CanLearn(word) || mLearnedWords.count(word) != 0)
        return false;
    mLearnedWords.insert(word);
    // With no dictionary loaded the word only joins the set, and Initialize adds it to the next
    // dictionary.
    if (mHunspell)
        mHunspell->add(ToDictionary(*mHunspell, word));
    SaveLearnedWords();
    return true;
}

bool QKHunspellChecker::UnlearnWord(const std::string& word) {
    // Only a learned word goes further, so a word that merely stands in the dictionary is not
    // removed from it.
    if (mLearnedWords.erase(word) == 0)
        return false;
    if (mHunspell)
        mHunspell->remove(ToDictionary(*mHunspell, word));
    SaveLearnedWords();
    return true;
}

void QKHunspellChecker::SaveLearnedWords() {
    if (mPaths.mLearnedWordsFile.empty())
        return;
    try {
        QSLearnedWords::Write(mPaths.mLearnedWordsFile, mLearnedWords);
    } catch (const QSException& error) {
        // A failed write is logged and goes no further: the change still holds in memory, and the
        // next save writes the whole set again.
        QSLog(std::string("Learned words: ") + error.what());
    }
}

// Matches as IsWordIgnored does, with straight quotes and without regard to case.
void QKHunspellChecker::UnignoreWord(const std::string& word, int64_t tag) {
    if (word.empty())
        return;
    const auto found = mIgnoredWords.find(tag);
    if (found == mIgnoredWords.end())
        return;
    auto& words = found->second;
    const std::string straight = Straightened(word);
    const auto match = std::find_if(words.begin(), words.end(), [&](const std::string& w) {
        return QSStringUtils::CompareNoCase(w, straight) == 0;
    });
    if (match != words.end())
        words.erase(match);
}

// Undoes an ignore in two places: the word in the tag's list, and the range in the ignored ranges
// of the active display's text. True when the word is empty or there is no such text to change;
// otherwise the answer is that of removing the range.
bool QKHunspellChecker::UnignoreWordInRange(const std::string& word,
                                            const QSGenericRange<int>& range, int64_t tag) {
    if (word.empty())
        return true;
    UnignoreWord(word, tag);
    QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSTextDisplay* display = displays != nullptr ? displays->GetActiveTextDisplay() : nullptr;
    auto* text =
        display != nullptr ? dynamic_cast<QSRozavText*>(display->GetTextInterface()) : nullptr;
    if (text == nullptr)
        return true;
    auto& ranges = text->GetSpellCheckDocData().mIgnoredRanges;
    return ranges.Remove(range);
}

void QKHunspellChecker::ClearIgnoredWords(int64_t tag) {
    mIgnoredWords.erase(tag);
}

void QKHunspellChecker::Initialize() {
    if (mFindPaths) {
        // The exchange empties mFindPaths before the function runs, so the search happens once.
        // Later calls, made for instance after a change of language, keep these paths and the
        // learned words in memory.
        mPaths = std::exchange(mFindPaths, nullptr)();
        mLearnedWords = QSLearnedWords::Read(mPaths.mLearnedWordsFile);
    }
    // Dropped before the search, so that a language without a dictionary leaves the engine
    // uninitialized instead of checking with the previous language's words.
    mHunspell.reset();
    fs::path aff;
    fs::path dic;
    const std::string language = GetSpellingLanguage();
    if (FindDictionary(GetDictionaryName(language), aff, dic)) {
        mHunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
        // A new Hunspell object knows only the words of its files, so the learned ones are added
        // at each load.
        for (const std::string& word : mLearnedWords)
            mHunspell->add(ToDictionary(*mHunspell, word));
    } else {
        QSLog("Spelling: no dictionary for the language \"" + language + "\"");
    }
    LoadThesaurus();
}

// The dictionary and thesaurus stay loaded until the next Initialize or the end of this object.
void QKHunspellChecker::Shutdown() {}

bool QKHunspellChecker::IsEngineInitialized() const {
    return mHunspell != nullptr;
}

bool QKHunspellChecker::HasThesaurus() const {
    return mThesaurus != nullptr;
}

void QKHunspellChecker::StartCheck(bool, QSSpellCheckContextType) {}

void QKHunspellChecker::SetCheckContext(QSSpellCheckContextType) {}

// Lists the supported codes whose two files are found, without opening a dictionary. The paths
// FindDictionary fills in are not needed here.
std::vector<std::string> QKHunspellChecker::GetLanguages() {
    std::vector<std::string> languages;
    fs::path aff;
    fs::path dic;
    for (const std::string& language : GetSupportedLanguages())
        if (FindDictionary(GetDictionaryName(language), aff, dic))
            languages.push_back(language);
    return languages;
}

// The words ignored under tag 0 count for all documents, so they are asked after the document's
// own. The caller must have made sure that mHunspell is set, as CheckWord does.
bool QKHunspellChecker::IsCorrect(const std::string& word, int64_t tag) {
    if (IsWordIgnored(word, tag) || (tag != 0 && IsWordIgnored(word, 0)))
        return true;
    return mHunspell->spell(ToDictionary(*mHunspell, word));
}

// With no dictionary the answer is correct, so that nothing is marked. A word in capitals is
// looked up in one form only: "PARIS" is asked as "Paris", of the ignored words and of the
// dictionary alike.
int32_t QKHunspellChecker::CheckWord(const std::string& word, QSSpellCheckContextType,
                                     int64_t tag) {
    if (!mHunspell)
        return kQSSpellCorrect;
    const std::string straight = Straightened(word);
    // A word in capitals is as correct as its capitalised form; when that is misspelt, so is
    // the word, whatever the dictionary says of the capitals.
    if (IsInCapitals(straight))
        return IsCorrect(Capitalized(straight), tag) ? kQSSpellCorrect : kQSSpellMisspelling;
    return IsCorrect(straight, tag) ? kQSSpellCorrect : kQSSpellMisspelling;
}

std::vector<std::string> QKHunspellChecker::GetGuesses(const std::string& word, int64_t) {
    if (!mHunspell)
        return {};
    std::string asked = word;
    const bool capitals = IsInCapitals(asked);
    // Asked in small letters and raised again afterwards, so the guesses match the writer's
    // capitals: for "TEH" the dictionary is asked about "teh", and a guess of "the" is offered as
    // "THE".
    if (capitals)
        QSStringUtils::ToLower(asked);
    std::vector<std::string> guesses;
    for (const std::string& guess : mHunspell->suggest(ToDictionary(*mHunspell, asked))) {
        std::string text = FromDictionary(*mHunspell, guess);
        if (capitals)
            QSStringUtils::ToUpper(text);
        guesses.push_back(std::move(text));
    }
    return guesses;
}

std::vector<QSThesaurusEntry> QKHunspellChecker::GetThesaurusEntries(const std::string& word) {
    if (!mThesaurus)
        return {};
    std::string lower = word;
    QSStringUtils::ToLower(lower);
    mentry* meanings = nullptr;
    // MyThes allocates the meanings and reports how many there are; a word it does not know gives
    // 0, and the loop below is skipped.
    const int count = mThesaurus->Lookup(lower.data(), static_cast<int>(lower.size()), &meanings);
    std::vector<QSThesaurusEntry> entries;
    for (int i = 0; i < count; ++i) {
        QSThesaurusEntry entry;
        if (meanings[i].defn != nullptr)
            entry.mDefinition = meanings[i].defn;
        for (int s = 0; s < meanings[i].count; ++s) {
            if (meanings[i].psyns[s] == nullptr)
                continue;
            // An antonym yields no value here and is left out of the entry.
            if (std::optional<std::string> synonym = SynonymOf(meanings[i].psyns[s]))
                entry.mSynonyms.insert(std::move(*synonym));
        }
        entries.push_back(std::move(entry));
    }
    // The strings belong to MyThes until this call frees them, so it comes after the entries have
    // copied what they need. It takes the same count that Lookup returned.
    if (meanings != nullptr)
        mThesaurus->CleanUpAfterLookup(&meanings, count);
    return entries;
}

std::vector<QSSpellResult> QKHunspellChecker::CheckText(const std::string& text,
                                                        QSSpellCheckContextType context,
                                                        int64_t tag) {
    std::vector<QSSpellResult> found;
    std::string copy = text;
    // Cut only at the end, so the positions of the words that remain do not move.
    while (!copy.empty() && (copy.back() == '\t' || copy.back() == '\r' || copy.back() == ' '))
        copy.pop_back();
    if (copy.empty() || !mHunspell)
        return found;
    QSStringUtils::StraightenQuotes(copy);
    // Positions in the results count UTF-16 units, not bytes: in "é ab" the second word starts at
    // 2, though its first byte in UTF-8 is at 3.
    const std::u16string units = QSStringUtils::ToU16String(copy);
    const std::vector<QSSpellTextScan::Word> words = QSSpellTextScan::SplitWords(units);
    for (const QSSpellTextScan::Word& word : words) {
        // A piece such as "1984" is not spell-checked, but it stays in the list that the grammar
        // scan gets below.
        if (!QSSpellTextScan::HasLetter(units, word))
            continue;
        const std::string piece = QSStringUtils::FromU16String(units.substr(
            static_cast<size_t>(word.start), static_cast<size_t>(word.length)));
        // The range ends just past the word: a start of 4 and a length of 3 give 4 to 7.
        if (CheckWord(piece, context, tag) != kQSSpellCorrect)
            found.push_back({kQSSpellMisspelling, {word.start, word.start + word.length}});
    }
    // The grammar scan sees the whole list of words, correctly spelt ones included.
    for (QSSpellResult& problem : QSSpellTextScan::FindGrammarProblems(units, words))
        found.push_back(problem);
    // Merges the two kinds of result into text order. The sort is stable, so where both start at
    // the same place the misspelling stays ahead of the grammar problem.
    std::stable_sort(found.begin(), found.end(),
                     [](const QSSpellResult& a, const QSSpellResult& b) {
                         return a.mRange.start < b.mRange.start;
                     });
    return found;
}
