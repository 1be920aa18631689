// The cell of one outline row: under the scene's heading line its first action line, its title
// and its summary, each only while the outline shows it. The heading and the title are edited
// in place once the row is selected: the heading upper-cased as typed, each committed to the
// scene the edit began on as one undo step.
#pragma once

#include "outline/qt/QKSceneCellView.h"
#include "text/formats/QSFontSpec.h"

#include <optional>

class QKOutlineCellView : public QKSceneCellView {
    Q_OBJECT

public:
    static constexpr int kTopMargin = 10;
    static constexpr int kBottomMargin = 10;
    // The undo steps of an edited heading and an edited title.
    static constexpr int32_t kHeadingEditAction = 16;
    static constexpr int32_t kTitleEditAction = 1015;

    QKOutlineCellView(const QString& reuseIdentifier, const QSFontSpec& font,
                      QWidget* parent = nullptr);

    // Fills the fields from the scene and takes the row's height. A field being edited keeps
    // the writer's text.
    void setScene(const QSScene& scene) override;
    void setupFonts(const QSFontSpec& font);
    QLineEdit* titleText() const { return mTitleText; }
    QLabel* actionText() const { return mActionText; }
    QLabel* summaryText() const { return mSummaryText; }
    bool titleVisible() const { return mTitleVisible; }
    void setTitleVisible(bool visible) { mTitleVisible = visible; }
    bool actionVisible() const { return mActionVisible; }
    void setActionVisible(bool visible) { mActionVisible = visible; }
    bool summaryVisible() const { return mSummaryVisible; }
    void setSummaryVisible(bool visible) { mSummaryVisible = visible; }
    // The text of the scene's first Action paragraph, upper-cased when Action is all capitals.
    static std::string actionTextForScene(const QSScene& scene);
    void adjustOptionalFieldPositions();
    QRectF contentBounds() const override;

    // The field edits: the scene is the one the edit began on, wherever later edits moved it.
    void changeSceneHeading();
    void changeTitle();
    // The edited scene is gone: the edit ends without a commit.
    void abandonEdit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The heading line across the row, the shown fields under it.
    void layoutFields();
    void endFieldEdit(QLineEdit& field, const char* endedName);

    QLabel* mActionText;
    QLineEdit* mTitleText;
    QLabel* mSummaryText;
    bool mTitleVisible = true;
    bool mActionVisible = true;
    bool mSummaryVisible = true;
    bool mEnding = false;
};
