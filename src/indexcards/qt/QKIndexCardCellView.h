// The index card of one scene: its number, heading and page label on the top line over a red
// rule, and under it the scene's summary (summary cards, edited in place) or its script text
// (script cards, read only), on the scene's colour. The heading and the summary take the focus
// only on a selected card; each commits to the scene the edit began on as one undo step.
#pragma once

#include "outline/qt/QKSceneCellView.h"
#include "text/formats/QSFontSpec.h"

#include <QPlainTextEdit>

#include <optional>
#include <string>

class QKIndexCardCellView;

// The summary of a card. Its wheel scrolls it only while it has the focus, else the grid; on
// script cards its clicks select cards; its menu is Cut, Copy and Paste.
class QKIndexSummaryTextView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit QKIndexSummaryTextView(QKIndexCardCellView& cell);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Script cards and Ctrl-clicks go to the grid.
    bool passesClicks(const QMouseEvent& event) const;

    QKIndexCardCellView& mCell;
};

class QKIndexCardCellView : public QKSceneCellView {
    Q_OBJECT

public:
    static constexpr int kHeadingEditAction = 16;
    static constexpr int kSummaryEditAction = 1016;
    // Below this height the summary is left out.
    static constexpr int kLeastSummaryHeight = 10;

    QKIndexCardCellView(const QString& reuseIdentifier, const QSFontSpec& font,
                        QWidget* parent = nullptr);

    void setupSceneHeading(const QSFontSpec& font);
    void setupSummary(const QSFontSpec& font);
    // Fills the card from the scene in its display mode; a field being edited keeps the
    // writer's text.
    void setScene(const QSScene& scene) override;
    QKIndexSummaryTextView* summaryView() const { return mSummaryView; }
    // The scene's paragraphs but its heading, each followed by an empty line, upper-cased where
    // their element is all capitals.
    static std::string scriptText(const QSScene& scene);

    bool handledRightMouseDown(QMouseEvent* event) override;

    // --- Field edits, bound to the scene the edit began on.
    void commitHeading();
    void commitSummary();
    // Ends the summary edit, committing it, and tells the controller.
    void endSummaryEdit();
    // The edited scene is gone: the edit ends without a commit, and the next refill shows the
    // card's scene again.
    void abandonEdit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutFields();
    void endHeadingEdit();
    // The y of the red rule under the top line.
    int ruleY() const;

    QKIndexSummaryTextView* mSummaryView;
    bool mEnding = false;
};
