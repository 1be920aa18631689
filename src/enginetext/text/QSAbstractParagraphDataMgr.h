// The interface of the managers that keep one data record per paragraph of a text in step with
// the text's paragraphs while it is edited: the script text's paragraph runs, a rich text's,
// a script scrap's.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <vector>

class QSAbstractParagraphRun;
class QSPositionSpec;
class QSRozavText;

class QSAbstractParagraphDataMgr {
public:
    QSAbstractParagraphDataMgr() = default;
    QSAbstractParagraphDataMgr(const QSAbstractParagraphDataMgr&) = delete;
    QSAbstractParagraphDataMgr& operator=(const QSAbstractParagraphDataMgr&) = delete;
    virtual ~QSAbstractParagraphDataMgr() = default;

    // Called after the text inserted (positive change) or deleted (negative change) text at the
    // position, which is the start of the inserted or deleted text.
    virtual void UpdateArray(int change, const QSPositionSpec& position) = 0;
    // Posts "Paragraph Runs Changed" with the text's interface as subject, unless turned off.
    virtual void RunsChanged();
    // Gives the run the bounds of the paragraph that holds the chosen offset and clears its keep
    // flag. With adjust set and the offset at the run's start, a non-empty run looks at its
    // start + change and an empty one at its start; with adjust set and another offset, the
    // run's start counts; without adjust, the offset.
    virtual void RefreshRunRange(QSAbstractParagraphRun& run, bool adjust, int change, int offset);
    // With after, the first run whose end is after the offset (the count when none); without,
    // the last run that starts at or before it (-1 when none).
    virtual int GetRunIndexAt(const QSPositionSpec& position, bool after) = 0;
    // A new run at the offset holding a copy of the source's data, placed on its paragraph.
    virtual void InsertRunCopy(const QSAbstractParagraphRun& source, int offset) = 0;
    // A new, empty run before the first run that ends after the position.
    virtual QSAbstractParagraphRun* InsertRunAt(const QSPositionSpec& position) = 0;
    virtual QSAbstractParagraphRun* FindRunAt(const QSPositionSpec& position) = 0;
    // The runs that touch the range, in order; the pointers live until the next insertion or
    // update.
    virtual std::vector<QSAbstractParagraphRun*>
    GetRunsInRange(const QSGenericRange<int>& range) = 0;
    // None when the index is not that of a run.
    virtual QSAbstractParagraphRun* GetRunAt(int index) = 0;
    // Between the two, the text deletes ranges from the last to the first: a manager may move
    // the runs wholly after each deletion only at the end, so long as every look-up before then
    // is about the deletion being made. The default moves every run at each deletion.
    virtual void BeginDeletionsFromLast() {}
    virtual void EndDeletionsFromLast() {}

    void SetText(QSRozavText* text) { mText = text; }
    QSRozavText* GetText() const { return mText; }
    // A scrap's manager turns the notification off.
    void SetNotify(bool notify) { mNotify = notify; }
    bool GetNotify() const { return mNotify; }

protected:
    // The offset resolved in the text, or the fixed offset while there is no text.
    int Resolve(const QSPositionSpec& position) const;

private:
    QSRozavText* mText = nullptr; // not owned; outlives the manager
    bool mNotify = true;
};
