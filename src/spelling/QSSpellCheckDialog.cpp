/*
 * Walks the active display's text one paragraph at a time and keeps the walk in step with the
 * pane's selection. Restart turns the selection into a range to check and builds a spell manager.
 * CheckNextProblem checks that range and, finding nothing, moves the caret on and calls Restart
 * again, until it has a problem to return or AskToContinue ends the walk. The writer's choices act
 * on the pane's selection, so the problem must be selected before one is carried out; they then
 * move the start of the check range. Notifications prepare the check again or shut the window
 * down.
 */
#include "spelling/QSSpellCheckDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSUsageEvents.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/spelling/QSSpellCheckEngine.h"
#include "core/strings/QSStringResourceID.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSUserLiason.h"
#include "core/ui/QSWaitCursor.h"
#include "editing/QSEditingPane.h"
#include "enginetext/text/QSRozavText.h"
#include "find/QSDocFindReplace.h"
#include "script/dualdialogue/QSDualDialogueReplace.h"
#include "script/text/QSSPText.h"
#include "spelling/QSSPTextSpellMgr.h"
#include "spelling/QSSpellCheckedTextPane.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

#include <climits>

namespace names = QSNotificationNames;

namespace {

// The questions and the message at the end of a check.
constexpr int kEndReachedQuestion = 176;
constexpr int kSelectionCheckedQuestion = 181;
constexpr int kFinishedMessage = 182;
constexpr int kMessageAlert = 0;
constexpr int kYesNoAlert = 2;
// An answer, not a kind of alert: it shares its value with kYesNoAlert, but the two are not
// interchangeable.
constexpr int kYesAnswer = 2;

// The start lies beyond the end, so this differs from a caret such as (5, 5). IsRange rejects
// both; Restart tells them apart by testing the start for INT_MAX.
const QSGenericRange<int> kNoRange(INT_MAX, 0);

// The replacement of the writer's last Replace or Replace All, which collaboration echoes.
std::string& LastReplacement() {
    static std::string text;
    return text;
}

// One slot for the whole program: the constructor fills it, the destructor empties it, and
// GetOpenDialog reads it.
QSSpellCheckDialog*& OpenDialog() {
    static QSSpellCheckDialog* dialog = nullptr;
    return dialog;
}

// True for (4, 9), false for the caret (4, 4) and for kNoRange.
bool IsRange(const QSGenericRange<int>& range) {
    return range.start != INT_MAX && range.end > range.start;
}

// True only for a Yes. Without a dialog factory the result is false, so a question that can't be
// shown counts as a No and the walk ends instead of looping.
bool Ask(int resource, int kind) {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return false;
    const std::string text =
        QSStringResourceMgr::GetString(QSStringResourceID("Quillstone", resource));
    const bool question = kind == kYesNoAlert;
    return dialogs->Alert(text, std::string(), kind,
                          question ? QSDialogTypeQuestion : QSDialogTypeNote, nullptr,
                          question ? "Yes" : "",
                          question ? "No" : "") == kYesAnswer;
}

} // namespace

QSSpellCheckDialog::QSSpellCheckDialog()
    : QSSpellCheckDialog(&QSDocFindReplace::ActiveTextDisplay) {}

QSSpellCheckDialog::QSSpellCheckDialog(DisplaySource display)
    : QSRozavFindReplace(std::move(display)), mCheckRange(kNoRange), mProblemRange(kNoRange),
      mCheckedSelection(kNoRange) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : {names::kSelectionChanged, names::kPaneActivated,
                             names::kActivePanelChanged, names::kActiveDocumentChanged})
        center.AddObserver(this, name, nullptr);
    OpenDialog() = this;
}

QSSpellCheckDialog::~QSSpellCheckDialog() {
    // A dialog made later may hold the slot by now, and must keep it.
    if (OpenDialog() == this)
        OpenDialog() = nullptr;
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, {});
}

