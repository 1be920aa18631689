// The locked pages of one script: once locked, every page keeps its number however the text
// changes. New pages between locked ones get A-page labels (12A, 12B), vanished pages give their
// number to a neighbour as a range (12-13), and pages after the last locked one go on counting.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/streams/QSStreamObject.h"
#include "script/pages/QSPageRun.h"

#include <cstdint>
#include <string>
#include <vector>

class QSKey;
class QSLockedPageText;
class QSPositionSpec;

class QSLockedPageMgr : public QSStreamObject {
public:
    // Pages are counted from 0 here; labels and page numbers count from the text's first page
    // number.

    // The text whose pages are locked; not owned. Without one the manager answers as unlocked
    // and changes nothing.
    void SetText(QSLockedPageText* text) { mText = text; }
    QSLockedPageText* GetText() const { return mText; }

    bool ArePagesLocked() const { return !mPageRuns.empty(); }
    // Whether some page is an A-page.
    bool HasAPages() const;
    const std::vector<QSPageRun>& GetPageRuns() const { return mPageRuns; }
    // Replaces the runs, in the order of their starts, and freezes their labels.
    void SetPageRuns(std::vector<QSPageRun> runs);
    int GetPageRunCount() const { return static_cast<int>(mPageRuns.size()); }
    // A copy; a default run for an index that names none.
    QSPageRun GetPageRun(int index) const;

    // The first lock numbers every page; a later one makes A-pages of the pages that appeared
    // since.
    void LockPages();
    // Every run, or only the deepest level of A-pages.
    void UnlockPages(bool all);
    // Locks a page beginning at the position, as a plain page after the last locked one or as
    // the page before the locked page that follows it. Does nothing while no page is locked.
    void LockPageAt(const QSPositionSpec& position);
    // Unlocks the locked page that holds the position; the first page is refused with an alert.
    void UnlockPageAt(const QSPositionSpec& position);
    // Numbers every page after the position's page anew, following on from the locked ones.
    void RelockPagesFrom(const QSPositionSpec& position);
    // Lets the writer choose between the locked page that holds the position and the next one,
    // and moves the chosen page's start to the paragraph that holds the selection. Moving the
    // first page, or a page onto the start of another, is refused with a beep.
    void AdjustLockedPage(const QSPositionSpec& position);
    // Gives the locked page that holds the position the label.
    void SetPageLabel(const QSPositionSpec& position, const std::string& label);

    // The label of the page that holds the position; empty while nothing is locked.
    std::string GetPageLabel(const QSPositionSpec& position, bool layOut) const;
    // The start of the page whose label is the text (ignoring case), or of the page before the
    // first one numbered above it, or of the last page.
    int FindPageByLabel(const std::string& label) const;
    bool HasPageLabel(const std::string& label) const;
    // The page of the locked page that holds the position; -1 while nothing is locked.
    int GetLockedPageAt(const QSPositionSpec& position, bool layOut) const;
    bool IsLockedPageStart(const QSPositionSpec& position) const;
    bool HasPageRunAt(int offset) const { return FindPageRun(offset) != nullptr; }
    // The run that begins exactly at the offset, or null.
    const QSPageRun* FindPageRun(int offset) const;
    int GetFirstPageNumber() const;

    // The next offset after `after` at which pagination must break a page within the range;
    // -1 when none. Pagination asks from the range start - 1, then from each answer.
    int GetNextLockedBreak(int after, const QSGenericRange<int>& range) const;
    // Whether the key would join a locked page to the page before it: Delete at the start of a
    // locked page, or forward delete just before it, with nothing selected.
    bool IsDeleteAcrossLockedBreak(const QSKey& key) const;
    // Keeps the starts in step with an insertion (delta > 0) or deletion at the offset, and
    // merges the label of every page left empty into a neighbour's.
    void TextChanged(int delta, int offset);

    // The highest revision index of the page and of the text since the locked page before it;
    // -1 for none.
    int GetPageRevision(int page) const;
    // The index of the revision of the locked page that begins at the offset; -1 for none.
    int GetPageRunRevisionIndex(int offset) const;
    // The locked plain pages that vanished after the locked pages beginning in the range, but
    // not those after a page that the range ends inside.
    int64_t CountRemovedPages(const QSGenericRange<int>& range) const;

    // The runs as one framed vector, ended by a terminating run when there are any. Reading
    // replaces the runs only once the whole vector has been read.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    int Resolve(const QSPositionSpec& position) const;
    int GetPageStart(int page) const;
    // The index of the last run that begins at or before the offset, or -1.
    int FindLastRunAtOrBefore(int offset) const;
    // The index of the first run after `from` that begins after the offset, or the run count.
    int FindFirstRunAfter(int offset, int from) const;
    void LockPageStart(int start);
    void NumberNewRuns();
    void FreezeLabels();
    void Compact();
    std::string GetRunLabel(int index, int firstPageNumber) const;
    // The ordinal of a plain page after the last locked one: past every plain page locked and
    // every number a label shows, so that "1 2 2A-3" goes on with 4.
    int32_t GetNextPlainOrdinal() const;

    std::vector<QSPageRun> mPageRuns;
    QSLockedPageText* mText = nullptr;
};
