/*
 * Counts the format violations in the active pane and turns the count into the answer whether
 * printing may go on. RunFormatPreScan gives a taker to the incremental runner, and each step of
 * the taker asks its batch proofreader for the next violation. The pane's selection carries the
 * walk from step to step, so it has to be put back to the start afterwards.
 */
#include "formatassistant/QSFormatPreScan.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringResourceID.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSIncrementalActionRunner.h"
#include "enginetext/text/QSRozavText.h"
#include "printing/QSFormatAssistantFactory.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSTextInterface.h"
#include "views/panes/QSTextDisplay.h"

namespace {

// The progress caption.
constexpr int kProgressCaption = 201;

std::string Message(int entry) {
    return QSStringResourceMgr::GetString(QSStringResourceID("Quillstone", entry));
}

} // namespace

QSProofreaderIncrementalActionTaker::QSProofreaderIncrementalActionTaker(
    QSProofreader::DisplaySource display)
    : mProofreader(true, std::move(display)) {}

bool QSProofreaderIncrementalActionTaker::Step(int& progress) {
    mProofreader.Next(QSProofreader::kForward, QSGenericRect<int>());
    QSTextDisplay* pane = mProofreader.GetPane();
    QSRozavText* text = pane != nullptr ? pane->GetRozavText() : nullptr;
    if (text == nullptr)
        return false;
    const int end = text->GetParagraphRange(pane->GetSelectionRange().start).end;
    progress = end;
    // The walk wraps round, so meeting the first violation again ends the count. With violations
    // in the paragraphs ending at 40 and 90, the steps stop at 40, 90 and 40, and the third
    // returns false with the count at 2.
    if (end == mFirstViolationEnd || !mProofreader.HasViolation())
        return false;
    // No paragraph ends at -1, so that value marks that no violation has been met yet.
    if (mFirstViolationEnd == -1)
        mFirstViolationEnd = end;
    ++mViolations;
    return true;
}

int QSProofreaderIncrementalActionTaker::GetTotal() {
    QSTextDisplay* pane = mProofreader.GetPane();
    QSRozavText* text = pane != nullptr ? pane->GetRozavText() : nullptr;
    return text != nullptr ? text->GetTextLength() : 0;
}

int RunFormatPreScan(QSTextInterface& script, QSWindow* owner,
                     QSProofreader::DisplaySource display) {
    // The count lives outside the block because the taker ends with it. Its proofreader then
    // resumes the drawing it suspended, before the caret moves and the Format Assistant opens.
    int violations = 0;
    {
        QSProofreaderIncrementalActionTaker taker(std::move(display));
        QSIncrementalActionRunner runner(owner, Message(kProgressCaption), &taker, true);
        runner.Run();
        violations = taker.GetViolationCount();
    }
    // A count of 0 lets printing go on, also when there was no pane or text to check.
    if (violations == 0)
        return 1;
    script.SetSelectionRange(QSRangeSpec(0, 0), true);
    if (QSFormatAssistantFactory* factory =
            QSAbstractSingleton<QSFormatAssistantFactory>::Instance())
        factory->ShowFormatAssistant();
    return 0;
}
