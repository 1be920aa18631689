// The range specification kinds that name a range by where it lies in a text: the
// selection, the whole text, the visible text, a page, a rectangle, one end of the
// selection, and the start or end of another specification.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "text/ranges/QSRangeSpec.h"

class QSSelectionRangeSpec : public QSRangeSpec {
public:
    QSSelectionRangeSpec() = default;

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
};

class QSDocumentRangeSpec : public QSRangeSpec {
public:
    QSDocumentRangeSpec() = default;

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
};

class QSVisibleRangeSpec : public QSRangeSpec {
public:
    QSVisibleRangeSpec() = default;

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
};

class QSPageRangeSpec : public QSRangeSpec {
public:
    // A negative page names page 0.
    explicit QSPageRangeSpec(int page) : mPage(page < 0 ? 0 : page) {}

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
    void CopyTo(QSRangeSpec& target) const override;

    int GetPage() const { return mPage; }

private:
    int mPage;
};

// From the offset at the rectangle's origin to the offset at its far corner, as found:
// the two are not put in order.
class QSRectangleRangeSpec : public QSRangeSpec {
public:
    QSRectangleRangeSpec() = default;
    explicit QSRectangleRangeSpec(const QSGenericRect<int>& rect) : mRect(rect) {}

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
    void CopyTo(QSRangeSpec& target) const override;

    const QSGenericRect<int>& GetRect() const { return mRect; }

private:
    QSGenericRect<int> mRect;
};

// A caret at one end of the selection: the end where it is anchored (end 0) or the
// end that moves (any other value).
class QSAnchoredRangeSpec : public QSRangeSpec {
public:
    QSAnchoredRangeSpec() = default;
    explicit QSAnchoredRangeSpec(int end) : mEnd(end) {}

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
    void CopyTo(QSRangeSpec& target) const override;

    int GetEnd() const { return mEnd; }

private:
    int mEnd = 1;
};

// A caret at the start (choice 0) or the end (any other choice) of another
// specification.
class QSRangeSpecStartOrEnd : public QSNestedRangeSpec {
public:
    // The start of the selection.
    QSRangeSpecStartOrEnd();
    QSRangeSpecStartOrEnd(int choice, const QSRangeSpec& inner);
    QSRangeSpecStartOrEnd(const QSRangeSpecStartOrEnd& other) = default;
    QSRangeSpecStartOrEnd& operator=(const QSRangeSpecStartOrEnd& other) = default;

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
    void CopyTo(QSRangeSpec& target) const override;

    int GetChoice() const { return mChoice; }

private:
    int mChoice = 0;
};
