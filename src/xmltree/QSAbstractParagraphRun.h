// The record a text keeps beside each paragraph: the stretch of text it covers, its identity
// and its user data. The base of the script's and the rich text's runs.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericRange.h"

#include <memory>
#include <optional>
#include <typeinfo>

class QSXMLUserDataCollection;

class QSAbstractParagraphRun {
public:
    // The range that names nothing yet, a fresh identifier and empty user data.
    QSAbstractParagraphRun();
    explicit QSAbstractParagraphRun(const QSGenericRange<int>& range);
    // A fresh identifier and the other run's range; the two share one user data collection
    // until an edit of its paragraph moves the offsets in one of them.
    QSAbstractParagraphRun(const QSAbstractParagraphRun& other);
    virtual ~QSAbstractParagraphRun() = 0;

    virtual void SetRange(const QSGenericRange<int>& range);
    // When start <= position <= end, hands each user data item the change, the position within
    // the paragraph and the paragraph's length; user data still shared with another run is
    // copied first.
    virtual void TextChanged(int delta, int position);
    // Called for a run that a deletion removes when its data manager has no removal callback.
    virtual void TextDeleted(const QSGenericRange<int>& deleted);
    // A fresh identifier, the other run's range and its user data; the keep flag stays. Each
    // kind accepts only runs of its own kind and throws std::bad_cast for others.
    virtual QSAbstractParagraphRun& operator=(const QSAbstractParagraphRun& other);

    // Made when first asked for: runs are copied and moved far more often than anything asks
    // who they are, and every copy and assignment is a new run.
    const QSUUID& GetUUID() const;
    const QSGenericRange<int>& GetRange() const { return mRange; }
    // Kept alive by the run.
    QSXMLUserDataCollection* GetUserData() const { return mUserData.get(); }
    // Edits that replace a paragraph's text but keep the paragraph set the flag, so that the
    // deletion of the old text does not remove the run.
    void SetKeepOnDelete(bool keep) { mKeepOnDelete = keep; }
    bool GetKeepOnDelete() const { return mKeepOnDelete; }

    // Whether text inserted at the position belongs to this run: before its end, or at the
    // start of an empty one. Inline with the next, as the data managers ask every run.
    bool AcceptsInsertionAt(int position) const {
        return position < mRange.end || (mRange.end <= mRange.start && position == mRange.start);
    }
    bool HasSameRange(const QSAbstractParagraphRun& other) const {
        return mRange.start == other.mRange.start && mRange.end == other.mRange.end;
    }
    // Whether deleting the range, with the caret at position, removes this run.
    bool IsRemovedByDeletion(int position, const QSGenericRange<int>& deleted) const;
    // Where a position lands once the range is deleted.
    static int AdjustPositionForDeletion(int position, const QSGenericRange<int>& deleted);

protected:
    // The kinds' assignment from the base type: the other run must be a Kind.
    template <typename Kind> Kind& AssignFrom(const QSAbstractParagraphRun& other) {
        return static_cast<Kind&>(*this) = dynamic_cast<const Kind&>(other);
    }

private:
    mutable std::optional<QSUUID> mUUID;
    QSGenericRange<int> mRange;
    std::shared_ptr<QSXMLUserDataCollection> mUserData;
    bool mKeepOnDelete = false;
};
