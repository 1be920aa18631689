// The snapshot of the selection that the script's paste command takes before it pastes, and the
// questions it answers about where the paste went in.
#include "script/text/QSSPText.h"

#include "script/scrap/QSPasteSelectionInfo.h"

void QSSPText::SavePasteSelection() {
    const QSGenericRange<int> selection = GetSelection();
    mPasteSelection = std::make_unique<QSPasteSelectionInfo>(
        QSPasteSelectionInfo{GetParagraphRange(selection.start), selection,
                             GetElementTypeInRange(QSRangeSpec(selection.start))});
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
