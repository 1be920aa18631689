// A spelling engine that records what it is asked to ignore, learn, unlearn and clear, and
// answers as the test sets it up. Tests install it with
// ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine>.
#pragma once

#include "core/base/QSSpellCheckEngineImp.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FakeSpellEngine : public QSSpellCheckEngineImp {
public:
    bool IsEngineInitialized() const override { return mInitialized; }
    // Succeeds for every word while mIgnoreSucceeds is set, else only for the accepted ones.
    bool IgnoreWordInDocument(const std::string& word, int32_t spellTag) override {
        mIgnored.emplace_back(word, spellTag);
        return mIgnoreSucceeds || mAccepted.count(word) != 0;
    }
    void ClearIgnoredWords(int32_t spellTag) override { mCleared.push_back(spellTag); }
    bool LearnWord(const std::string& word) override {
        mLearned.push_back(word);
        return true;
    }
    bool UnlearnWord(const std::string& word) override {
        mForgotten.push_back(word);
        return true;
    }
    bool IsSentenceCapCheckOn() const override { return mSentenceCheck; }
    bool IsParenthesisCapCheckOn() const override { return mParenthesisCheck; }

    bool mInitialized = true;
    bool mIgnoreSucceeds = true;
    std::set<std::string> mAccepted;
    bool mSentenceCheck = true;
    bool mParenthesisCheck = true;
    std::vector<std::pair<std::string, int32_t>> mIgnored;
    std::vector<int32_t> mCleared;
    std::vector<std::string> mLearned;
    std::vector<std::string> mForgotten;
};
