/*
 * Answers accessibility requests about a text view by reading the view's engine text at the moment
 * of the call. Offsets are resolved first, then widened to a character, word, sentence, line or
 * paragraph, and the resulting range is read through one shared function that keeps one output
 * unit for each engine unit. Words and sentences are cut by Qt's boundary finder, while lines and
 * paragraphs come from the engine. Changes to the selection go the other way, through the view's
 * display pane, which must exist along with the text. A factory registered with Qt creates the
 * interface for a view.
 */
#include "views/qt/view/QKRozavTextAccessible.h"

#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/utils/QKViewGeometry.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QAccessible>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

// It is a single UTF-16 unit, so writing it over a unit of the text leaves the length and all
// later offsets as they were.
constexpr char16_t kObjectReplacement = u'\uFFFC';
// The offset that the text interface's callers use for "at the caret".
constexpr int kCaretOffset = -2;
// A scroll that moves the view the least to show the range.
constexpr int kLeastScroll = 3;

// A code point above U+FFFF is stored as a high unit followed by a low one; the character boundary
// uses these two tests to keep such a pair together.
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The offset within the text, or nothing for one outside it; the caret for -2.
std::optional<int> ResolveOffset(QSRozavText& text, int offset) {
    // Must come before the range check, which turns away every other negative offset, -1 included.
    if (offset == kCaretOffset)
        return QKAccessibleCaret(text);
    // An offset equal to the length is valid, since the caret can stand after the last character.
    // Code that reads the character at the offset has to allow for that.
    if (offset < 0 || offset > text.GetTextLength())
        return std::nullopt;
    return offset;
}

// The piece of the paragraph around the offset that the finder cuts it into: words and the
// spaces between them, or sentences, so that the pieces a reader walks cover the paragraph.
std::pair<int, int> PieceOfParagraph(QSRozavText& text, int offset,
                                     QTextBoundaryFinder::BoundaryType kind) {
    // The finder sees only this paragraph, so its positions count from the paragraph's start,
    // which is added back to both ends below.
    const QSGenericRange<int> paragraph = text.GetParagraphRange(offset);
    const QString units = QKAccessibleText(text, paragraph.start, paragraph.end);
    const int at = std::clamp(offset - paragraph.start, 0, static_cast<int>(units.size()));
    QTextBoundaryFinder finder(kind, units);
    finder.setPosition(at);
    // An offset already on a boundary starts its own piece; stepping back from it would return the
    // piece before. In "Hello world" the word boundaries are 0, 5, 6 and 11: offset 8 gives 6 to
    // 11, and offset 5 gives the space, 5 to 6.
    const qsizetype start = finder.isAtBoundary() ? at : finder.toPreviousBoundary();
    // The search backwards may have moved the finder, so it is put back before searching forwards.
    finder.setPosition(at);
    const qsizetype end = finder.toNextBoundary();
    const int first = paragraph.start + static_cast<int>(std::max<qsizetype>(start, 0));
    // The finder answers -1 when no boundary follows, as at the very end of the paragraph; the
    // piece then ends with the paragraph.
    const int last = paragraph.start + static_cast<int>(end < 0 ? units.size() : end);
    return {first, std::max(first, last)};
}

// The answer for "there is no such range": empty text with both offsets -1. This differs from an
// empty range that was found, such as the character at the end of the text, which reports real
// offsets. Both pointers are written unconditionally and must be valid.
QString NoText(int* startOffset, int* endOffset) {
    *startOffset = -1;
    *endOffset = -1;
    return {};
}

} // namespace

