// The snapshot of the selection that the script's paste command takes before it pastes, and the
// questions it answers about where the paste went in.
#include "script/text/QSSPText.h"

#include "script/scrap/QSPasteSelectionInfo.h"
#include "text/textinterface/QSTextSelection.h"

void QSSPText::SavePasteSelection() {
    // The selection asks the text as it is when asked, and the paste is about to change it,
    // so the snapshot keeps its answers from before.
    const QSTextSelection selection(*this);
    mPasteSelection = std::make_unique<QSPasteSelectionInfo>(QSPasteSelectionInfo{
        selection.GetStartParagraphRange(), selection.mRange,
        GetElementTypeInRange(QSRangeSpec(selection.mRange.start))});
}

void QSSPText::ClearPasteSelection() {
    mPasteSelection.reset();
}

QSGenericRange<int> QSSPText::GetPasteSelectionRange() const {
    return mPasteSelection ? mPasteSelection->mSelection : QSGenericRange<int>();
}

QSGenericRange<int> QSSPText::GetPasteParagraphRange() const {
    return mPasteSelection ? mPasteSelection->mParagraph : QSGenericRange<int>();
}

int32_t QSSPText::GetPasteElementType() const {
    return mPasteSelection ? mPasteSelection->mElementType : 0;
}

bool QSSPText::PasteStartsParagraph() const {
    return mPasteSelection &&
           mPasteSelection->mParagraph.start == mPasteSelection->mSelection.start;
}

bool QSSPText::PasteEndsParagraph() const {
    return mPasteSelection && mPasteSelection->mParagraph.end == mPasteSelection->mSelection.end;
}

bool QSSPText::PasteInsideParagraph() const {
    return mPasteSelection && !PasteStartsParagraph() && !PasteEndsParagraph();
}
