// The script cast-list dialog without its window: how every cast list of one script is ordered
// (by name, speaking characters first, or the writer's own order, arranged by dragging the
// script's characters). Nothing in the script changes until OK.
#pragma once

#include "script/runs/QSCastList.h"

class QSScript;

class QSScriptCastListDlg {
public:
    // The window's answers.
    static constexpr int kOK = 1;
    static constexpr int kCancel = 0;

    // The script must outlive the dialog. Reads its sort type and lists its characters, in its
    // stored order first, then the others as they first appear.
    explicit QSScriptCastListDlg(QSScript& script);
    virtual ~QSScriptCastListDlg() = default;

    int GetSortOrder() const { return mSortOrder; }
    // Only the writer's own order is arranged in the table.
    bool IsCastListTableEnabled() const { return mSortOrder == QSCastList::kSortByUserOrder; }
    const QSCastList& GetCastList() const { return mCastList; }
    bool IsDocumentDirty() const { return mDocumentIsDirty; }
    void SetDocumentDirty(bool dirty) { mDocumentIsDirty = dirty; }

    // The radio choice.
    void SortChanged(int sortOrder);
    // A row dragged to another place of the table: the first dragged row moves in front of
    // the row at `to` (the end at the count). Marks the dialog changed also when nothing moved.
    void MoveRow(int from, int to);
    // Stores what changed, if anything, and answers kOK.
    int OK();
    // Stores nothing.
    int Cancel() { return kCancel; }

private:
    // The type, then the table's order (kept by the script only for the writer's own order),
    // then "castlist sort order changed".
    void SaveSortPreference();

    QSScript& mScript;
    int mSortOrder = 0;
    QSCastList mCastList;
    bool mDocumentIsDirty = false;
};