QString QKAccessibleText(QSRozavText& text, int start, int end) {
    const int length = text.GetTextLength();
    start = std::clamp(start, 0, length);
    // The end is clamped against the start already clamped, so a reversed range comes out empty: 7
    // to 3 in a text of 10 becomes 7 to 7.
    end = std::clamp(end, start, length);
    if (start == end)
        return {};
    std::u16string units = text.GetText16(QSRangeSpec(start, end), 0);
    // One unit replaces one unit, so no offset shifts; the object marks written next rely on that
    // too.
    std::replace(units.begin(), units.end(), u'\r', u'\n');
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, {start, end},
        [&units, start](const QSRozavEmbeddedRef&, int offset) {
            // An object is two units, "[" and "]".
            for (int at = offset; at < offset + 2; ++at) {
                // Either half of an object may fall outside the range and is then skipped. With a
                // start of 5, an object at 4 has indexes -1 and 0, and only the second is written.
                const int index = at - start;
                if (index >= 0 && index < static_cast<int>(units.size()))
                    units[static_cast<size_t>(index)] = kObjectReplacement;
            }
        });
    return QString::fromStdU16String(units);
}

int QKAccessibleCaret(QSRozavText& text) { return text.GetSelection().start; }

QKRozavTextAccessible::QKRozavTextAccessible(QKRozavTextView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

// The cast holds because the constructor accepts nothing but a QKRozavTextView.
QKRozavTextView* QKRozavTextAccessible::view() const {
    return static_cast<QKRozavTextView*>(widget());
}

// Null while no text is bound. Callers test for that on each request and do not keep the pointer
// afterwards, as the binding can change between requests.
QSRozavText* QKRozavTextAccessible::engineText() const {
    // The view keeps the pane, and the pane the text, for as long as the text is bound.
    return view()->rozavText().get();
}

QString QKRozavTextAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        return QStringLiteral("Script Area");
    case QAccessible::Description:
        return QStringLiteral("Quillstone text view.");
    case QAccessible::Value: {
        QSRozavText* text = engineText();
        return text ? QKAccessibleText(*text, 0, text->GetTextLength()) : QString();
    }
    default:
        return QAccessibleWidget::text(kind);
    }
}

// A view without a text reports itself read-only, and the editable and read-only flags are always
// opposites.
QAccessible::State QKRozavTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    QSRozavText* text = engineText();
    const bool readOnly = text == nullptr || text->IsReadOnly();
    state.editable = !readOnly;
    state.readOnly = readOnly;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void* QKRozavTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The class has two bases and the result is an untyped pointer, so it has to be converted to
    // the text interface first. Returning plain "this" would hand out the address of the wrong
    // base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Offsets 0 and 0 stand for no selection: no text, an index other than 0, or a bare caret. The
// caret case agrees with selectionCount, which then answers 0.
void QKRozavTextAccessible::selection(int selectionIndex, int* startOffset,
                                      int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    QSRozavText* text = engineText();
    if (text == nullptr || selectionIndex != 0)
        return;
    const QSGenericRange<int> range = text->GetSelection();
    if (range.start == range.end)
        return;
    *startOffset = range.start;
    *endOffset = range.end;
}

int QKRozavTextAccessible::selectionCount() const {
    QSRozavText* text = engineText();
    if (text == nullptr)
        return 0;
    const QSGenericRange<int> range = text->GetSelection();
    return range.start != range.end ? 1 : 0;
}

void QKRozavTextAccessible::addSelection(int startOffset, int endOffset) {
    // The text has one selection: a new one replaces it.
    selectRange(startOffset, endOffset);
}

// Collapses the selection onto its start, so 4 to 9 becomes a caret at 4; the text itself is
// untouched.
void QKRozavTextAccessible::removeSelection(int selectionIndex) {
    QSRozavText* text = engineText();
    if (text == nullptr || selectionIndex != 0)
        return;
    const int caret = QKAccessibleCaret(*text);
    selectRange(caret, caret);
}

void QKRozavTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        selectRange(startOffset, endOffset);
}

int QKRozavTextAccessible::cursorPosition() const {
    QSRozavText* text = engineText();
    return text ? QKAccessibleCaret(*text) : 0;
}

void QKRozavTextAccessible::setCursorPosition(int position) { selectRange(position, position); }

