// The selection of one engine text, as the text's Selection(): setting it, growing it from one
// end, and the caret shown where it is empty; the linked text's selection follows.
#pragma once

class QSRangeSpec;
class QSRozavText;

class QSRozavTextSelection {
public:
    explicit QSRozavTextSelection(QSRozavText& text) : mText(text) {}
    QSRozavTextSelection(const QSRozavTextSelection&) = delete;
    QSRozavTextSelection& operator=(const QSRozavTextSelection&) = delete;

    // Sets the selection, extending it from one end when it grew there, and posts "Selection
    // Changed" unless the range is the selection already.
    void SetSelection(const QSRangeSpec& range, bool redraw);

private:
    // The text answers its selection interfaces, which derived texts may refine, through these.
    friend class QSRozavText;

    void SetSelectionRange(const QSRangeSpec& range, bool redraw);
    void ExtendSelection(int amount, int modifiers, bool redraw);

    QSRozavText& mText;
};
