// The spelling engine on Hunspell, with MyThes for the thesaurus: the dictionaries Debian
// installs, or those of the program's "Spelling and Thesaurus" data folder.
#pragma once

#include "core/spelling/QSSpellCheckEngineImp.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Hunspell;
class MyThes;

// Where the engine looks for its files.
struct QKSpellingPaths {
    // Searched in order for "<dictionary>.aff" and "<dictionary>.dic".
    std::vector<std::filesystem::path> mDictionaryFolders;
    // The thesaurus language's folder (an ".idx" and a ".dat" file), else files named
    // "th_<language>*" in the fallback folder.
    std::filesystem::path mThesaurusFolder;
    std::filesystem::path mThesaurusFallbackFolder;
    std::filesystem::path mLearnedWordsFile;

    // The program's data folders, then Debian's; learned words in the user's folder.
    static QKSpellingPaths ForProgram();
};

class QKHunspellChecker : public QSSpellCheckEngineImp {
public:
    explicit QKHunspellChecker(QKSpellingPaths paths);
    // Finds its folders, and reads its learned words and thesaurus, when it first initializes.
    explicit QKHunspellChecker(std::function<QKSpellingPaths()> findPaths);
    ~QKHunspellChecker() override;

    // The supported language codes, in the order the language menu lists them.
    static const std::vector<std::string>& GetSupportedLanguages();
    // The Debian dictionary a code names: "en" is en_US, a region code itself.
    static std::string GetDictionaryName(const std::string& language);

    void CloseDocument(int64_t tag) override;
    // The word, curly apostrophes straightened, without a final "!", "." or "?", then without a
    // final and a first apostrophe; always true. Ignored words are looked up straightened too.
    bool IgnoreWord(const std::string& word, int64_t tag) override;
    bool IsWordIgnored(const std::string& word, int64_t tag) override;
    bool LearnWord(const std::string& word) override;
    bool UnlearnWord(const std::string& word) override;
    void UnignoreWord(const std::string& word, int64_t tag) override;
    bool UnignoreWordInRange(const std::string& word, const QSGenericRange<int>& range,
                             int64_t tag) override;
    void ClearIgnoredWords(int64_t tag) override;
    // Loads the spelling language's dictionary with the learned words, and the thesaurus.
    void Initialize() override;
    void Shutdown() override;
    // Whether the spelling language's dictionary is loaded.
    bool IsEngineInitialized() const override;
    bool HasThesaurus() const override;
    void StartCheck(bool fromStart, QSSpellCheckContextType context) override;
    // The supported codes whose dictionary is installed.
    std::vector<std::string> GetLanguages() override;
    std::vector<std::string> GetGuesses(const std::string& word, int64_t tag) override;
    void SetCheckContext(QSSpellCheckContextType context) override;
    int32_t CheckWord(const std::string& word, QSSpellCheckContextType context,
                      int64_t tag) override;
    std::vector<QSThesaurusEntry> GetThesaurusEntries(const std::string& word) override;
    std::vector<QSSpellResult> CheckText(const std::string& text, QSSpellCheckContextType context,
                                         int64_t tag) override;

private:
    // Both files of the dictionary, or empty paths.
    bool FindDictionary(const std::string& name, std::filesystem::path& aff,
                        std::filesystem::path& dic) const;
    void LoadThesaurus();
    bool IsCorrect(const std::string& word, int64_t tag);
    void SaveLearnedWords();

    // Until the first Initialize, for an engine that finds its folders then.
    std::function<QKSpellingPaths()> mFindPaths;
    QKSpellingPaths mPaths;
    std::unique_ptr<Hunspell> mHunspell;
    std::unique_ptr<MyThes> mThesaurus;
    std::set<std::string> mLearnedWords;
    std::map<int64_t, std::vector<std::string>> mIgnoredWords;
};
