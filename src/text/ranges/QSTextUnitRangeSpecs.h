// Range specification kinds that widen or narrow another specification to a unit of
// text around it: its paragraph, word, line, sentence or first character, or the
// tidy-spacing extension that cut, clear and drag-and-drop use.
#pragma once

#include "text/ranges/QSRangeSpec.h"

class QSParagraphRangeSpec : public QSNestedRangeSpec {
public:
    // The whole paragraph with its terminating return, or its text without it.
    enum Mode { kWholeParagraph = 0, kParagraphText = 1 };

    QSParagraphRangeSpec() = default;
    explicit QSParagraphRangeSpec(const QSRangeSpec& inner) : QSNestedRangeSpec(inner) {}
    QSParagraphRangeSpec(int mode, const QSRangeSpec& inner)
        : QSNestedRangeSpec(inner), mMode(mode) {}

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
    void CopyTo(QSRangeSpec& target) const override;

    int GetMode() const { return mMode; }

private:
    int mMode = kWholeParagraph;
};

// The word at the start of the inner range. With only-inside set, a caret widens to
// its word only when it lies strictly inside it.
class QSWordRangeSpec : public QSNestedRangeSpec {
public:
    QSWordRangeSpec() = default;
    QSWordRangeSpec(const QSRangeSpec& inner, bool onlyInside)
        : QSNestedRangeSpec(inner), mOnlyInside(onlyInside) {}

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
    void CopyTo(QSRangeSpec& target) const override;

private:
    bool mOnlyInside = false;
};

// The laid-out line at the start of the inner range, without its closing return or
// line feed.
class QSLineRangeSpec : public QSNestedRangeSpec {
public:
    QSLineRangeSpec() = default;
    explicit QSLineRangeSpec(const QSRangeSpec& inner) : QSNestedRangeSpec(inner) {}

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
};

// The sentence around the start of the inner range, within its paragraph, with the
// spaces that follow its terminator.
class QSSentenceRangeSpec : public QSNestedRangeSpec {
public:
    QSSentenceRangeSpec() = default;
    explicit QSSentenceRangeSpec(const QSRangeSpec& inner) : QSNestedRangeSpec(inner) {}

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
};

// The one unit at the start of the inner range.
class QSCharacterRangeSpec : public QSNestedRangeSpec {
public:
    // The character at the start of the selection.
    QSCharacterRangeSpec();
    explicit QSCharacterRangeSpec(const QSRangeSpec& inner) : QSNestedRangeSpec(inner) {}

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
};

// The inner range widened so that removing it leaves tidy spacing: one neighbouring
// space (or tab) goes with it, and a whole paragraph's text can take its return along.
class QSSmartExtendRangeSpec : public QSNestedRangeSpec {
public:
    // The selection, without the return.
    QSSmartExtendRangeSpec();
    QSSmartExtendRangeSpec(const QSRangeSpec& inner, bool includeReturn)
        : QSNestedRangeSpec(inner), mIncludeReturn(includeReturn) {}

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override;
    [[nodiscard]] std::unique_ptr<QSRangeSpec> CreateEmpty() const override;
    void CopyTo(QSRangeSpec& target) const override;

private:
    bool mIncludeReturn = false;
};

namespace qs::textinterface::range {

// A caret at the end of T's range, flag off. A clone is a plain T.
template <typename T> class END_OF : public T {
public:
    using T::T;

    QSGenericRange<int> GetRange(QSRangeSpecAccessor& accessor) const override {
        const QSGenericRange<int> r = T::GetRange(accessor);
        return QSGenericRange<int>(r.end, r.end);
    }
};

} // namespace qs::textinterface::range
