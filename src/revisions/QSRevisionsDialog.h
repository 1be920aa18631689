// The revisions window's model: the writer adds, deletes, reorders and edits revision sets and
// chooses the active set and how revisions show, all in a copy of the script's revisions, which
// Apply writes back in one step. Until then the script is left as it is.
#pragma once

#include "script/revisions/QSRevisionMgr.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

class QSSPText;

class QSRevisionsDialog {
public:
    // The answer of the question whether to delete a set that marks text.
    static constexpr int kDontDeleteAnswer = 1;
    // The numbered texts: the label of a new set, and why a set cannot or may not be deleted.
    static constexpr unsigned kNewSetLabelString = 32885;
    static constexpr unsigned kCannotDeleteActiveString = 32886;
    static constexpr unsigned kDeleteMarkingSetString = 32887;

    // Copies the script text's revisions; any dual dialogue open for editing is closed.
    explicit QSRevisionsDialog(QSSPText& text);
    QSRevisionsDialog(const QSRevisionsDialog&) = delete;
    QSRevisionsDialog& operator=(const QSRevisionsDialog&) = delete;
    virtual ~QSRevisionsDialog() = default;

    virtual QSSPText& GetText() const { return mText; }

    int32_t GetMarkLocation() const { return mCopy.GetMarkLocation(); }
    void SetMarkLocation(int32_t points) { mCopy.SetMarkLocation(points); }
    bool GetRevisionMode() const { return mCopy.GetRevisionMode(); }
    void SetRevisionMode(bool on) { mCopy.SetRevisionMode(on); }
    int32_t GetRevisionsShown() const { return mCopy.GetRevisionsShown(); }
    void SetRevisionsShown(int32_t shown) { mCopy.SetRevisionsShown(shown); }
    bool GetShowPageColor() const { return mCopy.GetShowPageColor(); }
    void SetShowPageColor(bool show) { mCopy.SetShowPageColor(show); }

    // The copy's sets, which the window shows and the edit window changes.
    const std::shared_ptr<QSRevisionMgr::Revisions>& GetRevisions() const {
        return mCopy.GetRevisions();
    }
    int GetRevisionCount() const { return static_cast<int>(mCopy.GetRevisions()->size()); }
    int32_t GetActiveRevisionIndex() { return mCopy.GetActiveRevisionIndex(); }
    std::string GetActiveRevisionName() { return mCopy.GetActiveRevision().GetName(); }

    // False, changing nothing, for an index outside the list (-1 among them).
    bool ActivateRevision(int index);
    bool ActivateNextRevision();
    bool ActivatePreviousRevision();

    // Appends a new set, labelled apart from every other, under the smallest identifier from 1
    // to 200 that neither a set nor a set deleted in this dialog has. With every one taken
    // nothing is added and the writer is told: -1.
    int32_t AddRevision();
    // The active set is not deleted, the writer told why; a set that marks text only when the
    // writer confirms. The set's deleted-text places go when the dialog is applied.
    bool DeleteRevision(int index);
    // Moves the set at from to before the set at to; the same set stays active. Answers where
    // the moved set now stands.
    int MoveRevision(int from, int to);

    // Whether the copy holds what the script holds.
    bool IsUnchanged();
    // Writes the copy into the script: an undo step when the active set changed, the places
    // and marks of deleted sets removed. Nothing when unchanged.
    void Apply();

private:
    QSRevisionMgr& GetScriptMgr() const;
    std::string MakeNewLabel() const;

    QSRevisionMgr mCopy;
    QSSPText& mText;
    std::set<int32_t> mDeletedIDs;
};
