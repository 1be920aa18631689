// The spelling processor that windows and editors attach to a text: it checks again what its
// manager asks for and everything when the spelling options change, and carries the ignore
// and learn commands to its manager.
#pragma once

#include "spelling/QSSpellCheckProcessor.h"

#include <string>

class QSAutoSpellChecker : public QSSpellCheckProcessor {
public:
    // Registered, enabled and observing; a text is queued whole.
    QSAutoSpellChecker(QSTextInterface* text, std::shared_ptr<QSRozavTextSpellMgr> manager);
    ~QSAutoSpellChecker() override;

    // Setting a text queues it whole.
    void SetText(QSTextInterface* text);

    void Notify(const QSNotification& notification) override;

    // Ignore: this occurrence only.
    void IgnoreRange(const Range& range);
    // The word as typed, throughout the document; Ignore All asks for it with its case forms.
    void IgnoreWord(const std::string& word);
    void IgnoreAllInRange(const Range& range);
    void LearnWordInRange(const Range& range);

private:
    void RecheckVisible();
    std::string TextOf(const Range& range) const;
};
