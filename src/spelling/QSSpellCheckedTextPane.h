// The part of a text pane that owns its spelling-as-you-type checker and builds the spelling
// entries of its context menu: the fixes for the problem at the caret, or for a selected word.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "core/geometry/QSGenericRange.h"
#include "core/spelling/QSSpellingParts.h"

#include <memory>
#include <string>
#include <vector>

class QSAutoSpellChecker;
class QSIgnoreUncapPolicy;
class QSTextInterface;
struct QSSpellResult;

class QSSpellCheckedTextPane : public QSTextPaneSpelling {
public:
    QSSpellCheckedTextPane();
    // Releases the checker first: it must not outlive the pane's text in a pass.
    ~QSSpellCheckedTextPane() override;

    QSSpellCheckedTextPane(const QSSpellCheckedTextPane&) = delete;
    QSSpellCheckedTextPane& operator=(const QSSpellCheckedTextPane&) = delete;

    // The capitalisation policy of the pane's spelling manager; the base ignores nothing.
    virtual std::shared_ptr<QSIgnoreUncapPolicy> CreateIgnoreUncapPolicy();

    void CheckText(const std::shared_ptr<QSRozavText>& text) override;
    std::shared_ptr<QSSpellCheck> CheckScript(const std::shared_ptr<QSSPText>& script) override;
    void StartCardCheck(QSAutoSpellCheckerProvider& provider,
                        const std::shared_ptr<QSRozavText>& text) override;
    void EndCardCheck(QSRozavText* text) override;

    void SetAutoSpellChecker(std::shared_ptr<QSAutoSpellChecker> checker);
    void ReleaseAutoSpellChecker() override;
    const std::shared_ptr<QSAutoSpellChecker>& GetAutoSpellChecker() const { return mChecker; }
    void SetAutoSpellEnabled(bool enabled);
    // False without a checker.
    bool IsAutoSpellEnabled() const;
    // Has the checker look at the range on its next turn.
    void QueueRange(const QSGenericRange<int>& range);

    // The problem the last spelling menu was built for.
    const QSGenericRange<int>& GetProblemRange() const { return mProblemRange; }
    QSContextMenuItems GetSpellingContextMenuItems(QSTextInterface& text) override;
    // The fixes for a word selected in a small editor, which needs no checker for them.
    static QSContextMenuItems GetWordContextMenuItems(const std::string& word);
    // Adds up to `maximum` guesses (all below 1) with ids from `firstId`; a guess the list
    // holds already takes no id.
    static void AddGuessItems(QSContextMenuItems& items, const std::vector<std::string>& guesses,
                              int32_t firstId, int maximum, const std::string& kind);

    // The fixes the spelling commands carry out, each through the checker.
    void LearnWordInRange(const QSGenericRange<int>& range);
    void IgnoreAllInRange(const QSGenericRange<int>& range);
    void IgnoreRange(const QSGenericRange<int>& range);
    void IgnoreWord(const std::string& word);

private:
    // The first finding of the caret's line that starts in the caret's word; kind 3 over the
    // line when there is none.
    QSSpellResult FindProblemAtCaret(QSTextInterface& text);

    QSGenericRange<int> mProblemRange;
    std::shared_ptr<QSAutoSpellChecker> mChecker;
};
