// A spelling engine that records what it is asked to ignore, learn, unlearn and clear, and
// answers as the test sets it up. Tests install it with
// ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine>.
#pragma once

#include "core/spelling/QSSpellCheckEngineImp.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Answers spelling questions from public tables the test fills, and logs the requests it gets.
// Ignored words are the one log that feeds back: IgnoreWord adds word and tag pairs, UnignoreWord
// removes them, and CheckWord consults them against mMisspelt. Learned, forgotten and cleared
// entries are kept for inspection and change no later answer.
class FakeSpellEngine : public QSSpellCheckEngineImp {
public:
    // Succeeds for every word while mIgnoreSucceeds is set, else only for the accepted ones.
    bool IgnoreWord(const std::string& word, int64_t tag) override {
        // Logged before success is decided, so a word refused with false still counts as ignored
        // afterwards.
        mIgnored.emplace_back(word, tag);
        return mIgnoreSucceeds || mAccepted.count(word) != 0;
    }
    bool IsWordIgnored(const std::string& word, int64_t tag) override {
        for (const auto& [ignored, ignoredTag] : mIgnored)
            if (ignored == word && ignoredTag == tag)
                return true;
        return false;
    }
    // The base's answer while mBaseLearns is set.
    bool LearnWord(const std::string& word) override {
        // On this path mLearned gets no entry.
        if (mBaseLearns)
            return QSSpellCheckEngineImp::LearnWord(word);
        mLearned.push_back(word);
        return true;
    }
    bool UnlearnWord(const std::string& word) override {
        mForgotten.push_back(word);
        return true;
    }
    void UnignoreWord(const std::string& word, int64_t tag) override {
        // Removes every equal pair, so one call undoes repeated ignores of a word under the same
        // tag; other tags keep theirs.
        std::erase(mIgnored, std::make_pair(word, tag));
    }
    bool UnignoreWordInRange(const std::string& word, const QSGenericRange<int>&,
                             int64_t tag) override {
        // The range plays no part: the word is unignored for the whole tag.
        UnignoreWord(word, tag);
        return true;
    }
    // Notes the tag only; mIgnored keeps its pairs, and CheckWord goes on honouring them.
    void ClearIgnoredWords(int64_t tag) override { mCleared.push_back(tag); }
    void Initialize() override { ++mInitializeCount; }
    void Shutdown() override { ++mShutdownCount; }
    // Follows the field the test sets; Initialize and Shutdown merely count their calls.
    bool IsEngineInitialized() const override { return mInitialized; }
    bool HasThesaurus() const override { return !mThesaurus.empty(); }
    void StartCheck(bool, QSSpellCheckContextType) override {}
    std::vector<std::string> GetLanguages() override { return mLanguages; }
    std::vector<std::string> GetGuesses(const std::string& word, int64_t) override {
        const auto found = mGuesses.find(word);
        return found != mGuesses.end() ? found->second : std::vector<std::string>();
    }
    void SetCheckContext(QSSpellCheckContextType) override {}
    // Misspelt when the test lists the word and nothing ignored it.
    int32_t CheckWord(const std::string& word, QSSpellCheckContextType, int64_t tag) override {
        // A word ignored under tag 0 passes for every tag. With "teh" listed as misspelt and
        // ignored under 3, tag 3 gets correct and tag 5 a misspelling; ignored under 0, both get
        // correct.
        if (mMisspelt.count(word) == 0 || IsWordIgnored(word, tag) || IsWordIgnored(word, 0))
            return kQSSpellCorrect;
        return kQSSpellMisspelling;
    }
    std::vector<QSThesaurusEntry> GetThesaurusEntries(const std::string& word) override {
        const auto found = mThesaurus.find(word);
        return found != mThesaurus.end() ? found->second : std::vector<QSThesaurusEntry>();
    }
    // The findings the test gave for the text, else none.
    std::vector<QSSpellResult> CheckText(const std::string& text, QSSpellCheckContextType,
                                         int64_t) override {
        // Logged even when no findings exist. The lookup needs the whole text to match its key
        // exactly.
        mCheckedTexts.push_back(text);
        const auto found = mFindings.find(text);
        return found != mFindings.end() ? found->second : std::vector<QSSpellResult>();
    }

    bool mInitialized = true;
    bool mIgnoreSucceeds = true;
    bool mBaseLearns = false;
    std::set<std::string> mAccepted;
    std::set<std::string> mMisspelt;
    std::map<std::string, std::vector<std::string>> mGuesses;
    std::map<std::string, std::vector<QSThesaurusEntry>> mThesaurus;
    std::map<std::string, std::vector<QSSpellResult>> mFindings;
    std::vector<std::string> mLanguages;
    std::vector<std::pair<std::string, int64_t>> mIgnored;
    std::vector<int64_t> mCleared;
    std::vector<std::string> mLearned;
    std::vector<std::string> mForgotten;
    std::vector<std::string> mCheckedTexts;
    int mInitializeCount = 0;
    int mShutdownCount = 0;
};
