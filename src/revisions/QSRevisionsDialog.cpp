/*
 * Works on a private copy of the script's revision manager and writes it back only in Apply.
 * Activating, adding, deleting and moving sets change mCopy, while mText is only asked which sets
 * mark it. The identifiers of deleted sets gather in mDeletedIDs: AddRevision passes them on so
 * that none is given out again, and Apply clears their deleted-text places from the script. Apply
 * depends on its order, because the old active index must be read and recorded for undo before the
 * copy overwrites it.
 */
#include "revisions/QSRevisionsDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSDialogFactory.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/revisions/QSRevisionMgrDelegate.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"

#include <limits>
#include <utility>

namespace {

constexpr int kOneButtonAlert = 0;
constexpr int kTwoButtonAlert = 1;

// Records the undo step that brings back the active set.
constexpr int32_t kActiveRevisionAction = 26;

} // namespace

QSRevisionsDialog::QSRevisionsDialog(QSSPText& text)
    : mCopy(text.GetTextData().GetRevisionMgr()), mText(text) {
    // The copy's list is its own until Apply, so the linked manager must not follow the
    // copy's active index, which counts in that list: Apply gives it everything at once.
    mCopy.LinkTo(nullptr);
    // A script without sets shows the default one from the start, as its list will have it.
    mCopy.GetActiveRevisionIndex();
    TrackAnalyticsEvent(QSUsageEvents::kEventRevisions, "", "");
    mText.DualDialogues().CloseDDsInEdit(true, true);
}

QSRevisionMgr& QSRevisionsDialog::GetScriptMgr() const {
    return mText.GetTextData().GetRevisionMgr();
}

// The range check also ends the stepping of the next and previous calls: with three sets and index
// 2 active, the next call asks for 3 and gets false.
bool QSRevisionsDialog::ActivateRevision(int index) {
    if (index < 0 || index >= GetRevisionCount())
        return false;
    mCopy.SetActiveRevisionIndex(index);
    return true;
}

bool QSRevisionsDialog::ActivateNextRevision() {
    return ActivateRevision(GetActiveRevisionIndex() + 1);
}

bool QSRevisionsDialog::ActivatePreviousRevision() {
    const int active = GetActiveRevisionIndex();
    return active >= 1 && ActivateRevision(active - 1);
}

// Tries the bare label first, then numbers from 1: beside sets named "X" and "X1" a base of "X"
// gives "X2". Only an exact match counts as taken, and the loop ends because the list is finite.
std::string QSRevisionsDialog::MakeNewLabel() const {
    const std::string base = QSStringResource(kNewSetLabelString).GetString();
    std::string label = base;
    const auto taken = [this](const std::string& candidate) {
        for (const QSRevisionObject& revision : *mCopy.GetRevisions())
            if (revision.GetName() == candidate)
                return true;
        return false;
    };
    for (int suffix = 1; taken(label); ++suffix)
        label = base + std::to_string(suffix);
    return label;
}

int32_t QSRevisionsDialog::AddRevision() {
    QSRevisionObject revision;
    revision.SetName(MakeNewLabel());
    // The deleted identifiers go along because marks in the text still carry them until Apply. A
    // new set under such an identifier would take over those marks, and Apply would find it in the
    // list and keep the old places.
    return mCopy.AddRevision(std::move(revision), mDeletedIDs);
}

bool QSRevisionsDialog::DeleteRevision(int index) {
    if (index < 0 || index >= GetRevisionCount())
        return false;
    QSDialogFactory& dialogs = QSAbstractSingleton<QSDialogFactory>::The();
    // Refusing the active set also means that the active index never points at the erased entry,
    // which the index correction below relies on.
    if (index == GetActiveRevisionIndex()) {
        dialogs.Alert(QSStringResource(kCannotDeleteActiveString).GetString(), std::string(),
                      kOneButtonAlert, QSDialogTypeNote, nullptr, std::string(), std::string());
        return false;
    }
    // Read before the erase, after which this index belongs to the following set or to none.
    const int32_t id = mCopy.GetRevisionIDAt(index);
    if (QSSPTextRevisionMarks::HasRevisionInRange(mText, id,
                                                  QSRangeSpec(0, mText.GetTextLength()))) {
        const int answer =
            dialogs.Alert(QSStringResource(kDeleteMarkingSetString).GetString(), std::string(),
                          kTwoButtonAlert, QSDialogTypeCaution, nullptr, "Delete",
                          "Don't Delete");
        // Only this answer keeps the set; any other result goes on to delete it.
        if (answer == kDontDeleteAnswer)
            return false;
    }
    mDeletedIDs.insert(id);
    QSRevisionMgr::Revisions& revisions = *mCopy.GetRevisions();
    revisions.erase(revisions.begin() + index);
    const int active = mCopy.GetStoredActiveRevisionIndex();
    // Sets after the erased one move down by one: with index 3 active, deleting index 1 makes it
    // 2. Deleting a set behind the active one needs no correction.
    if (index < active)
        mCopy.SetActiveRevisionIndex(active - 1);
    return true;
}

