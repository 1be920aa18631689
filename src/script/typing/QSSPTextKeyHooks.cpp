// How the script text joins the engine text's mouse and key handling: mouse events go to the
// RavuzAraz lists, and a typed key that replaces a selection running over a paragraph's return
// leaves the paragraph where the selection began with its element, and removes only what keeps
// cues, parentheticals and dialogue in their paragraphs.
#include "script/text/QSSPTextTyping.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/record/PgEngineStyles.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "script/elements/QSElement.h"
#include "script/text/QSRavuzArazMgr.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSSPSelectionRange.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <memory>

// Keeps a paragraph's format across a key that replaces the selection, and passes mouse presses
// and new cues to the QSRavuzArazMgr instance if there is one. WillReplaceSelection must run
// before the replacement and DidReplaceSelection after it, since they share mKeyStyleSheet,
// mKeyParagraph and the text's mDeletingSelection flag. An empty mKeyStyleSheet tells the second
// that there is nothing to put back.
QSSPTextTyping::QSSPTextTyping(QSSPText& text) : mText(text) {}

QSSPTextTyping::~QSSPTextTyping() = default;

// Returns false on every path, so the event is never claimed here.
bool QSSPTextTyping::HandleMouseEvent(const QSMouseEvent& event) {
    if (!mText.IsTextActive())
        return false;
    QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    if (!lists)
        return false;
    // The element type is that of the selection as it stands when the event arrives, not of the
    // point clicked.
    const int start = mText.GetSelection().start;
    QSTextMouseEvent textEvent{
        event, mText.Elements().GetElementTypeInRange(QSRangeSpec(start, start)), &mText};
    // A click in the text ends what the completion window shows.
    if (lists->IsWindowVisible())
        lists->CancelSession();
    lists->MouseDown(textEvent);
    return false;
}

void QSSPTextTyping::WillReplaceSelection() {
    mText.mDeletingSelection = true;
    // Cleared for each key, or the style sheet saved for an earlier one would be applied again.
    mKeyStyleSheet = QSStyleSheetID();
    const QSGenericRange<int> selection = mText.GetSelection();
    const QSGenericRange<int> first = mText.GetParagraphRange(selection.start);
    // The end is exclusive, so end - 1 is the last selected character. An empty selection has
    // none, and there end - 1 would look at the character before the caret.
    const QSGenericRange<int> last =
        selection.start == selection.end ? first : mText.GetParagraphRange(selection.end - 1);
    // With paragraphs at 0 to 10 and 10 to 20, a selection of 4 to 15 counts. One of 0 to 15 does
    // not, since nothing of the first paragraph is left.
    const bool crossesReturn =
        selection.start != first.start && (last.start != first.start || last.end != first.end);
    // A selection of 4 to 10 stays within the first paragraph but takes its return, which joins
    // the next paragraph to it.
    const bool takesReturn = first.start < selection.start && selection.end == first.end;
    if (crossesReturn || takesReturn) {
        if (!mKeyParagraph)
            mKeyParagraph = std::make_unique<par_info>();
        const select_pair at{selection.start, selection.start};
        par_info mask;
        // Saved before the trimming below, so that it describes the selection the user made.
        PgEngineGetParInfo(mText.GetRozavRef(), &at, false, mKeyParagraph.get(), &mask);
        mKeyStyleSheet = mText.GetStyleSheetId(QSRangeSpec(first.start, first.start));
    }
    if (!mText.GetScript())
        return;
    // The key then removes only what the screenplay's paragraphs allow.
    QSSPSelectionRange trimmed(*mText.GetScript());
    trimmed.TrimForDeletion();
    const QSGenericRange<int> range = trimmed.GetRange();
    // A trimmed range outside the text is ignored and the selection stays as it was.
    if (range.start >= 0 && range.start <= range.end && range.end <= mText.GetTextLength())
        mText.Selection().SetSelection(QSRangeSpec(range), false);
}

void QSSPTextTyping::DidReplaceSelection() {
    mText.mDeletingSelection = false;
    const QSDrawPrepGuard scope(mText.GetDrawPrepMgr(), !mText.IsDrawingSuspended());
    if (mKeyStyleSheet.IsEmpty() || !mKeyParagraph)
        return;
    const int at = mText.GetSelection().start;
    QSGenericRange<int> paragraph = mText.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(at, at)));
    // The text range stops before the return, which must get the format too: 0 to 9 becomes 0 to
    // 10. The last paragraph may have none, so the range never passes the end of the text.
    if (paragraph.end < mText.GetTextLength())
        ++paragraph.end;
    // The style sheet goes on first and the saved paragraph format after it, so the saved values
    // are the last to be set.
    mText.ApplyStyleSheet(mKeyStyleSheet, QSRangeSpec(paragraph.start, paragraph.end));
    par_info all;
    PgEngineFillParInfo(&all, 0xFF);
    const select_pair caret{at, at};
    PgEngineSetParInfo(mText.GetRozavRef(), &caret, mKeyParagraph.get(), &all,
                       mText.Drawing().EffectiveDrawMode(1));
}

bool QSSPTextTyping::IsRavuzArazEnabledFor(int32_t type) {
    // The command has an empty body: only whether it was allowed to run matters.
    if (!mText.mCommands.Run<>(QSSPTextCommandDelegate::kRavuzArazEnabledCommand, [] {}) ||
        !mText.IsTextActive())
        return false;
    const QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    return lists && lists->IsEnabledForType(type);
}

bool QSSPTextTyping::OfferCharacterRavuzAraz() {
    if (!IsRavuzArazEnabledFor(QSElement::kCharacter))
        return false;
    // True says that the lists are enabled for cues, even when the paragraph has text and nothing
    // is offered.
    if (!GetParagraphTextAt(mText.GetSelection().start).IsEmpty())
        return true;
    if (QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        lists->ElementApplied(&mText);
    return true;
}
