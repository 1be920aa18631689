/*
 * Keeps a script's revision sets in a shared vector, together with the display settings and the
 * index of the active set. Setters and reads pass down the link to the linked manager before this
 * one changes, so a chain is updated from its far end. The list is held by shared pointer: linked
 * managers see one vector, and a set added through one is at once in the other. The active index
 * may lie outside the list after a read or an assignment; GetActiveRevisionIndex and
 * GetActiveRevision repair it before use, which can add a set and call delegates.
 */
#include "script/revisions/QSRevisionMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"
#include "core/ui/QSDialogFactory.h"
#include "script/revisions/QSRevisionMgrDelegate.h"

#include <algorithm>
#include <utility>

QSRevisionMgr::QSRevisionMgr() = default;

// The vector is duplicated, so adding a set to the copy leaves the original's list alone. The link
// is copied as a plain pointer, so settings changed on the copy still reach the same linked
// manager.
QSRevisionMgr::QSRevisionMgr(const QSRevisionMgr& other)
    : QSStreamObject(other), mRevisions(std::make_shared<Revisions>(*other.mRevisions)),
      mActiveIndex(other.mActiveIndex), mMarkLocation(other.mMarkLocation),
      mShowAllSets(other.mShowAllSets), mRevisionMode(other.mRevisionMode),
      mShowAllMarks(other.mShowAllMarks), mRevisionsShown(other.mRevisionsShown),
      mShowPageColor(other.mShowPageColor), mLinkedMgr(other.mLinkedMgr) {}

void QSRevisionMgr::RepairActiveRevision() {
    if (mActiveIndex >= 0 && mActiveIndex < static_cast<int32_t>(mRevisions->size()))
        return;
    // The linked manager goes first: when the shared list is empty it adds the default set, and
    // the check below then finds a set and does not add a second one.
    if (mLinkedMgr)
        mLinkedMgr->RepairActiveRevision();
    if (mRevisions->empty())
        mRevisions->push_back(QSRevisionObject::MakeDefault());
    // Through the setter rather than the field, so the delegate hears of the repair and the linked
    // manager ends at 0 too.
    SetActiveRevisionIndex(0);
}

int32_t QSRevisionMgr::GetActiveRevisionIndex() {
    RepairActiveRevision();
    return mActiveIndex;
}

// The reference points into the vector, so it must not be kept across AddRevision, which may move
// the elements.
QSRevisionObject& QSRevisionMgr::GetActiveRevision() {
    RepairActiveRevision();
    return (*mRevisions)[static_cast<size_t>(mActiveIndex)];
}

void QSRevisionMgr::SetActiveRevisionIndex(int32_t index) {
    // Locked once for both calls: the delegate stays alive through the change, and the one told
    // before is the one told after.
    const std::shared_ptr<QSRevisionMgrDelegate> delegate = mDelegate.lock();
    if (delegate)
        delegate->WillChangeActiveRevision();
    if (mLinkedMgr)
        mLinkedMgr->SetActiveRevisionIndex(index);
    mActiveIndex = index;
    if (delegate)
        delegate->DidChangeActiveRevision();
}

int QSRevisionMgr::FindRevisionIndex(int32_t id) const {
    for (size_t index = 0; index < mRevisions->size(); ++index)
        if ((*mRevisions)[index].GetID() == id)
            return static_cast<int>(index);
    return -1;
}

int32_t QSRevisionMgr::GetRevisionIDAt(int index) const {
    if (index < 0 || index >= static_cast<int>(mRevisions->size()))
        return -1;
    return (*mRevisions)[static_cast<size_t>(index)].GetID();
}

QSRevisionObject* QSRevisionMgr::FindRevision(int32_t id) {
    const int index = FindRevisionIndex(id);
    return index < 0 ? nullptr : &(*mRevisions)[static_cast<size_t>(index)];
}

QSRevisionObject* QSRevisionMgr::FindRevisionByName(const std::string& label) {
    for (QSRevisionObject& revision : *mRevisions)
        if (revision.GetName() == label)
            return &revision;
    return nullptr;
}

int QSRevisionMgr::GetLatestFullRevisionIndex() const {
    for (int index = static_cast<int>(mRevisions->size()) - 1; index >= 0; --index)
        if ((*mRevisions)[static_cast<size_t>(index)].IsFullRevision())
            return index;
    return -1;
}

QSRevisionMgr::Revisions::const_iterator QSRevisionMgr::GetLatestFullRevision() const {
    const int index = GetLatestFullRevisionIndex();
    return mRevisions->cbegin() + std::max(index, 0);
}

// Rank is the place in the list, not the size of the ID. With IDs 5, 2, 9 in that order, asking
// for 5 and 2 meets 2 first from the end and answers 2. If just one of the two is in the list,
// that one is the answer.
int32_t QSRevisionMgr::GetLaterRevisionID(int32_t first, int32_t second) const {
    for (auto revision = mRevisions->crbegin(); revision != mRevisions->crend(); ++revision)
        if (revision->GetID() == first || revision->GetID() == second)
            return revision->GetID();
    return -1;
}

