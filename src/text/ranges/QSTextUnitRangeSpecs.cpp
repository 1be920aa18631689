#include "text/ranges/QSTextUnitRangeSpecs.h"

#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpecAccessor.h"
#include "text/ranges/QSRangeSpecInternals.h"

#include <cstdint>

using namespace qs::rangespec;

namespace {

bool IsTerminator(std::uint16_t unit) {
    return unit == u'.' || unit == u'!' || unit == u'?';
}

// Offsets inside the scans run in 64 bits: the paragraph bounds come from the text and
// a step past the last one must not overflow.
std::uint16_t CharAt(QSRangeSpecAccessor& accessor, std::int64_t offset) {
    return accessor.GetCharacterAt(ClampToInt(offset));
}

// The first offset from `from` on (below `limit`) whose unit is not a space, or
// `limit` when only spaces lie between.
std::int64_t SkipSpaces(QSRangeSpecAccessor& accessor, std::int64_t from, std::int64_t limit) {
    while (from < limit && IsSpace(CharAt(accessor, from)))
        ++from;
    return from;
}

} // namespace

QSGenericRange<int> QSParagraphRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    const QSGenericRange<int> p = accessor.GetParagraphRange(ResolveInner(accessor).start);
    if (mMode == kWholeParagraph)
        return p;
    int end = p.end;
    if (p.end != accessor.GetDocumentRange().end) {
        // Whatever ends a paragraph that is not the last, it is not its text.
        end = Add(p.end, -1);
    } else if (p.end > p.start && IsReturn(accessor.GetCharacterAt(p.end - 1))) {
        end = p.end - 1;
    }
    return QSGenericRange<int>(p.start, end, p.flag);
}

std::unique_ptr<QSRangeSpec> QSParagraphRangeSpec::CreateEmpty() const {
    return std::make_unique<QSParagraphRangeSpec>();
}

void QSParagraphRangeSpec::CopyTo(QSRangeSpec& target) const {
    QSNestedRangeSpec::CopyTo(target);
    SameKind<QSParagraphRangeSpec>(target).mMode = mMode;
}

QSGenericRange<int> QSWordRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    const QSGenericRange<int> inner = ResolveInner(accessor);
    const QSGenericRange<int> word = accessor.GetWordRange(inner.start);
    if (!mOnlyInside || inner.end > inner.start)
        return word;
    // A caret at either edge of a word stays where it is.
    if (inner.start <= word.start || inner.end >= word.end)
        return inner;
    return word;
}

std::unique_ptr<QSRangeSpec> QSWordRangeSpec::CreateEmpty() const {
    return std::make_unique<QSWordRangeSpec>();
}

void QSWordRangeSpec::CopyTo(QSRangeSpec& target) const {
    QSNestedRangeSpec::CopyTo(target);
    SameKind<QSWordRangeSpec>(target).mOnlyInside = mOnlyInside;
}

QSGenericRange<int> QSLineRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    const int s = ResolveInner(accessor).start;
    const QSGenericRange<int> paragraph = accessor.GetParagraphRange(s);
    if (paragraph.IsEmpty())
        return paragraph;
    // At the end of the text, the line of the last unit.
    const int documentEnd = accessor.GetDocumentRange().end;
    const QSGenericRange<int> line =
        accessor.GetLineRange(s < documentEnd ? s : Add(documentEnd, -1));
    int end = line.end;
    if (line.start < line.end) {
        const std::uint16_t last = accessor.GetCharacterAt(line.end - 1);
        if (IsReturn(last) || IsLineFeed(last))
            end = line.end - 1;
    }
    return QSGenericRange<int>(line.start, end, line.flag);
}

std::unique_ptr<QSRangeSpec> QSLineRangeSpec::CreateEmpty() const {
    return std::make_unique<QSLineRangeSpec>();
}