// A caret comes back with equal start and end; a missing display gives kNoRange. Callers that need
// a word test the result with IsRange.
QSGenericRange<int> QSSpellCheckDialog::GetPaneSelection() {
    QSTextDisplay* display = GetTextDisplay();
    if (display == nullptr)
        return kNoRange;
    const QSGenericRange<int> selection = display->GetSelectionRange();
    return QSGenericRange<int>(selection.start, selection.end);
}

void QSSpellCheckDialog::SelectInText(const QSGenericRange<int>& range) {
    SetSelection(QSRangeSpec(range));
}

QSSpellResult QSSpellCheckDialog::NoProblem() const {
    QSSpellResult none;
    none.mKind = kQSSpellCorrect;
    none.mRange = kNoRange;
    return none;
}

// Prepares one step of the walk. Everything is cleared first, so a failed preparation leaves no
// manager, which ends CheckNextProblem's loop. mStartOffset is left alone on an ordinary step,
// because AskToContinue needs it many paragraphs after the wrap that set it.
void QSSpellCheckDialog::Restart() {
    mWrapped = false;
    mFinished = false;
    mCheckingSelection = false;
    mSpellMgr.reset();
    QSRozavText* text = GetRozavText();
    QSTextDisplay* display = GetTextDisplay();
    auto* editing = dynamic_cast<QSEditingPane*>(display);
    auto* pane = editing != nullptr ? dynamic_cast<QSSpellCheckedTextPane*>(editing->GetSpelling())
                                    : nullptr;
    if (display == nullptr || text == nullptr || pane == nullptr) {
        mStartOffset = -1;
    } else {
        const QSGenericRange<int> selection = GetPaneSelection();
        // NeedsRestart compares the pane's selection with this range, so a check just prepared
        // counts as current even before a problem is found.
        mProblemRange = selection;
        mCheckRange = selection;
        mSpellMgr = std::make_shared<QSSPTextSpellMgr>(text->weak_from_this(),
                                                       pane->CreateIgnoreUncapPolicy());
        // An empty text has no paragraph to resolve, so its check range stays a bare caret
        // position or (0, 0).
        const bool empty = text->GetTextLength() == 0;
        const auto paragraph = [text](int at) {
            return text->ResolveRange(
                QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(at)));
        };
        if (IsRange(selection)) {
            // The check covers whole paragraphs, while mCheckedSelection keeps the exact selection
            // for filtering. With paragraphs at 0 to 20 and 21 to 50, a selection of 10 to 30
            // gives a check range of 0 to 50.
            mCheckRange = empty ? QSGenericRange<int>(0, 0)
                                : QSGenericRange<int>(paragraph(selection.start).start,
                                                      paragraph(selection.end).end);
            mCheckingSelection = true;
            mCheckedSelection = selection;
        } else {
            if (selection.start == INT_MAX)
                mCheckRange = QSGenericRange<int>(0, 0);
            if (!empty) {
                // A caret anywhere in a paragraph checks it from its beginning: at 30 in a
                // paragraph of 21 to 50, the range becomes 21 to 50.
                mCheckRange = paragraph(mCheckRange.start);
                // The request outlives the reset of mWrapped at the top, which is why
                // AskToContinue sets it and not mWrapped itself.
                if (mWrapRequested) {
                    mWrapped = true;
                    mStartOffset = mCheckRange.start;
                }
            }
        }
    }
    // The request is used up even when no check could be prepared, so it can't mark a later,
    // unrelated start as a wrap.
    mWrapRequested = false;
    // The context is set on the engine, not on this manager, and the pane's context menu sets it
    // to typing; each prepared step therefore sets it again.
    if (mSpellMgr)
        QSSpellCheckEngine::SetCheckContext(kQSSpellContextWalk);
}