// Gaps are filled first: with IDs 1, 2 and 4 in use the answer is 3, and with 3 excluded it is 5.
int32_t QSRevisionMgr::FindFreeRevisionID(const std::set<int32_t>& excluded) const {
    for (int32_t id = 1; id <= kMaxRevisionID; ++id)
        if (excluded.count(id) == 0 && FindRevisionIndex(id) < 0)
            return id;
    return -1;
}

int32_t QSRevisionMgr::AddRevision(QSRevisionObject revision, const std::set<int32_t>& excluded) {
    const int32_t id = FindFreeRevisionID(excluded);
    if (id < 0) {
        // A set without an identifier would be dropped the next time the script is read.
        const QSDialogType oneButton(std::make_unique<QSDialogTypeImp>(0));
        QSAbstractSingleton<QSDialogFactory>::The().Alert(
            "No more revision sets can be added.",
            "A script holds at most 200 revision sets, counting those deleted since the "
            "window opened.",
            0, oneButton, nullptr, std::string(), std::string());
        return -1;
    }
    // Any ID the caller gave the set is replaced. The active index stays as it was, so the new set
    // is not made active here.
    revision.SetID(id);
    mRevisions->push_back(std::move(revision));
    return id;
}

void QSRevisionMgr::SetMarkLocation(int32_t points) {
    if (mLinkedMgr)
        mLinkedMgr->SetMarkLocation(points);
    mMarkLocation = points;
}

void QSRevisionMgr::SetRevisionsShown(int32_t shown) {
    if (mLinkedMgr)
        mLinkedMgr->SetRevisionsShown(shown);
    mRevisionsShown = shown;
}

// The call through the link is virtual, so a derived linked manager runs its own override.
void QSRevisionMgr::SetRevisionMode(bool on) {
    if (mLinkedMgr)
        mLinkedMgr->SetRevisionMode(on);
    mRevisionMode = on;
}

void QSRevisionMgr::SetShowPageColor(bool show) {
    if (mLinkedMgr)
        mLinkedMgr->SetShowPageColor(show);
    mShowPageColor = show;
}

void QSRevisionMgr::LinkTo(QSRevisionMgr* other) {
    if (other && other != this) {
        QSMemObject memory(256, 256);
        {
            QSOStream output(&memory);
            Write(output);
        }
        QSIStream input(&memory);
        other->Read(input);
        // Done after the read, which fills whatever list the other manager held; from here both
        // point to the same vector.
        other->mRevisions = mRevisions;
    }
    mLinkedMgr = other == this ? nullptr : other;
}

void QSRevisionMgr::AssignFrom(const QSRevisionMgr& other) {
    if (&other == this)
        return;
    // The linked manager takes the same list, so the two still share one afterwards. If it is
    // itself the source, its self-check ends the call at once.
    if (mLinkedMgr)
        mLinkedMgr->AssignFrom(other);
    mRevisions = other.mRevisions;
    mActiveIndex = other.mActiveIndex;
    mMarkLocation = other.mMarkLocation;
    mShowAllSets = other.mShowAllSets;
    mRevisionMode = other.mRevisionMode;
    mShowAllMarks = other.mShowAllMarks;
    mRevisionsShown = other.mRevisionsShown;
    mShowPageColor = other.mShowPageColor;
}

void QSRevisionMgr::Read(QSIStream& stream) {
    if (mLinkedMgr) {
        // Both managers must read the same bytes, so the stream goes back to where the linked
        // manager began.
        const int position = stream.Tell();
        mLinkedMgr->Read(stream);
        stream.Seek(position);
    }
    // Into fresh values first: a stream cut short leaves this manager as it was.
    Revisions revisions;
    QSStreamObjectVector<QSRevisionObject> stored(&revisions);
    stored.Read(stream);
    // The locals start from the current settings, which stand wherever a read leaves its variable
    // untouched.
    int32_t activeIndex = mActiveIndex;
    bool showAllSets = mShowAllSets;
    bool showAllMarks = mShowAllMarks;
    bool revisionMode = mRevisionMode;
    int32_t markLocation = mMarkLocation;
    stream.ReadInt32(activeIndex);
    stream.ReadBool(showAllSets);
    stream.ReadBool(showAllMarks);
    stream.ReadBool(revisionMode);
    stream.ReadInt32(markLocation);

    *mRevisions = std::move(revisions);
    mActiveIndex = activeIndex;
    mShowAllSets = showAllSets;
    mShowAllMarks = showAllMarks;
    mRevisionMode = revisionMode;
    mMarkLocation = markLocation;
    // The display mode is not in the stream. It is derived from the two flags: either one gives
    // kAll, neither gives kActive.
    mRevisionsShown = showAllSets || showAllMarks ? kAll : kActive;
}

// The order of the fields must match Read. The active index is written unrepaired, so writing
// changes nothing.
void QSRevisionMgr::Write(QSOStream& stream) const {
    QSStreamObjectVector<QSRevisionObject>(mRevisions.get()).Write(stream);
    stream.WriteInt32(mActiveIndex);
    stream.WriteBool(mShowAllSets);
    stream.WriteBool(mShowAllMarks);
    stream.WriteBool(mRevisionMode);
    stream.WriteInt32(mMarkLocation);
}
