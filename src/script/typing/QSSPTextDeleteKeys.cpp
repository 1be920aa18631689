// Delete and forward delete at the script's paragraph boundaries: a join of two elements is
// refused with a beep, a locked page's first character is kept, an empty parenthetical goes
// whole, and empty paragraphs go before their neighbours join.
#include "script/text/QSSPTextTyping.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/events/QSKeyMap.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSUserLiason.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/strings/QSQuillstoneStrings.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSTextKeyEvent.h"
#include "script/typing/QSTypingUndoActions.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

bool IsDeleteKey(int32_t code) {
    return code == QSKeyMap::kDelete || code == QSKeyMap::kFwdDelete;
}

// The writer a tracked deletion is marked with; -1 while changes are not tracked.
int DeletingWriterIndex(QSSPText& text, const QSKeyEvent& event) {
    if (!text.Tracking().IsTrackingChanges())
        return -1;
    QSWriterManager* writers = text.Changes().GetChangeTracker()
                                   ? text.Changes().GetChangeTracker()->GetWriterManager()
                                   : nullptr;
    if (!writers)
        return -1;
    return event.GetWriterUuid().empty() ? writers->GetCurrentWriterIndex()
                                         : writers->FindWriterIndex(event.GetWriterUuid());
}

} // namespace

bool QSSPTextTyping::HandleDeleteKey(QSTextKeyEvent& event) {
    const int32_t code = event.GetKey().GetKeyCode();
    if (!IsDeleteKey(code))
        return false;
    if (WouldJoinDifferentElements(event)) {
        QSBeep();
        return true;
    }
    if (mText.PageNumbers().GetLockedPageMgr().IsDeleteAcrossLockedBreak(event.GetKey())) {
        const QSDialogType note(std::make_unique<QSDialogTypeImp>(0));
        QSAbstractSingleton<QSDialogFactory>::The().Alert(
            QSStringResourceMgr::GetString(QSQuillstoneStrings::kLockedPageDeletion),
            std::string(), 0, note, nullptr, std::string(), std::string());
        return true;
    }
    mKeyDeleteElement = event.GetElement();
    return HandleParagraphBoundaryDelete(event);
}

bool QSSPTextTyping::WouldJoinDifferentElements(const QSTextKeyEvent& event) {
    const QSGenericRange<int> selection = mText.GetSelection();
    if (!selection.IsEmpty())
        return false;
    const QSGenericRange<int> paragraph = GetParagraphTextAt(selection.start);
    if (paragraph.IsEmpty()) {
        const QSSPParagraphRun* run =
            mText.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(paragraph.start));
        if (!run || run->GetAlts().empty())
            return false;
    }
    const auto styleAt = [this](int offset) {
        return std::llabs(mText.GetStyleSheetId(QSRangeSpec(offset, offset)).GetParagraphStyleID());
    };
    if (event.GetKey().GetKeyCode() == QSKeyMap::kDelete) {
        if (selection.start != paragraph.start || paragraph.start == 0 ||
            GetParagraphTextAt(paragraph.start - 1).IsEmpty())
            return false;
        return styleAt(paragraph.start) != styleAt(paragraph.start - 1);
    }
    if (selection.start != paragraph.end || paragraph.end >= mText.GetTextLength() ||
        GetParagraphTextAt(paragraph.end + 1).IsEmpty())
        return false;
    return styleAt(selection.start) != styleAt(paragraph.end + 1);
}

bool QSSPTextTyping::HandleParagraphBoundaryDelete(QSTextKeyEvent& event) {
    const int writer = DeletingWriterIndex(mText, event);
    const QSUndoRecordingScope recording(mText, QSTypingUndoActions::kDeletion);
    const bool backward = event.GetKey().GetKeyCode() == QSKeyMap::kDelete;
    const QSGenericRange<int> selection = mText.GetSelection();
    const QSGenericRange<int> paragraph = GetParagraphTextAt(selection.start);
    const int length = mText.GetTextLength();

    if (event.IsShiftDown() && event.IsCommandDown()) {
        mText.DeleteText(QSRangeSpec(paragraph.start, paragraph.end), writer);
        return true;
    }
    const QSElement* element = event.GetElement();
    if (element && element->GetType() == QSElement::kParenthetical && selection.IsEmpty() &&
        selection.start == paragraph.start + 1 &&
        mText.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0) == "()") {
        // The paragraph goes with its own return, so that the paragraphs around it keep their
        // elements; the last one goes with the return before it.
        if (paragraph.end < length) {
            mText.DeleteText(QSRangeSpec(paragraph.start, paragraph.end + 1), writer);
        } else if (paragraph.start > 0) {
            mText.DeleteText(QSRangeSpec(paragraph.start - 1, paragraph.end), writer);
        } else {
            mText.DeleteText(QSRangeSpec(paragraph.start, paragraph.end), writer);
        }
        mText.Selection().SetSelection(QSRangeSpec(std::max(paragraph.start - 1, 0)), true);
        return true;
    }
    if (backward && length == 0) {
        // An empty script starts its paragraph bookkeeping again.
        mText.InsertDelete(0, 0, nullptr);
        return true;
    }
    const bool boundary = selection.IsEmpty() ||
                          (selection.end == length && selection.start == paragraph.start);
    if (!boundary || selection.start < 1)
        return false;
    if (!paragraph.IsEmpty() && !(backward && selection.start == paragraph.start))
        return false;
    // An empty previous paragraph goes before the current one; an empty current paragraph goes
    // itself; otherwise the two paragraphs join. An empty paragraph goes with its own return,
    // so that the paragraph after it keeps its element. Delete then leaves the caret before the
    // removed return, forward delete after it.
    const bool previousEmpty = GetParagraphTextAt(paragraph.start - 1).IsEmpty();
    int caret = paragraph.start - 1;
    if (paragraph.IsEmpty() && selection.end < length) {
        mText.DeleteText(QSRangeSpec(paragraph.start, paragraph.start + 1), writer);
    } else if (!paragraph.IsEmpty() || !previousEmpty) {
        mText.DeleteText(QSRangeSpec(paragraph.start - 1, paragraph.start), writer);
    }
    if (!backward && (paragraph.IsEmpty() || !previousEmpty))
        caret = paragraph.start;
    mText.Selection().SetSelection(QSRangeSpec(std::min(caret, mText.GetTextLength())), true);
    return true;
}
