// What screen readers see of a text view: one editable text area labelled "Script Area", whose
// text, caret, selection, lines, words and character rectangles are read from the view's engine
// text whenever a client asks. Nothing is kept between requests.
#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <utility>

class QKRozavTextView;
class QSRozavText;

class QKRozavTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit QKRozavTextAccessible(QKRozavTextView* view);

    // Name "Script Area", description "Quillstone text view.", value the whole text.
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The selection is one range, counted only while it holds characters.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    // The insertion point, which is the start of a selection.
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QString text(int startOffset, int endOffset) const override;
    // Characters, words with the spaces between them, sentences, paragraphs and the laid-out
    // lines, each kind covering the text; the offset -2 is the caret's. A line is followed by
    // the extra text its view speaks after it (a character cue's CONT'D), which the offsets do
    // not count.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;
    int characterCount() const override;

    // In screen coordinates; the null rectangle while the view is not shown.
    QRect characterRect(int offset) const override;
    // -1 for a point outside the view.
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    // The text carries no attributes for its readers.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QKRozavTextView* view() const;
    // The view's text while it has one bound.
    QSRozavText* engineText() const;
    // The range of the kind around the offset, which lies inside the text.
    std::pair<int, int> boundaryRange(QSRozavText& text, int offset,
                                      QAccessible::TextBoundaryType boundary) const;
    // The text of the range, with a line's extra spoken text.
    QString rangeText(QSRozavText& text, std::pair<int, int> range,
                      QAccessible::TextBoundaryType boundary) const;
    void selectRange(int start, int end);
};

// The text between the offsets, clamped into the text, as readers get it: paragraph breaks read
// as new lines and each unit of an embedded object as the object replacement character, so that
// every offset stays the engine's.
QString QKAccessibleText(QSRozavText& text, int start, int end);
// The insertion point: the selection's start.
int QKAccessibleCaret(QSRozavText& text);

// Makes text views answer screen readers through QKRozavTextAccessible; once at start-up.
void QKInstallRozavTextAccessibility();
