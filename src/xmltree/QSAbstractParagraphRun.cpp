/*
 * Keeps a paragraph's range, identifier and user data in step while the text around it is edited.
 * Copies share one user data collection, and TextChanged separates them before it moves an offset.
 * The two deletion helpers at the end only compute answers and change no run.
 */
#include "xmltree/QSAbstractParagraphRun.h"

#include "xmltree/QSXML.h"
#include "xmltree/QSXMLUserDataCollection.h"

QSAbstractParagraphRun::QSAbstractParagraphRun()
    : QSAbstractParagraphRun(QSGenericRange<int>::Invalid()) {}

QSAbstractParagraphRun::QSAbstractParagraphRun(const QSGenericRange<int>& range)
    : mRange(range), mUserData(std::make_shared<QSXMLUserDataCollection>()) {}

// The keep flag is not copied, so a copy of a kept run can be removed by a deletion.
QSAbstractParagraphRun::QSAbstractParagraphRun(const QSAbstractParagraphRun& other)
    : mRange(other.mRange), mUserData(other.mUserData) {}

QSAbstractParagraphRun::~QSAbstractParagraphRun() = default;

const QSUUID& QSAbstractParagraphRun::GetUUID() const {
    if (!mUUID)
        mUUID = QSUUIDTools::Generate();
    return *mUUID;
}

void QSAbstractParagraphRun::SetRange(const QSGenericRange<int>& range) {
    mRange = range;
}

void QSAbstractParagraphRun::TextChanged(int delta, int position) {
    if (position < mRange.start || position > mRange.end || mUserData->IsEmpty())
        return;
    // The copies that share the items (an undo step's, a scrap's) keep the offsets they had.
    if (mUserData.use_count() > 1)
        mUserData = mUserData->CopyItems();
    for (auto item = mUserData->Begin(); item != mUserData->End(); ++item)
        QSXMLUserDataCollection::AdjustItemOffsets(**item, delta, position - mRange.start,
                                                   mRange.GetLength());
}

void QSAbstractParagraphRun::TextDeleted(const QSGenericRange<int>&) {}

QSAbstractParagraphRun& QSAbstractParagraphRun::operator=(const QSAbstractParagraphRun& other) {
    mUUID.reset();
    mRange = other.mRange;
    mUserData = other.mUserData;
    return *this;
}

bool QSAbstractParagraphRun::IsRemovedByDeletion(int position,
                                                 const QSGenericRange<int>& deleted) const {
    if (mKeepOnDelete)
        return false;
    if (deleted.end > deleted.start) {
        const bool emptyRun = mRange.end <= mRange.start;
        // An empty run at 5..5 survives the deletion of 2..5 but goes with the deletion of 5..8.
        if (emptyRun && mRange.end == deleted.end)
            return false;
        // Deleting 0..5 with the caret at 5 keeps a run at 2..5; with the caret at 0 the run goes.
        if (!emptyRun && position == deleted.end && position == mRange.end)
            return false;
    }
    return deleted.start <= mRange.start && mRange.end <= deleted.end;
}

int QSAbstractParagraphRun::AdjustPositionForDeletion(int position,
                                                      const QSGenericRange<int>& deleted) {
    // With 4..7 deleted, 3 stays 3, 6 lands on 4 and 9 becomes 6.
    if (position <= deleted.start)
        return position;
    if (position <= deleted.end)
        return deleted.start;
    return position - (deleted.end - deleted.start);
}