// The one path by which selection and caret requests reach the pane. Offsets from clients may be
// out of range or reversed, and are put right here.
void QKRozavTextAccessible::selectRange(int start, int end) {
    QSRozavText* text = engineText();
    QKRozavTextPP* pane = view()->displayPane();
    if (text == nullptr || pane == nullptr)
        return;
    const int length = text->GetTextLength();
    start = std::clamp(start, 0, length);
    // Clamped against 0 rather than the start, so that a reversed range survives to be swapped: 9
    // to 4 selects 4 to 9.
    end = std::clamp(end, 0, length);
    if (end < start)
        std::swap(start, end);
    pane->SetSelection(QSRangeSpec(start, end), true);
    text->GetScroller().ScrollCaretIntoView();
}

QString QKRozavTextAccessible::text(int startOffset, int endOffset) const {
    QSRozavText* text = engineText();
    return text ? QKAccessibleText(*text, startOffset, endOffset) : QString();
}

// Returns a start and an end, the end not included. The offset must already be resolved to between
// 0 and the length, which the three callers below do first.
std::pair<int, int>
QKRozavTextAccessible::boundaryRange(QSRozavText& text, int offset,
                                     QAccessible::TextBoundaryType boundary) const {
    const int length = text.GetTextLength();
    QSGenericRange<int> range;
    switch (boundary) {
    case QAccessible::CharBoundary: {
        if (offset >= length)
            return {length, length};
        int end = offset + 1;
        // Reads up to two units to see whether a surrogate pair starts here. In a text of 10,
        // offset 5 reads 5 to 7 and answers 5 to 7 for a pair, otherwise 5 to 6; offset 9 reads
        // just one unit and answers 9 to 10.
        const std::u16string units =
            text.GetText16(QSRangeSpec(offset, std::min(end + 1, length)), 0);
        if (units.size() == 2 && IsHighSurrogate(units[0]) && IsLowSurrogate(units[1]))
            ++end;
        return {offset, end};
    }
    case QAccessible::WordBoundary:
        return PieceOfParagraph(text, offset, QTextBoundaryFinder::Word);
    case QAccessible::SentenceBoundary:
        return PieceOfParagraph(text, offset, QTextBoundaryFinder::Sentence);
    case QAccessible::ParagraphBoundary:
        range = text.GetParagraphRange(offset);
        break;
    case QAccessible::LineBoundary:
        range = text.GetLineRange(offset);
        break;
    case QAccessible::NoBoundary:
        return {0, length};
    }
    // The engine's line and paragraph ranges are brought inside the text, with the end never
    // before the start.
    const int start = std::clamp(range.start, 0, length);
    return {start, std::clamp(range.end, start, length)};
}

QString QKRozavTextAccessible::rangeText(QSRozavText& text, std::pair<int, int> range,
                                         QAccessible::TextBoundaryType boundary) const {
    QString read = QKAccessibleText(text, range.first, range.second);
    // The extra text is added to the string alone, so for a line the string can be longer than the
    // reported offsets span. Clients must not work out offsets from its length.
    if (boundary == QAccessible::LineBoundary) {
        if (const std::optional<std::string> extra =
                view()->accessibilityAdditionalText({range.first, range.second}))
            read += QString::fromStdString(*extra);
    }
    return read;
}

QString QKRozavTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int* startOffset, int* endOffset) const {
    QSRozavText* text = engineText();
    const std::optional<int> at = text ? ResolveOffset(*text, offset) : std::nullopt;
    if (!at)
        return NoText(startOffset, endOffset);
    const std::pair<int, int> range = boundaryRange(*text, *at, boundary);
    *startOffset = range.first;
    *endOffset = range.second;
    return rangeText(*text, range, boundary);
}

