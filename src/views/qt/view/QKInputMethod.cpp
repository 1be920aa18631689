/*
 * Turns Qt's input method events into edits of the view's text and answers the input method's
 * questions about it. Both directions share one picture of the text: the caret's paragraph with
 * the marked text cut out, so that a composition in progress stays hidden from the input method.
 * Deliver edits through the QKTextInput, which knows the marked range, and Query reads that range
 * to translate positions. Nothing is kept here between calls; the text is taken from the view anew
 * each time.
 */
#include "views/qt/view/QKInputMethod.h"

#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKTextInput.h"

#include <QInputMethodEvent>
#include <QRect>
#include <QString>

#include <algorithm>

namespace {

using Range = QKTextInput::Range;

// Where the input method's relative positions count from: the start of the marked text, else
// the caret.
int64_t Anchor(QSRozavText& text, const QKTextInput& input) {
    return input.HasMarkedText() ? input.MarkedRange().location : text.GetSelection().start;
}

// The caret's place in the preedit, from the event's cursor attribute; its end without one.
Range CursorInPreedit(const QInputMethodEvent& event) {
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            return {std::clamp<int64_t>(attribute.start, 0, event.preeditString().size()), 0};
    }
    return {event.preeditString().size(), 0};
}

// The caret paragraph's text without the marked text, and where it starts in the text.
struct Surrounding {
    QString text;
    int start = 0;
    // Positions of the text in the surrounding text: those inside the marked text go to its
    // start, those after it move back by its length.
    int Position(int offset, const Range& marked) const {
        // With a paragraph starting at 5 and marked text of 3 characters at 10, offset 15 moves
        // back to 12 and gives 7, while offset 11, inside the marked text, stops at 10 and gives
        // 5.
        int at = offset;
        if (marked.IsFound() && at > marked.location)
            at = static_cast<int>(std::max<int64_t>(marked.location, at - marked.length));
        return std::clamp(at - start, 0, static_cast<int>(text.size()));
    }
};

Surrounding SurroundingText(QSRozavText& text, const QKTextInput& input) {
    using namespace qs::textinterface;
    const QSGenericRange<int> paragraph = text.ResolveRange(range::PARAGRAPH_TEXT);
    Surrounding surrounding{QString::fromStdU16String(text.GetText16(QSRangeSpec(paragraph), 0)),
                            paragraph.start};
    const Range marked = input.MarkedRange();
    if (marked.IsFound()) {
        // The marked text may begin before the paragraph or run past it, so both ends are clamped:
        // in a paragraph of 20 characters starting at 100, marked text of 6 at 117 removes 17 to
        // 20.
        const int64_t from =
            std::clamp<int64_t>(marked.location - paragraph.start, 0, surrounding.text.size());
        const int64_t to = std::clamp<int64_t>(marked.location + marked.length - paragraph.start,
                                               from, surrounding.text.size());
        surrounding.text.remove(from, to - from);
    }
    return surrounding;
}

} // namespace

namespace QKInputMethod {

void Deliver(QKRozavTextView& view, QKTextInput& input, const QInputMethodEvent& event) {
    const std::shared_ptr<QSRozavText> text = view.rozavText();
    if (!text)
        return;
    Range replacement;
    // A start and length of 0 mean that nothing is replaced. With the caret at 40 and no marked
    // text, a start of -3 and a length of 3 give the range 37 to 40.
    if (event.replacementStart() != 0 || event.replacementLength() != 0)
        replacement = {std::max<int64_t>(0, Anchor(*text, input) + event.replacementStart()),
                       std::max(0, event.replacementLength())};
    const QString& commit = event.commitString();
    const QString& preedit = event.preeditString();
    if (!commit.isEmpty()) {
        input.InsertText(commit, replacement);
        // The commit has used up the replacement; keeping it would make a preedit in the same
        // event replace text a second time.
        replacement = Range{};
    }
    if (!preedit.isEmpty())
        input.SetMarkedText(preedit, CursorInPreedit(event), replacement);
    else if (commit.isEmpty() && input.HasMarkedText())
        input.CancelMarkedText();
}

QVariant Query(QKRozavTextView& view, const QKTextInput& input, Qt::InputMethodQuery query) {
    const std::shared_ptr<QSRozavText> text = view.rozavText();
    // Answered before the check for a text, so that a view without one says false instead of
    // giving an invalid value.
    if (query == Qt::ImEnabled)
        return text != nullptr;
    if (!text)
        return {};
    using namespace qs::textinterface;
    const QSGenericRange<int> selection = text->GetSelection();
    switch (query) {
    case Qt::ImCursorRectangle: {
        const QSGenericRect<int> caret = text->Geometry().GetCaretRect(range::CARET);
        // At least one pixel wide, since a QRect of width 0 counts as empty.
        return QRect(caret.x, caret.y, std::max(caret.width, 1), caret.height);
    }
    case Qt::ImSurroundingText:
        return SurroundingText(*text, input).text;
    case Qt::ImCursorPosition:
        return SurroundingText(*text, input)
            .Position(text->ResolvePosition(range::CARET), input.MarkedRange());
    case Qt::ImAnchorPosition:
        return SurroundingText(*text, input)
            .Position(text->ResolvePosition(range::ANCHOR), input.MarkedRange());
    case Qt::ImAbsolutePosition:
        return text->ResolvePosition(range::CARET);
    case Qt::ImCurrentSelection:
        return input.HasMarkedText()
                   ? QString()
                   : QString::fromStdU16String(text->GetText16(QSRangeSpec(selection), 0));
    default:
        return {};
    }
}

} // namespace QKInputMethod
