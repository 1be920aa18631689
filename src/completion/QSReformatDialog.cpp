/*
 * Steps through a script one paragraph at a time, letting the user delete each or give it another
 * element. The state is the current paragraph's offsets; moving, deleting and showing do nothing
 * while the start is INT32_MAX, so GoToParagraphAt comes first. Since edits shift the text, the
 * steps look the paragraph up again from its start, and ShowParagraph then mirrors it as the
 * display's selection.
 */
#include "completion/QSReformatDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSDialogFactory.h"
#include "script/strings/QSQuillstoneStrings.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "script/typing/QSTypingUndoActions.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "views/panes/QSTextDisplay.h"

#include <algorithm>
#include <memory>

namespace {

QSGenericRange<int> ParagraphAt(QSSPText& text, int offset, QSParagraphRangeSpec::Mode kind) {
    return text.ResolveRange(QSParagraphRangeSpec(kind, QSRangeSpec(offset, offset)));
}

} // namespace

// The cast gives null when the display holds some other kind of text, so callers have to check the
// result.
QSSPText* QSReformatDialog::GetScriptText() {
    QSTextDisplay* display = GetTextDisplay();
    return display ? dynamic_cast<QSSPText*>(display->GetTextInterface()) : nullptr;
}

void QSReformatDialog::SetParagraphAt(QSSPText& text, int offset) {
    // An offset kept from before an edit may lie past the end: 120 in a text of 100 becomes 100.
    const int at = std::clamp(offset, 0, text.GetTextLength());
    const QSGenericRange<int> paragraph =
        ParagraphAt(text, at, QSParagraphRangeSpec::kWholeParagraph);
    mParagraphStart = paragraph.start;
    mParagraphEnd = paragraph.end;
    mParagraphFlag = 0;
}

void QSReformatDialog::GoToParagraphAt(int offset) {
    TrackAnalyticsEvent(QSUsageEvents::kEventReformat, "", "");
    QSSPText* text = GetScriptText();
    if (!text)
        return;
    SetParagraphAt(*text, offset);
    ShowParagraph();
}

void QSReformatDialog::Next(bool stay) {
    QSSPText* text = GetScriptText();
    if (!text || mParagraphStart == INT32_MAX)
        return;
    // At the end of the script the user is told, and the walk starts over at offset 0. With stay
    // set this is skipped.
    if (!stay && mParagraphEnd >= text->GetTextLength()) {
        const QSDialogType note(std::make_unique<QSDialogTypeImp>(0));
        QSAbstractSingleton<QSDialogFactory>::The().Alert(
            QSStringResourceMgr::GetString(QSQuillstoneStrings::kReformatEndOfScript),
            std::string(), 0, note, nullptr, std::string(), std::string());
        GoToParagraphAt(0);
        return;
    }
    // Looking up the start again refreshes the end, which an edit may have moved. That end is then
    // the offset of the next paragraph: from 10 to 25, the second lookup is made at 25.
    SetParagraphAt(*text, mParagraphStart);
    if (!stay)
        SetParagraphAt(*text, mParagraphEnd);
    ShowParagraph();
}

void QSReformatDialog::Previous() {
    QSSPText* text = GetScriptText();
    if (!text || mParagraphStart == INT32_MAX)
        return;
    SetParagraphAt(*text, mParagraphStart);
    // One before the start lies in the preceding paragraph: 25 looks up 24. For a start of 0 the
    // result is 0, so the first paragraph stays current.
    SetParagraphAt(*text, std::max(mParagraphStart, 1) - 1);
    ShowParagraph();
}

void QSReformatDialog::DeleteParagraph() {
    QSSPText* text = GetScriptText();
    QSTextDisplay* display = GetTextDisplay();
    if (!text || !display || mParagraphStart == INT32_MAX)
        return;
    {
        // The inner block ends the undo recording before the next paragraph is shown, so the step
        // covers the deletion alone.
        const QSUndoRecordingScope recording(*display, QSTypingUndoActions::kDeletion);
        const QSGenericRange<int> paragraph =
            ParagraphAt(*text, mParagraphStart, QSParagraphRangeSpec::kWholeParagraph);
        text->DeleteText(QSRangeSpec(paragraph.start, paragraph.end), -1);
    }
    mParagraphEnd = mParagraphStart;
    // What followed the deleted paragraph now begins at the same start, so staying there shows it.
    // If nothing followed, the clamp in SetParagraphAt keeps the offset within the text.
    Next(true);
}

void QSReformatDialog::ApplyElementAt(int index) {
    QSSPText* text = GetScriptText();
    if (!text || !text->GetScript())
        return;
    QSChangeCurrentElementCommand(text->GetScript(), index).Execute();
    // Moves on after the change; at the script's last paragraph this brings up the notice and goes
    // back to the beginning.
    Next(false);
}

void QSReformatDialog::ShowParagraph() {
    QSSPText* text = GetScriptText();
    QSTextDisplay* display = GetTextDisplay();
    if (!text || !display || mParagraphStart == INT32_MAX)
        return;
    QSGenericRange<int> shown =
        ParagraphAt(*text, mParagraphStart, QSParagraphRangeSpec::kParagraphText);
    // An empty paragraph shows its return selected.
    if (shown.end <= shown.start && shown.end < text->GetTextLength())
        shown.end += 1;
    // The selection has to be set first, because ShowRange is asked for the selection and not for
    // offsets.
    display->SetSelection(QSRangeSpec(shown.start, shown.end), true);
    display->ShowRange(0, qs::textinterface::range::SELECTION);
    display->RefreshAll();
}
