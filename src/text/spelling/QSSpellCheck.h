// The common part of the spelling checkers: the word lists behind Learn, Ignore and
// Ignore All, and the rules that let a finding pass.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/notify/QSNotificationCenter.h"
#include "text/spelling/QSWordScanner.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

class QSIgnoreUncapPolicy;
class QSObserver;
class QSRangeSpec;
struct QSSpellCheckDocData;
struct QSSpellResult;

// Posted on the checker's own centre when its cache of findings must be rebuilt.
extern const char* const kQSUpdateSpellingCacheNotification; // "Update Spelling Cache"

class QSSpellCheck {
public:
    // The document data is not owned and may be null; the policy is owned and may be null,
    // when no capitalisation finding is ignored on its say.
    QSSpellCheck(QSSpellCheckDocData* docData, std::unique_ptr<QSIgnoreUncapPolicy> policy);
    virtual ~QSSpellCheck();

    QSSpellCheck(const QSSpellCheck&) = delete;
    QSSpellCheck& operator=(const QSSpellCheck&) = delete;

    // Re-checks the range.
    virtual void InvalidateRange(const QSRangeSpec& range, bool flag) = 0;
    // The word the checker's scanner reads at the position.
    virtual QSScannedWord GetWordAt(int32_t position) = 0;
    virtual bool IsIgnoredMisspelling(const QSGenericRange<int>& range) = 0;
    // Gives the engine the document's ignored words again and re-checks the whole text.
    virtual void RefreshIgnoredWords();

    // Ignore: this one finding's range.
    void IgnoreRange(const QSGenericRange<int>& range);
    // Ignore All: the word in all its case forms, throughout the document.
    void IgnoreAll(const std::string& word);
    // Ignores the word as given, for every document.
    void IgnoreWord(const std::string& word);
    // Learn and forget: the engine's own dictionary.
    void LearnWord(const std::string& word);
    void UnlearnWord(const std::string& word);
    // Hands a document's ignored words to the engine when it is opened; re-checks nothing.
    void IgnoreWords(const std::set<std::string>& words);

    bool ShouldIgnore(const QSSpellResult& result);

    void AddCacheObserver(QSObserver& observer);
    void RemoveCacheObserver(QSObserver& observer);

    int32_t GetSharingMark() const { return mSharingMark; }
    void SetSharingMark(int32_t mark) { mSharingMark = mark; }

protected:
    QSNotificationCenter& GetNotificationCenter() { return mNotifications; }
    QSSpellCheckDocData* GetDocData() const { return mDocData; }

private:
    bool IsRangeIgnored(const QSGenericRange<int>& range) const;
    bool StartsSentence(int32_t start);
    bool FollowsParenthesisOrEllipsis(const QSGenericRange<int>& range);
    bool PolicyIgnores(const QSGenericRange<int>& range);
    // The first byte of the word the scanner reads at the position; 0 when there is none.
    char CharacterAt(int32_t position);

    QSNotificationCenter mNotifications;
    QSSpellCheckDocData* mDocData;
    std::shared_ptr<QSIgnoreUncapPolicy> mPolicy;
    int32_t mSharingMark = -1;
};
