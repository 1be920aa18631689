// The part of a text pane that owns its spelling-as-you-type checker and builds the spelling
// entries of its context menu: the fixes for the problem at the caret, or for a selected word.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "core/geometry/QSGenericRange.h"

#include <memory>
#include <string>
#include <vector>

class QSAutoSpellChecker;
class QSIgnoreUncapPolicy;
class QSTextInterface;
struct QSSpellResult;

class QSSpellCheckedTextPane {
public:
    // The spelling commands' ids: the fixes, then the first of the guesses.
    static constexpr int32_t kIgnoreWordCommand = 10000;
    static constexpr int32_t kLearnCommand = 10001;
    static constexpr int32_t kDeleteRepeatedWordCommand = 10002;
    static constexpr int32_t kIgnoreAllCommand = 10003;
    static constexpr int32_t kCapitalizeWordCommand = 10004;
    static constexpr int32_t kFirstGuessCommand = 1250;
    static constexpr int32_t kLastGuessCommand = 1259;
    // Guesses a menu shows at most.
    static constexpr int kMaxGuessItems = 9;

    QSSpellCheckedTextPane();
    // Releases the checker first: it must not outlive the pane's text in a pass.
    virtual ~QSSpellCheckedTextPane();

    QSSpellCheckedTextPane(const QSSpellCheckedTextPane&) = delete;
    QSSpellCheckedTextPane& operator=(const QSSpellCheckedTextPane&) = delete;

    // The capitalisation policy of the pane's spelling manager; the base ignores nothing.
    virtual std::shared_ptr<QSIgnoreUncapPolicy> CreateIgnoreUncapPolicy();

    void SetAutoSpellChecker(std::shared_ptr<QSAutoSpellChecker> checker);
    // Detaches the checker from its text, then drops it.
    void ReleaseAutoSpellChecker();
    const std::shared_ptr<QSAutoSpellChecker>& GetAutoSpellChecker() const { return mChecker; }
    void SetAutoSpellEnabled(bool enabled);
    // False without a checker.
    bool IsAutoSpellEnabled() const;
    // Has the checker look at the range on its next turn.
    void QueueRange(const QSGenericRange<int>& range);

    // The problem the last spelling menu was built for.
    const QSGenericRange<int>& GetProblemRange() const { return mProblemRange; }
    // The spelling problem at the text's caret and its fixes; nothing without a checker.
    QSContextMenuItems GetSpellingContextMenuItems(QSTextInterface& text);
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
