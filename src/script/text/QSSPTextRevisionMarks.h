// The revision marks of a script text: the id of the revision set that changed a piece of text is
// the custom style of its style, 0 for none. The script text owns one and hands it out; it holds
// the revisions' manager (the script text's own) and the small cache through which the drawing
// hooks pick the newest set of a line.
// Defined with the page marks (script/pagemarks/QSSPTextRevisionMarks.cpp and
// QSSPTextRevisionMarksDrawing.cpp).
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class QSColor;
class QSRangeSpec;
class QSRevisionMgr;
class QSRevisionMgrDelegate;
class QSRevisionObject;
class QSRozavText;
class QSSPText;
struct point_start;
struct rozav_rec;
struct style_info;

class QSSPTextRevisionMarks {
public:
    explicit QSSPTextRevisionMarks(QSSPText& text) : mText(text) {}
    QSSPTextRevisionMarks(const QSSPTextRevisionMarks&) = delete;
    QSSPTextRevisionMarks& operator=(const QSSPTextRevisionMarks&) = delete;

    QSRevisionMgr* GetRevisionMgr() const { return mRevisionMgr; }
    void SetRevisionMgr(QSRevisionMgr* manager) { mRevisionMgr = manager; }
    // The delegate the script text makes for the revisions' manager.
    const std::shared_ptr<QSRevisionMgrDelegate>& GetRevisionMgrDelegate() const {
        return mRevisionMgrDelegate;
    }
    void SetRevisionMgrDelegate(std::shared_ptr<QSRevisionMgrDelegate> delegate) {
        mRevisionMgrDelegate = std::move(delegate);
    }

    // --- Through the manager: -1, or false, without one.
    // The id of the set at the index of the list.
    int GetRevisionIDAt(int index) const;
    // -1 also for the id 0 of unmarked text.
    int GetRevisionIndex(int revisionID) const;
    // Whether pages are coloured by the revision that marks them.
    bool GetColorPages() const;

    // --- The drawing hooks' cache: the set being drawn, and the newest set seen since the key
    // last changed.
    int GetRevisionDrawIndex() const { return mDrawIndex; }
    void SetRevisionDrawIndex(int index) { mDrawIndex = index; }
    void SetRevisionDrawKey(int64_t key) {
        if (key == mDrawKey)
            return;
        mDrawKey = key;
        mDrawRevision = -1;
    }
    // The newer in the list of the cached set and the id; -1 when neither is known.
    int AddRevisionToDraw(int id) {
        const int cached = GetRevisionIndex(mDrawRevision);
        const int added = GetRevisionIndex(id);
        if (added < 0 && cached < 0)
            mDrawRevision = -1;
        else if (added > cached)
            mDrawRevision = id;
        return mDrawRevision;
    }
    int GetRevisionToDraw() const { return mDrawRevision; }

    // --- What drawing shows: the sets of the display mode, in their colour and style, and the
    // mark of the newest shown set beside each line that holds one of its runs or places.
    // Whether the set at the list index shows at the offset: the active set, the collated set of
    // the offset's page, every set, the sets from the latest full draft on, or none.
    bool IsRevisionIndexShown(int index, int offset);
    // A run of a shown set takes the set's colour (black is the text's own) and style bits; in
    // a print or a PDF without coloured revisions, the printing text colour. Its set is noted
    // for the line's mark.
    void AdjustDrawnRun(style_info& style, int64_t offset);
    // After a line is drawn: the mark of the newest shown set among its runs and the places in
    // [start, end), at the page area's left plus the mark location, on the line's baseline, in
    // the Action element's font. The next line starts a new note.
    void DrawLineMark(rozav_rec* rec, const point_start* firstRun, int start, int end);
    // A dual dialogue's columns: the end of a column's line, answering the id of the newest
    // shown set among its runs (-1 for none), and the mark of that set drawn beside the line of
    // the baseline (in the record's document coordinates) on the page area's rectangle.
    int EndColumnLine();
    void DrawMarkBeside(rozav_rec* rec, int64_t pageRectIndex, int64_t baseline, int revisionID);
    // The marks are measured again when they are next drawn; no set is made for it.
    void InvalidateMarkMeasurements();

    // --- The marks in the styles of the script text, or of a dual dialogue's column.
    // Called with the part of each style run inside the range and its revision ID, until it
    // answers true; answers whether one did.
    using RunVisitor = std::function<bool(const QSGenericRange<int>&, int)>;
    static bool VisitRuns(QSRozavText& text, const QSRangeSpec& range, const RunVisitor& visit);
    // The id over the range, and whether it is the same over all of it.
    static std::pair<int, bool> GetRevisionIdAt(QSRozavText& text, const QSRangeSpec& range);
    static bool HasRevisionInRange(QSRozavText& text, int id, const QSRangeSpec& range);
    // Marks the range of the text unless it is marked with the id throughout; the dual
    // dialogues in it keep their columns' marks.
    static void ApplyRevisionId(QSRozavText& text, int id, const QSRangeSpec& range);
    // The script text's range, the columns of its dual dialogues with it, takes the id; 0 clears
    // the marks.
    void SetRevisionId(int id, const QSRangeSpec& range);
    // Clears the marks of ids that no revision set has, and tells the document it changed.
    void RemoveUnknownRevisionMarks();
    bool IsRevisionIndexUsed(int index) const;
    // The newest set in list order that marks the range, as its index; -1 for none.
    int GetHighestRevisionInRange(const QSGenericRange<int>& range) const;
    // The id of the first set, in list order, that marks the page; -1 for none.
    int FindRevisionOnPage(int page) const;
    // Marked text on the page, or a locked page kept for the revision.
    static bool PageHasRevision(QSSPText& text, int page, int id);
    // The list index of the newest set that applies to the page: its marks and places, the set
    // a locked page keeps and the latest full draft; -1 when none does.
    int GetCollatedRevisionIndex(int page) const;
    // Whether the page holds text or places of a set in the list.
    bool IsPageRevised(int page) const;

private:
    // The colour a shown set's text and mark are drawn in.
    QSColor ShownColor(const QSRevisionObject& revision, const QSColor& own) const;
    // The collated set of the page at the offset, found once for the line being drawn.
    int LineCollatedIndex(int offset);

    QSSPText& mText;                       // owns this
    QSRevisionMgr* mRevisionMgr = nullptr; // not owned
    std::shared_ptr<QSRevisionMgrDelegate> mRevisionMgrDelegate;
    int mDrawIndex = -1;
    int64_t mDrawKey = -1;
    int mDrawRevision = -1;
    // Lines drawn so far: the draw key of the line being drawn.
    int64_t mDrawnLines = 0;
    int64_t mCollatedLine = -1;
    int mCollatedIndex = -1;
};
