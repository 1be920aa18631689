// A specification of a range of text, resolved into offsets against a text only at the
// moment of use, so that one specification can be stored and reused after edits.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <memory>

class QSPositionSpec;
class QSRangeSpecAccessor;

// Itself the fixed kind (its own two offsets) and the kind that follows a position.
class QSRangeSpec {
public:
    // The invalid range.
    QSRangeSpec() = default;
    // A caret at the offset: the usual way to name an insertion point.
    explicit QSRangeSpec(int offset) : mStart(offset), mEnd(offset) {}
    QSRangeSpec(int start, int end) : mStart(start), mEnd(end) {}
    explicit QSRangeSpec(const QSGenericRange<int>& range)
        : mStart(range.start), mEnd(range.end), mFlag(range.flag) {}
    // Follows the position, which must outlive this specification and its clones.
    explicit QSRangeSpec(const QSPositionSpec& position) : mPosition(&position) {}
    virtual ~QSRangeSpec() = default;

    virtual QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const;
    // A new object of this kind with default fields, the target of CopyTo.
    [[nodiscard]] virtual std::unique_ptr<QSRangeSpec> CreateEmpty() const;
    // Copies every field of this kind into target, an object of the same kind.
    virtual void CopyTo(QSRangeSpec& target) const;

    [[nodiscard]] std::unique_ptr<QSRangeSpec> Clone() const;

protected:
    QSRangeSpec(const QSRangeSpec&) = default;
    QSRangeSpec& operator=(const QSRangeSpec&) = default;

private:
    int mStart = QSGenericRange<int>::kInvalidStart;
    int mEnd = 0;
    bool mFlag = false;
    const QSPositionSpec* mPosition = nullptr; // not owned; see the constructor
};

// The base of every kind that derives its range from another specification, which
// it owns.
class QSNestedRangeSpec : public QSRangeSpec {
public:
    ~QSNestedRangeSpec() override;

    void CopyTo(QSRangeSpec& target) const override;

    // Null only in an object made to be the target of CopyTo.
    const QSRangeSpec* GetInner() const { return mInner.get(); }

protected:
    QSNestedRangeSpec();
    // Stores a clone, so callers may pass temporaries.
    explicit QSNestedRangeSpec(const QSRangeSpec& inner);
    explicit QSNestedRangeSpec(std::unique_ptr<QSRangeSpec> inner);
    QSNestedRangeSpec(const QSNestedRangeSpec& other);
    QSNestedRangeSpec& operator=(const QSNestedRangeSpec& other);

    QSGenericRange<int> ResolveInner(QSRangeSpecAccessor& accessor) const;

private:
    std::unique_ptr<QSRangeSpec> mInner;
};