QString QKRozavTextAccessible::textBeforeOffset(int offset,
                                                QAccessible::TextBoundaryType boundary,
                                                int* startOffset, int* endOffset) const {
    QSRozavText* text = engineText();
    const std::optional<int> at = text ? ResolveOffset(*text, offset) : std::nullopt;
    if (!at)
        return NoText(startOffset, endOffset);
    // The range that ends where the one at the offset begins.
    const int start = boundary == QAccessible::CharBoundary
                          ? *at
                          : boundaryRange(*text, *at, boundary).first;
    // Nothing comes before a range that starts the text, and without a boundary kind the whole
    // text is the only range.
    if (start == 0 || boundary == QAccessible::NoBoundary)
        return NoText(startOffset, endOffset);
    // The unit just before the start lies in the preceding range. In "Hello world", a word request
    // at 8 finds 6 to 11, then looks up offset 5 and answers the space, 5 to 6. The limits after
    // it keep the answer from overlapping the range it precedes.
    const std::pair<int, int> range = boundaryRange(*text, start - 1, boundary);
    *endOffset = std::min(range.second, start);
    *startOffset = std::min(range.first, *endOffset);
    return rangeText(*text, {*startOffset, *endOffset}, boundary);
}

QString QKRozavTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                               int* startOffset, int* endOffset) const {
    QSRozavText* text = engineText();
    const std::optional<int> at = text ? ResolveOffset(*text, offset) : std::nullopt;
    if (!at || boundary == QAccessible::NoBoundary)
        return NoText(startOffset, endOffset);
    const int end = boundaryRange(*text, *at, boundary).second;
    // The range at the offset reaches the end of the text, so none follows it.
    if (end >= text->GetTextLength())
        return NoText(startOffset, endOffset);
    // Ranges exclude their end, so that offset is the first unit of the next one: a word request
    // at 2 in "Hello world" finds 0 to 5, then answers 5 to 6.
    const std::pair<int, int> range = boundaryRange(*text, end, boundary);
    *startOffset = std::max(range.first, end);
    *endOffset = std::max(range.second, *startOffset);
    return rangeText(*text, {*startOffset, *endOffset}, boundary);
}

// Counts engine units, the measure of all offsets here, so a surrogate pair or an embedded object
// counts as two.
int QKRozavTextAccessible::characterCount() const {
    QSRozavText* text = engineText();
    return text ? text->GetTextLength() : 0;
}

QRect QKRozavTextAccessible::characterRect(int offset) const {
    QSRozavText* text = engineText();
    if (text == nullptr || !view()->isVisible() || offset < 0 || offset > text->GetTextLength())
        return {};
    const QRect inView = QKViewGeometry::ToQRect(
        text->Geometry().GetTextRect(QSRangeSpec(offset, offset + 1), true, true));
    // The corner alone is mapped to the screen; the size carries over unchanged.
    return QRect(view()->mapToGlobal(inView.topLeft()), inView.size());
}

int QKRozavTextAccessible::offsetAtPoint(const QPoint& point) const {
    QSRozavText* text = engineText();
    // The point arrives in screen coordinates, while both the bounds test and the engine's lookup
    // work in the view's.
    const QPoint inView = view()->mapFromGlobal(point);
    if (text == nullptr || !view()->rect().contains(inView))
        return -1;
    return text->Geometry().PositionFromPoint(QKViewGeometry::FromQPoint(inView));
}

// Scrolls without touching the selection. A reversed range shrinks to its start here, unlike in
// selectRange, which swaps the ends.
void QKRozavTextAccessible::scrollToSubstring(int startIndex, int endIndex) {
    QSRozavText* text = engineText();
    if (text == nullptr)
        return;
    const int length = text->GetTextLength();
    const int start = std::clamp(startIndex, 0, length);
    text->GetScroller().ScrollToRange(kLeastScroll,
                                      QSRangeSpec(start, std::clamp(endIndex, start, length)));
}

QString QKRozavTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

namespace {

QAccessibleInterface* RozavTextAccessibleFactory(const QString& className, QObject* object) {
    // Asked once for each class of the object from its own up: the text view answers for its
    // subclasses too.
    if (className != QLatin1String(QKRozavTextView::staticMetaObject.className()))
        return nullptr;
    // Qt takes over the interface returned here and deletes it; a null answer leaves the object to
    // other factories.
    auto* view = qobject_cast<QKRozavTextView*>(object);
    return view ? new QKRozavTextAccessible(view) : nullptr;
}

} // namespace

void QKInstallRozavTextAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&RozavTextAccessibleFactory);
}