// Each pass either returns or calls Restart from a new selection, so the loop also ends when
// Restart can't build a manager. A problem is returned without being selected; that is
// SelectProblem's part.
QSSpellResult QSSpellCheckDialog::CheckNextProblem() {
    while (mSpellMgr) {
        QSRozavText* text = GetRozavText();
        if (text == nullptr)
            break;
        std::vector<QSSpellResult> results;
        {
            // The block ends the wait cursor's life before a question can be put to the writer.
            const QSWaitCursor wait;
            results = mSpellMgr->CheckRange(QSRangeSpec(mCheckRange), kQSSpellContextWalk);
            QSSpellCheck::JoinSplitResults(results);
        }
        // This finding is no spelling problem to show: its range is selected, and the check is
        // prepared again from whatever text and selection are then active.
        if (!results.empty() && results.front().mKind == kQSSpellOpenDualDialogue) {
            SelectProblem(results.front().mRange);
            Restart();
            continue;
        }
        // Whole paragraphs were checked, so findings not entirely inside the selection are
        // dropped. For a selection of 10 to 30, a finding at 5 to 9 goes, and so does one at 28 to
        // 33 that crosses the end.
        if (mCheckingSelection)
            std::erase_if(results, [this](const QSSpellResult& result) {
                return result.mRange.start < mCheckedSelection.start ||
                       result.mRange.end > mCheckedSelection.end;
            });
        if (!results.empty() && results.front().mKind != kQSSpellCorrect) {
            const QSSpellResult& found = results.front();
            mProblemRange = found.mRange;
            // The range now starts at the problem, not after it. Unless one of the writer's
            // choices moves the start, the next call finds the same problem again.
            mCheckRange.start = found.mRange.start;
            return found;
        }
        // More text follows this paragraph. The caret goes one past its end, over the break: after
        // a paragraph of 0 to 20 it lands on 21, and Restart takes the paragraph found there.
        if (mCheckRange.end < text->GetTextLength() && !mCheckingSelection) {
            SelectInText(QSGenericRange<int>(mCheckRange.end + 1, mCheckRange.end + 1));
            Restart();
            continue;
        }
        // Both are copied before the question, since a Restart while it is open would overwrite
        // the members.
        const bool selection = mCheckingSelection;
        const QSGenericRange<int> checked = mCheckedSelection;
        if (!AskToContinue()) {
            const int end = GetPaneSelection().end;
            SelectInText(QSGenericRange<int>(end, end));
            Restart();
            // Set after Restart, which clears the flag.
            mFinished = true;
            return NoProblem();
        }
        // After a selection of 10 to 30 the walk goes on from a caret at 30, now as an ordinary
        // check without the filter; otherwise it wraps to the start of the text.
        SelectInText(selection ? QSGenericRange<int>(checked.end, checked.end)
                               : QSGenericRange<int>(0, 0));
        Restart();
    }
    return NoProblem();
}

// False ends the walk. The selection question comes first because a checked selection is no sign
// that the text's end was reached.
bool QSSpellCheckDialog::AskToContinue() {
    if (mCheckingSelection)
        return Ask(kSelectionCheckedQuestion, kYesNoAlert);
    // mWrapped lasts only until the next Restart, so it covers a wrapped walk that ends in its
    // first paragraph. For longer texts it is mStartOffset, set to 0 by the wrap to the beginning,
    // that shows the walk has already been round.
    if (mStartOffset == 0 || mWrapped) {
        Ask(kFinishedMessage, kMessageAlert);
        // With the offset back at -1, a later walk that reaches the end is asked about wrapping
        // again.
        mStartOffset = -1;
        return false;
    }
    if (!Ask(kEndReachedQuestion, kYesNoAlert))
        return false;
    mWrapRequested = true;
    return true;
}

void QSSpellCheckDialog::SelectProblem(const QSGenericRange<int>& range) {
    if (GetRozavText() == nullptr)
        return;
    SelectInText(range);
    ShowSelection();
}

