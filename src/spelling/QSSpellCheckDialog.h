// The logic of the spelling window: a walk through the active pane's text, paragraph by
// paragraph, that stops at each spelling problem, selects it, and carries out the writer's
// choice (ignore, ignore all, learn, replace, replace all, delete a doubled word). It asks once
// before it wraps round to the script's start and says when it has finished. The platform
// window implements the controls.
#pragma once

#include "core/notify/QSObserver.h"
#include "core/spelling/QSSpellResult.h"
#include "find/QSFindReplaceCommon.h"
#include "find/QSRozavFindReplace.h"

#include <memory>
#include <string>

class QSSpellCheck;

class QSSpellCheckDialog : public QSRozavFindReplace,
                           public QSFindReplaceCommon,
                           public QSObserver {
public:
    // Checks the active text display; observes the selection, the active pane and document.
    QSSpellCheckDialog();
    // The display to check comes from the source (tests).
    explicit QSSpellCheckDialog(DisplaySource display);
    ~QSSpellCheckDialog() override;

    using QSRozavFindReplace::Replace;
    using QSRozavFindReplace::ReplaceAll;

    // Goes on to the next problem.
    virtual void CheckNext() = 0;
    // The writer's choices; each does nothing without a prepared check, and beeps when the
    // selection it needs is empty.
    virtual void Replace(const std::string& replacement);
    virtual void ReplaceAll(const std::string& replacement);
    virtual void LearnWord();
    virtual void IgnoreAll();
    virtual void IgnoreWord();
    virtual std::string GetSelectedWord();
    // A doubled word, with the character before it when asked (its space).
    virtual void DeleteWord(bool withPrecedingCharacter);
    void Notify(const QSNotification& notification) override;
    virtual void EnableControls(bool on) = 0;
    virtual void SkipSelection();
    // The checked pane's selection moved.
    virtual void SelectionChanged() {}
    virtual void SetProblem(int32_t kind, const std::string& word) = 0;
    virtual void EnableStartButton(bool on) = 0;
    virtual void EnableLearnButton(bool on) = 0;
    virtual void EnableSkipAndReplaceAllButtons(bool on) = 0;
    virtual void EnableChangeToField(bool on) = 0;
    virtual void EnableGuessTable(bool on) = 0;
    virtual void ClearSuggestions() = 0;
    virtual void SetErrorWord(const std::string& text) = 0;
    virtual void SetChangeTo(const std::string& text) = 0;
    virtual bool IsAvailable() { return true; }
    // At the end of the checked range: the question (or the finished message) through the
    // dialog factory.
    virtual bool AskToContinue();

    // Prepares a check from the selection of the active pane.
    void Restart();
    // Walks on until a problem is found or the check ends; kind 3 with no range when there is
    // nothing to show.
    QSSpellResult CheckNextProblem();
    void SelectProblem(const QSGenericRange<int>& range);
    // Whether the text, the manager or the pane's selection is no longer the check's.
    bool NeedsRestart(QSRozavText* text);
    static bool CanLearn(int32_t kind) { return kind == kQSSpellMisspelling; }
    bool IsFinished() const { return mFinished; }
    // Collaboration's say: whether to go on checking after an edit of the writer's own.
    bool ShouldContinueAfterEdit();
    // A replacement reached the checked text as a shared script's command of this writer's
    // own: the check goes on when it was the last one sent, and the replaced text's selection
    // is not put back where it was before.
    void ReplacementApplied(const std::string& text);
    // The spelling window that is open, or null.
    static QSSpellCheckDialog* GetOpenDialog();

    const QSGenericRange<int>& GetCheckRange() const { return mCheckRange; }
    bool HasSpellManager() const { return mSpellMgr != nullptr; }

protected:
    // Activated for the active text display, or disabled when there is none.
    void Activate();
    void Disable();

private:
    QSGenericRange<int> GetPaneSelection();
    // A caret (or range) in the text and in the pane.
    void SelectInText(const QSGenericRange<int>& range);
    QSSpellResult NoProblem() const;

    std::shared_ptr<QSSpellCheck> mSpellMgr;
    bool mCheckingSelection = false;
    QSGenericRange<int> mCheckRange;
    QSGenericRange<int> mProblemRange;
    // The selection a selection check began with: its problems are those inside it.
    QSGenericRange<int> mCheckedSelection;
    int mStartOffset = -1;
    bool mWrapRequested = false;
    bool mWrapped = false;
    bool mFinished = false;
};
