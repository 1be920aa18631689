// The common part of the spelling managers: a text checked sentence by sentence through the
// engine, the word lists behind Learn, Ignore and Ignore All, and the rules that let a
// finding pass.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/spelling/QSSpellCheckEngineImp.h"
#include "text/spelling/QSWordScanner.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QSIgnoreUncapPolicy;
class QSObserver;
class QSRangeSpec;
class QSTextInterface;
struct QSSpellCheckDocData;

// Posted on the checker's own centre when its cache of findings must be rebuilt.
extern const char* const kQSUpdateSpellingCacheNotification; // "Update Spelling Cache"

class QSSpellCheck {
public:
    // The document data is not owned and may be null; the policy may be null, when no
    // capitalisation finding is ignored on its say.
    QSSpellCheck(QSSpellCheckDocData* docData, std::shared_ptr<QSIgnoreUncapPolicy> policy);
    virtual ~QSSpellCheck();

    QSSpellCheck(const QSSpellCheck&) = delete;
    QSSpellCheck& operator=(const QSSpellCheck&) = delete;

    // Asks for the range to be checked again; the document range with count 0 is everything.
    virtual void InvalidateRange(const QSRangeSpec& range, int32_t count) = 0;
    // The findings of the range, sentence by sentence, in order.
    virtual std::vector<QSSpellResult> CheckRange(const QSRangeSpec& range,
                                                  QSSpellCheckContextType context);
    // Checks the sentence at the offset, adding what passes the filter and lies before the
    // limit; the offset to go on from, or -1 to stop.
    virtual int32_t CheckGrammarAtWordOffset(int32_t offset, int32_t limit,
                                             QSSpellCheckContextType context,
                                             std::vector<QSSpellResult>& findings);
    // The word the text's word scanner reads at the position.
    virtual QSScannedWord GetWordAt(int32_t position) = 0;
    // (2147483647, 0) once the text is gone.
    virtual QSGenericRange<int> ResolveRange(const QSRangeSpec& range) = 0;
    // The pieces of a finding that deleted text cuts apart, or nothing for a word in one piece.
    virtual std::vector<QSGenericRange<int>>
    GetRangesForWord(const std::string& sentence, const QSGenericRange<int>& sentenceRange,
                     const QSGenericRange<int>& finding) = 0;
    // The text of the sentence around the offset, with its range.
    virtual std::string GetSentenceAt(int32_t offset, QSGenericRange<int>& range) = 0;
    virtual bool IsRangeExempt(const QSGenericRange<int>& range) = 0;
    // Gives the engine the document's ignored words again and re-checks the whole text.
    virtual void RefreshIgnoredWords();

    // Ignore: this one finding's range.
    void AddIgnoredRange(const QSGenericRange<int>& range);
    // Ignore All: the word in all its case forms, throughout the document.
    void IgnoreAll(const std::string& word);
    // The word exactly as typed, in this document and in every text the engine checks without
    // a document of its own.
    void IgnoreWord(const std::string& word);
    // Hands a document's ignored words to the engine, split at spaces, backslashes and
    // hyphens; re-checks nothing.
    void LoadIgnoredWords(const std::set<std::string>& words);
    // Learn and forget: the engine's own dictionary, then everything is checked again.
    void LearnWordAndRecheck(const std::string& word);
    void UnlearnWordAndRecheck(const std::string& word);

    bool ShouldDropFinding(const QSSpellResult& finding);
    // A return just before the word, or punctuation between the two words.
    bool IsDoubledWordAllowed(const QSGenericRange<int>& range);
    // "(" or an ellipsis just before the word, else the policy's answer.
    bool IsUncapitalizedAllowed(const QSGenericRange<int>& range);

    // The first finding of the range word by word; kind 3 at 2147483647 when there is none.
    QSSpellResult FindNextProblem(const QSRangeSpec& range, QSSpellCheckContextType context);
    // Joins the pieces of split words back into one finding each.
    static void JoinSplitResults(std::vector<QSSpellResult>& findings);

    void AddCacheObserver(QSObserver& observer);
    void RemoveCacheObserver(QSObserver& observer);

    QSSpellCheckDocData* GetDocData() const { return mDocData; }
    void SetDocData(QSSpellCheckDocData* docData) { mDocData = docData; }
    int64_t GetDocumentTag() const;

    int32_t GetSharingMark() const { return mSharingMark; }
    void SetSharingMark(int32_t mark) { mSharingMark = mark; }

protected:
    // The text the characters around findings are read from; null once it is gone.
    virtual QSTextInterface* GetTextInterface() = 0;
    QSNotificationCenter& GetNotificationCenter() { return mNotifications; }

private:
    bool IsRangeIgnored(const QSGenericRange<int>& range) const;
    // The text's unit at the position: a space past the end or without a text.
    uint16_t GetTextCharAt(int32_t position);

    QSNotificationCenter mNotifications;
    QSSpellCheckDocData* mDocData;
    std::shared_ptr<QSIgnoreUncapPolicy> mPolicy;
    int32_t mSharingMark = -1;
};
