// Spelling as the writer types: the idle-time processor that marks the misspelt words of its
// text with the misspelling adornment and clears it everywhere else, leaving the word at the
// caret alone while the writer is in it.
#pragma once

#include "core/notify/QSObserver.h"
#include "core/spelling/QSSpellCheckEngineImp.h"
#include "script/processors/QSTextProcessor.h"

#include <memory>
#include <vector>

class QSRozavTextSpellMgr;

class QSSpellCheckProcessor : public QSTextProcessor, public QSObserver {
public:
    QSSpellCheckProcessor(QSTextInterface* text, std::shared_ptr<QSRozavTextSpellMgr> manager,
                          bool registerProcessor);

    void SetSkipWordAtCaret(bool skip);
    bool GetSkipWordAtCaret() const { return mSkipWordAtCaret; }
    const std::shared_ptr<QSRozavTextSpellMgr>& GetManager() const { return mManager; }
    // Whether a mark was set or cleared since the processor was made.
    bool HasChangedMarks() const { return mChangedMarks; }

    // Picks up a change of the as-you-type option and the word the caret moved to first.
    void Process(int budget) override;
    // The word being typed alone keeps nobody busy.
    bool HasWork() const override;

    virtual std::vector<QSSpellResult> GetMisspellings(const Range& range,
                                                       QSSpellCheckContextType context);
    void Notify(const QSNotification&) override {}
    virtual void ClearMisspelledWords(const Range& range);
    // Marks what the manager finds in the range and clears the rest; a finding under the caret
    // is deferred into `requeue` when given.
    virtual void SpellCheckRange(const Range& range, std::vector<Range>* requeue,
                                 QSSpellCheckContextType context);

protected:
    void ProcessText(const Range& range, std::vector<Range>& requeue) override;
    // Sets the adornment over the range, only where it differs.
    void SetAdornment(const Range& range, int32_t adornment);

private:
    Range GetCaretWord() const;

    std::shared_ptr<QSRozavTextSpellMgr> mManager;
    bool mCheckingOn;
    bool mSkipWordAtCaret = true;
    int mCaretWordStart = -1;
    bool mChangedMarks = false;
};
