// The spelling manager of one engine text: its sentences, words and tracked deletions as the
// spelling checker reads them.
#pragma once

#include "spelling/QSSpellCheck.h"

#include <memory>

class QSRozavText;

class QSRozavTextSpellMgr : public QSSpellCheck {
public:
    // The text's own spelling data, while the text lives; a text without a document tag gets
    // the next one.
    QSRozavTextSpellMgr(std::weak_ptr<QSRozavText> text,
                        std::shared_ptr<QSIgnoreUncapPolicy> policy);

    void InvalidateRange(const QSRangeSpec& range, int32_t count) override;
    QSScannedWord GetWordAt(int32_t position) override;
    QSGenericRange<int> ResolveRange(const QSRangeSpec& range) override;
    std::vector<QSGenericRange<int>> GetRangesForWord(const std::string& sentence,
                                                      const QSGenericRange<int>& sentenceRange,
                                                      const QSGenericRange<int>& finding) override;
    std::string GetSentenceAt(int32_t offset, QSGenericRange<int>& range) override;
    bool IsRangeExempt(const QSGenericRange<int>& range) override;

    std::shared_ptr<QSRozavText> GetText() const { return mText.lock(); }
    void SetText(std::weak_ptr<QSRozavText> text);

protected:
    QSTextInterface* GetTextInterface() override;

private:
    std::weak_ptr<QSRozavText> mText;
};
