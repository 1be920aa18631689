// How the script text joins the engine text's mouse and key handling: mouse events go to the
// RavuzAraz lists, and a typed key that replaces a selection running over a paragraph's return
// leaves the paragraph where the selection began with its element, and removes only what keeps
// cues, parentheticals and dialogue in their paragraphs.
#include "script/text/QSSPText.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/record/PgEngineStyles.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "script/elements/QSElement.h"
#include "script/hooks/QSRavuzArazMgr.h"
#include "script/typing/QSSPSelectionRange.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <memory>

bool QSSPText::HandleMouseEvent(const QSMouseEvent& event) {
    if (!IsTextActive())
        return false;
    QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    if (!lists)
        return false;
    const int start = GetSelection().start;
    QSTextMouseEvent textEvent{event, GetElementTypeInRange(QSRangeSpec(start, start)), this};
    // A click in the text ends what the completion window shows.
    if (lists->IsWindowVisible())
        lists->CancelSession();
    lists->MouseDown(textEvent);
    return false;
}

void QSSPText::WillReplaceSelection() {
    mDeletingSelection = true;
    mKeyStyleSheet = QSStyleSheetID();
    const QSGenericRange<int> selection = GetSelection();
    const QSGenericRange<int> first = GetParagraphRange(selection.start);
    const QSGenericRange<int> last =
        selection.start == selection.end ? first : GetParagraphRange(selection.end - 1);
    const bool crossesReturn =
        selection.start != first.start && (last.start != first.start || last.end != first.end);
    const bool takesReturn = first.start < selection.start && selection.end == first.end;
    if (crossesReturn || takesReturn) {
        if (!mKeyParagraph)
            mKeyParagraph = std::make_unique<par_info>();
        const select_pair at{selection.start, selection.start};
        par_info mask;
        PgEngineGetParInfo(GetRozavRef(), &at, false, mKeyParagraph.get(), &mask);
        mKeyStyleSheet = GetStyleSheetId(QSRangeSpec(first.start, first.start));
    }
    if (!mScript)
        return;
    // The key then removes only what the screenplay's paragraphs allow.
    QSSPSelectionRange trimmed(*mScript);
    trimmed.TrimForDeletion();
    const QSGenericRange<int> range = trimmed.GetRange();
    if (range.start >= 0 && range.start <= range.end && range.end <= GetTextLength())
        SetSelection(QSRangeSpec(range), false);
}

void QSSPText::DidReplaceSelection() {
    mDeletingSelection = false;
    const QSDrawPrepGuard scope(GetDrawPrepMgr(), !IsDrawingSuspended());
    if (mKeyStyleSheet.IsEmpty() || !mKeyParagraph)
        return;
    const int at = GetSelection().start;
    QSGenericRange<int> paragraph = ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(at, at)));
    if (paragraph.end < GetTextLength())
        ++paragraph.end;
    ApplyStyleSheet(mKeyStyleSheet, QSRangeSpec(paragraph.start, paragraph.end));
    par_info all;
    PgEngineFillParInfo(&all, 0xFF);
    const select_pair caret{at, at};
    PgEngineSetParInfo(GetRozavRef(), &caret, mKeyParagraph.get(), &all, EffectiveDrawMode(1));
}

bool QSSPText::IsRavuzArazEnabledFor(int32_t type) {
    if (!RunCommand<>(kRavuzArazEnabledCommand, [] {}) || !IsTextActive())
        return false;
    const QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    return lists && lists->IsEnabledForType(type);
}

bool QSSPText::OfferCharacterRavuzAraz() {
    if (!IsRavuzArazEnabledFor(QSElement::kCharacter))
        return false;
    if (!GetParagraphTextAt(GetSelection().start).IsEmpty())
        return true;
    if (QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        lists->ElementApplied(this);
    return true;
}
