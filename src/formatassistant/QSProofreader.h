// The Format Assistant's proofreading: a walk through the paragraphs of the active pane that stops
// at the first paragraph breaking one of five format rules (an empty element, a leading space, a
// character cue without dialogue, the same character speaking twice in a row, dialogue without a
// cue), with the correction it proposes, the fix of three of them, and a per-rule list of the
// paragraphs where the writer chose to ignore a problem. The walk wraps round at both ends of the
// text and checks each paragraph at most once.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "text/regions/QSSmartRanges.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class QSRozavText;
class QSTextDisplay;

class QSProofreader {
public:
    using Range = QSGenericRange<int>;
    // Answers the pane to check now; null when there is none.
    using DisplaySource = std::function<QSTextDisplay*()>;

    static constexpr int kForward = 0;
    static constexpr int kBackward = 1;

    // The rules, each on unless switched off.
    struct Rules {
        bool noEmptyElement = true;
        bool noInitialSpace = true;
        bool charHaveDlg = true;
        bool noConsecDlg = true;
        bool charPrecedeDlg = true;
    };

    // The messages, as the string table words them.
    static std::string NoViolationMessage();
    static std::string FinishedMessage();
    static std::string EmptyElementMessage();
    static std::string LeadingSpaceMessage();
    static std::string CharacterWithoutDialogueMessage();
    static std::string SameCharacterTwiceMessage();
    static std::string DialogueWithoutCharacterMessage();
    static std::string CorrectByHandMessage();

    // Checks the active text display. In batch mode the pane's drawing stays suspended for the
    // proofreader's whole life.
    explicit QSProofreader(bool batch);
    QSProofreader(bool batch, DisplaySource display);
    ~QSProofreader();
    QSProofreader(const QSProofreader&) = delete;
    QSProofreader& operator=(const QSProofreader&) = delete;

    Rules& GetRules() { return mRules; }

    // The next violation message in the direction, starting after the paragraph that holds the
    // selection, or the finished message after a full round without one; the paragraph with the
    // violation is left selected, and brought into view when the frame has a size.
    std::string Next(int direction, const QSGenericRect<int>& frame);
    // The correction of the current violation; empty when the pane changed since, or when there
    // is no violation.
    std::string GetCorrection();
    // Deletes the empty paragraph or the cue without dialogue, or removes the leading spaces, as
    // one undo step. Nothing when the pane changed or there is no violation; the two violations
    // corrected by hand have no fix.
    void Fix();
    // This paragraph is not reported again for this violation.
    void IgnoreCurrent();
    bool HasViolation() const;
    void ResetCurrent();

    const std::string& GetViolation() const { return mViolation; }
    const Range& GetParagraph() const { return mParagraph; }
    bool IsFinished() const { return mFinished; }
    const Range& GetFinishRange() const { return mFinishRange; }
    QSTextDisplay* GetPane() const { return mPane; }

private:
    QSTextDisplay* RefreshPane();
    QSRozavText* GetText() const;
    bool PaneChanged() const;
    void SuspendDisplay();
    void ResumeDisplay(const QSGenericRect<int>& frame);

    Range SelectCurrentParagraph();
    void StepParagraph(int direction);
    Range Neighbour(const Range& paragraph, int direction) const;
    int32_t ElementTypeAt(int offset) const;
    std::string ParagraphText(const Range& paragraph) const;

    void CheckParagraph();
    bool IsIgnored(const std::string& message) const;
    bool IsCurrentRuleDisabled() const;
    bool HasEmptyElement() const;
    bool HasInitialSpace() const;
    bool CharacterHasDialogue() const;
    bool SpeaksTwiceInARow() const;
    bool DialogueHasCharacter() const;

    void DeleteParagraph();
    void FixLeadingSpaces();

    DisplaySource mDisplaySource;
    QSTextDisplay* mPane = nullptr; // not owned
    std::map<std::string, QSSmartRanges<Range>> mIgnored;
    std::string mViolation;
    // The paragraph's text, return included; absent for an empty last paragraph.
    std::unique_ptr<std::string> mParagraphCopy;
    Range mParagraph;
    int32_t mElementType = -1;
    bool mBatch;
    Rules mRules;
    bool mFinished = false;
    Range mFinishRange;
    // The text whose drawing batch mode suspended.
    std::weak_ptr<QSRozavText> mSuspendedText;
};