// A missing manager is covered too, as the cast of a null pointer gives null. With the problem at
// 12 to 17 still selected the check stands; a click at 40 makes the selection 40 to 40 and calls
// for a restart.
bool QSSpellCheckDialog::NeedsRestart(QSRozavText* text) {
    auto* manager = dynamic_cast<QSRozavTextSpellMgr*>(mSpellMgr.get());
    if (text == nullptr || manager == nullptr || manager->GetText().get() != text)
        return true;
    const QSGenericRange<int> selection = GetPaneSelection();
    return selection.start != mProblemRange.start || selection.end != mProblemRange.end;
}

std::string QSSpellCheckDialog::GetSelectedWord() {
    QSRozavText* text = GetRozavText();
    const QSGenericRange<int> selection = GetPaneSelection();
    if (text == nullptr || !IsRange(selection))
        return std::string();
    return text->GetText(QSRangeSpec(selection), 0);
}

void QSSpellCheckDialog::SkipSelection() {
    const QSGenericRange<int> selection = GetPaneSelection();
    if (!IsRange(selection)) {
        QSBeep();
        return;
    }
    // Only the check moves on; the pane's selection stays. After a word at 12 to 17, the next pass
    // starts at 17.
    mCheckRange.start = selection.end;
}

void QSSpellCheckDialog::IgnoreWord() {
    QSRozavText* text = GetRozavText();
    if (!mSpellMgr || text == nullptr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventIgnoreWord, "", "");
    mSpellMgr->AddIgnoredRange(GetPaneSelection());
    // Ignoring a word changes no characters, so the modification is announced here explicitly.
    QSNotificationCenter::The().PostNotification(names::kDocModified, text->AsSubject());
    SkipSelection();
    mSpellMgr->InvalidateRange(qs::textinterface::range::VISIBLE, 0);
}

void QSSpellCheckDialog::IgnoreAll() {
    QSRozavText* text = GetRozavText();
    if (!mSpellMgr || text == nullptr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventIgnoreAll, "", "");
    // Goes by the word's text, where IgnoreWord marks just the selected place.
    mSpellMgr->IgnoreAll(GetSelectedWord());
    QSNotificationCenter::The().PostNotification(names::kDocModified, text->AsSubject());
    SkipSelection();
    mSpellMgr->InvalidateRange(qs::textinterface::range::VISIBLE, 0);
}

void QSSpellCheckDialog::LearnWord() {
    if (!mSpellMgr)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventLearnWord, "", "");
    std::string word = GetSelectedWord();
    // Cuts from the last full stop onwards: "approx." is learned as "approx", and "U.S.A." as
    // "U.S.A".
    if (const size_t stop = word.rfind('.'); stop != std::string::npos)
        word.erase(stop);
    mSpellMgr->LearnWordAndRecheck(word);
    mCheckRange.start = GetPaneSelection().end;
}

void QSSpellCheckDialog::Replace(const std::string& replacement) {
    auto* manager = dynamic_cast<QSRozavTextSpellMgr*>(mSpellMgr.get());
    if (manager == nullptr || !manager->GetText())
        return;
    const QSGenericRange<int> selection = GetPaneSelection();
    if (!IsRange(selection)) {
        QSBeep();
        return;
    }
    // The old word is read as an argument, before the replacement overwrites the selection.
    ReplaceSelection(replacement, GetSelectedWord());
    LastReplacement() = replacement;
    // The walk resumes at the start of the replacement, so the new text is itself checked.
    mCheckRange.start = selection.start;
}