QSGenericRange<int> QSSentenceRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    const int s = ResolveInner(accessor).start;
    const QSGenericRange<int> paragraph = accessor.GetParagraphRange(s);
    const std::int64_t ps = paragraph.start;
    const std::int64_t pe = paragraph.end;
    const int textLength =
        accessor.GetPosition(QSPositionSpec(qs::textinterface::range::END_OF_DOCUMENT));

    // The start: the first unit after the last terminator-and-spaces that lies before s.
    std::int64_t start = ps;
    for (std::int64_t j = ps; j < pe; ++j) {
        if (!IsTerminator(CharAt(accessor, j)))
            continue;
        ++j;
        if (j < s && IsSpace(CharAt(accessor, j))) {
            const std::int64_t k = SkipSpaces(accessor, j, s);
            if (k < s)
                start = k;
            j = k;
        }
    }

    // The end: just past the terminator nearest after s and the spaces behind it. The
    // scan runs downwards so that the nearest one decides, and starts at pe itself.
    std::int64_t end = pe != textLength ? pe - 1 : pe;
    for (std::int64_t i = pe; i > s; --i) {
        if (!IsTerminator(CharAt(accessor, i)))
            continue;
        end = i + 1;
        if (i + 1 < pe && IsSpace(CharAt(accessor, i + 1))) {
            const std::int64_t k = SkipSpaces(accessor, i + 1, pe);
            if (k < pe)
                end = k;
        }
    }
    return QSGenericRange<int>(ClampToInt(start), ClampToInt(end));
}

std::unique_ptr<QSRangeSpec> QSSentenceRangeSpec::CreateEmpty() const {
    return std::make_unique<QSSentenceRangeSpec>();
}

// A fresh selection rather than a clone of the SELECTION constant, so that this is
// safe to build during static initialisation elsewhere.
QSCharacterRangeSpec::QSCharacterRangeSpec()
    : QSNestedRangeSpec(std::make_unique<QSSelectionRangeSpec>()) {}

QSGenericRange<int> QSCharacterRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    const int s = ResolveInner(accessor).start;
    return QSGenericRange<int>(s, Add(s, 1));
}

std::unique_ptr<QSRangeSpec> QSCharacterRangeSpec::CreateEmpty() const {
    return std::make_unique<QSCharacterRangeSpec>();
}

QSSmartExtendRangeSpec::QSSmartExtendRangeSpec()
    : QSNestedRangeSpec(std::make_unique<QSSelectionRangeSpec>()) {}

QSGenericRange<int> QSSmartExtendRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    const QSGenericRange<int> inner = ResolveInner(accessor);
    const int s = inner.start;
    const int e = inner.end;
    const bool f = inner.flag;
    const QSGenericRange<int> document = accessor.GetDocumentRange();
    if (s == document.start && e == document.end)
        return inner;

    const QSGenericRange<int> paragraph = accessor.GetRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(s)));
    const int ps = paragraph.start;
    int pe = paragraph.end;
    if (e > pe) {
        // The end of the text of the last paragraph the range touches.
        const QSParagraphRangeSpec last(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(e));
        pe = accessor.GetPosition(QSPositionSpec(QSRangeSpecStartOrEnd(1, last)));
    }
    const bool inside = pe < accessor.GetDocumentRange().end;

    if (pe == e && s == ps && inside && mIncludeReturn)
        return QSGenericRange<int>(s, Add(e, 1), f);

    const std::uint16_t before = s > 0 ? accessor.GetCharacterAt(s - 1) : 0;
    const std::uint16_t after = accessor.GetCharacterAt(e);
    if (s == 0 || IsPunctuation(before) || IsWhiteSpace(before)) {
        // At a word boundary: one trailing space goes along.
        if (e != pe && IsWhiteSpace(after))
            return QSGenericRange<int>(s, Add(e, 1), f);
        if (s == 0)
            return inner;
    }
    // Otherwise the space or tab before is taken instead.
    if ((IsPunctuation(after) && IsSpace(before)) || IsTab(before))
        return QSGenericRange<int>(s - 1, e, f);
    return inner;
}

std::unique_ptr<QSRangeSpec> QSSmartExtendRangeSpec::CreateEmpty() const {
    return std::make_unique<QSSmartExtendRangeSpec>();
}

void QSSmartExtendRangeSpec::CopyTo(QSRangeSpec& target) const {
    QSNestedRangeSpec::CopyTo(target);
    SameKind<QSSmartExtendRangeSpec>(target).mIncludeReturn = mIncludeReturn;
}
