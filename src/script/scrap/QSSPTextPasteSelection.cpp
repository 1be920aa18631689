// The snapshot of the selection that the script's paste command takes before it pastes, and the
// questions it answers about where the paste went in.
#include "script/text/QSSPTextScrap.h"

#include "script/scrap/QSPasteSelectionInfo.h"
#include "script/text/QSSPText.h"
#include "text/textinterface/QSTextSelection.h"

void QSSPTextScrap::SavePasteSelection() {
    // The selection asks the text as it is when asked, and the paste is about to change it,
    // so the snapshot keeps its answers from before.
    const QSTextSelection selection(mText);
    mPasteSelection = std::make_unique<QSPasteSelectionInfo>(QSPasteSelectionInfo{
        selection.GetStartParagraphRange(), selection.mRange,
        mText.Elements().GetElementTypeInRange(QSRangeSpec(selection.mRange.start))});
}

void QSSPTextScrap::ClearPasteSelection() {
    mPasteSelection.reset();
}

QSGenericRange<int> QSSPTextScrap::GetPasteSelectionRange() const {
    return mPasteSelection ? mPasteSelection->mSelection : QSGenericRange<int>();
}

QSGenericRange<int> QSSPTextScrap::GetPasteParagraphRange() const {
    return mPasteSelection ? mPasteSelection->mParagraph : QSGenericRange<int>();
}

int32_t QSSPTextScrap::GetPasteElementType() const {
    return mPasteSelection ? mPasteSelection->mElementType : 0;
}

bool QSSPTextScrap::PasteStartsParagraph() const {
    return mPasteSelection &&
           mPasteSelection->mParagraph.start == mPasteSelection->mSelection.start;
}

bool QSSPTextScrap::PasteEndsParagraph() const {
    return mPasteSelection && mPasteSelection->mParagraph.end == mPasteSelection->mSelection.end;
}

bool QSSPTextScrap::PasteInsideParagraph() const {
    return mPasteSelection && !PasteStartsParagraph() && !PasteEndsParagraph();
}