void QSSpellCheckDialog::ReplaceAll(const std::string& replacement) {
    if (!mSpellMgr)
        return;
    Reset();
    QSRozavText* text = GetRozavText();
    const QSGenericRange<int> selection = GetPaneSelection();
    if (text == nullptr || !IsRange(selection) || text->IsReadOnly()) {
        QSBeep();
        return;
    }
    LastReplacement() = replacement;
    // A copy taken now, because the replacing below changes the text the selection refers to.
    const std::string misspelt = GetSelectedWord();
    QSRozavFindReplace::ReplaceAll(misspelt, replacement, false, true);
    // Dual dialogues get a replacement pass of their own, which applies only when the text is a
    // script.
    if (auto* script = dynamic_cast<QSSPText*>(text))
        QSDualDialogueReplace::ReplaceInDualDialogues(misspelt, replacement, *script, true);
    mCheckRange.start = GetPosition();
}

// In "the the cat" the doubled word is at 4 to 7. With its preceding space, 3 to 7 is deleted,
// leaving "the cat"; the check resumes at 4, the start of "cat".
void QSSpellCheckDialog::DeleteWord(bool withPrecedingCharacter) {
    QSRozavText* text = GetRozavText();
    const QSGenericRange<int> selection = GetPaneSelection();
    if (!mSpellMgr || text == nullptr)
        return;
    if (!IsRange(selection)) {
        QSBeep();
        return;
    }
    // At offset 0 there is no preceding character, so only the word goes.
    const int start = withPrecedingCharacter && selection.start > 0 ? selection.start - 1
                                                                    : selection.start;
    text->DeleteText(QSRangeSpec(start, selection.end), -1);
    mSpellMgr->InvalidateRange(qs::textinterface::range::VISIBLE, 0);
    mCheckRange.start = selection.start;
    // The end shrinks by what was removed, space included, to stay at the same place in the text:
    // 11 becomes 7 in the example above.
    mCheckRange.end -= selection.end - start;
}

bool QSSpellCheckDialog::ShouldContinueAfterEdit() {
    return true;
}

QSSpellCheckDialog* QSSpellCheckDialog::GetOpenDialog() {
    return OpenDialog();
}

void QSSpellCheckDialog::ReplacementApplied(const std::string& text) {
    if (text != LastReplacement())
        return;
    if (auto* script = dynamic_cast<QSSPText*>(GetRozavText()))
        if (QSSPTextCommandDelegate* delegate = script->GetCommandDelegate())
            delegate->SetSavedSelection(QSGenericRange<int>());
    // The controls come on before CheckNext, so any state it gives them for the next problem is
    // the one that lasts.
    EnableControls(true);
    CheckNext();
}

void QSSpellCheckDialog::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == names::kSelectionChanged) {
        // The null test matters: without a display, a notification with no subject would compare
        // equal to the null pane.
        if (notification.GetSubject() != nullptr &&
            notification.GetSubject() == static_cast<QSDisplayPane*>(GetTextDisplay()))
            SelectionChanged();
        return;
    }
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    // Tested before the display, so that a closed document disables the window even if a display
    // can still be found.
    if (name == names::kActiveDocumentChanged &&
        (displays == nullptr || displays->GetActiveDocument() == nullptr)) {
        Disable();
        return;
    }
    if (GetTextDisplay() != nullptr)
        Activate();
    else
        Disable();
}

void QSSpellCheckDialog::Activate() {
    EnableStartButton(true);
    EnableChangeToField(true);
    EnableGuessTable(true);
    // Coming back to the same pane with the problem still selected keeps the walk where it was;
    // anything else clears the old problem and starts afresh.
    if (NeedsRestart(GetRozavText())) {
        SetProblem(kQSSpellCorrect, std::string());
        ClearSuggestions();
        Restart();
    }
}

void QSSpellCheckDialog::Disable() {
    SetChangeTo(std::string());
    ClearSuggestions();
    SetErrorWord(std::string());
    EnableLearnButton(false);
    EnableStartButton(false);
    EnableGuessTable(false);
    EnableChangeToField(false);
    EnableSkipAndReplaceAllButtons(false);
    // Without a manager the writer's choices return early, and NeedsRestart is true, so the next
    // Activate prepares a new check. Activate does not switch the learn, skip and replace-all
    // buttons back on.
    mSpellMgr.reset();
}