// The target counts positions before the move, so a value equal to the count means the end, while
// from and from + 1 both mean the present place. In A B C D, moving 1 to 3 erases B, inserts it at
// 3 - 1 = 2 and gives A C B D, with 2 as the answer.
int QSRevisionsDialog::MoveRevision(int from, int to) {
    const int count = GetRevisionCount();
    if (from < 0 || from >= count || to < 0 || to > count || to == from || to == from + 1)
        return from;
    const int previousActive = GetActiveRevisionIndex();
    // Held by value, since the erase and insert below shift the list that the active index counts
    // in.
    const QSRevisionObject active = mCopy.GetActiveRevision();
    QSRevisionMgr::Revisions& revisions = *mCopy.GetRevisions();
    QSRevisionObject moved = revisions[static_cast<size_t>(from)];
    revisions.erase(revisions.begin() + from);
    const int at = from < to ? to - 1 : to;
    revisions.insert(revisions.begin() + at, std::move(moved));
    int found = -1;
    // The active set is found again by equality, and the first equal entry wins. If none matches,
    // the former index is kept.
    for (int index = 0; index < count && found < 0; ++index)
        if (revisions[static_cast<size_t>(index)] == active)
            found = index;
    if (found >= 0)
        mCopy.SetActiveRevisionIndex(found);
    else if (previousActive < count)
        mCopy.SetActiveRevisionIndex(previousActive);
    return at;
}

bool QSRevisionsDialog::IsUnchanged() {
    QSRevisionMgr& script = GetScriptMgr();
    // The lists are compared by content through their pointers, so a changed order of differing
    // sets counts as a change too.
    return mCopy.GetStoredActiveRevisionIndex() == script.GetStoredActiveRevisionIndex() &&
           mCopy.GetMarkLocation() == script.GetMarkLocation() &&
           mCopy.GetRevisionMode() == script.GetRevisionMode() &&
           mCopy.GetRevisionsShown() == script.GetRevisionsShown() &&
           mCopy.GetShowPageColor() == script.GetShowPageColor() &&
           *mCopy.GetRevisions() == *script.GetRevisions();
}

void QSRevisionsDialog::Apply() {
    if (IsUnchanged())
        return;
    QSRevisionMgr& script = GetScriptMgr();
    // Must be worked out before AssignFrom, after which the two indices no longer differ and
    // neither the undo step nor the linked managers would be handled.
    const bool activeChanged =
        mCopy.GetStoredActiveRevisionIndex() != script.GetStoredActiveRevisionIndex();
    if (activeChanged) {
        const QSUndoRecordingScope step(mText, kActiveRevisionAction);
        // The undo value is the index the script still holds here, the one to go back to.
        mText.SetUndoValue(kActiveRevisionAction, script.GetStoredActiveRevisionIndex());
        mText.Editing().ReapplyCaret();
    }
    script.AssignFrom(mCopy);
    // This delegate hears of every applied change, even when the active set stayed the same; the
    // linked managers below are told only when it moved. The copy is assigned first, so that the
    // delegate finds the new state.
    if (const std::shared_ptr<QSRevisionMgrDelegate> delegate = script.GetDelegate())
        delegate->DidChangeActiveRevision();
    // The text that mirrors the script follows its new active set too.
    for (QSRevisionMgr* linked = script.GetLinkedMgr(); activeChanged && linked != nullptr;
         linked = linked->GetLinkedMgr())
        if (const std::shared_ptr<QSRevisionMgrDelegate> delegate = linked->GetDelegate())
            delegate->DidChangeActiveRevision();
    // The places of deleted sets go now rather than when the set was deleted, so that a
    // cancelled window leaves them.
    if (QSDeletionMgr* deletions = mText.GetTextData().GetDeletionMgr())
        for (const int32_t id : mDeletedIDs)
            if (script.FindRevisionIndex(id) < 0)
                deletions->RemoveDeletions(id, {0, std::numeric_limits<int>::max()});
    // Comes after AssignFrom because the marks of a deleted set are unknown only once the script
    // holds the new list.
    mText.RevisionMarks().RemoveUnknownRevisionMarks();
}
