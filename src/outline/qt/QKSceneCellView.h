// The cell of one scene in a scene pane's grid: the scene's number, heading and page label on
// one line, the scene's colour, the selection frame and the drop mark. Its fields tell the
// pane's view controller when an edit begins, ends or moves on with Tab, naming the cell's
// index and the controller's identifier.
#pragma once

#include "outline/qt/VZCollectionViewCell.h"
#include "script/scenes/QSScene.h"
#include "windows/qt/display/QKScenePaneEdit.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>
#include <string>

class QSFontSpec;

class QKSceneCellView : public VZCollectionViewCell, public QKSceneCardCell {
    Q_OBJECT

public:
    // Sides of the drop mark.
    static constexpr int kNoSide = 0;
    static constexpr int kBefore = 1;
    static constexpr int kAfter = 2;
    static constexpr int kLeft = 3;
    static constexpr int kRight = 4;
    // The names of the field edits' notifications.
    static constexpr const char* kHeadingEditBegan = "SceneViewHeadingEditBegan";
    static constexpr const char* kHeadingEditEnded = "SceneViewHeadingEditEnded";
    static constexpr const char* kSummaryEditBegan = "SceneViewSummaryEditBegan";
    static constexpr const char* kSummaryEditEnded = "SceneViewSummaryEditEnded";
    static constexpr const char* kTitleEditBegan = "SceneViewTitleEditBegan";
    static constexpr const char* kTitleEditEnded = "SceneViewTitleEditEnded";
    static constexpr const char* kTab = "SceneViewTab";
    static constexpr const char* kBacktab = "SceneViewBacktab";

    // The heading field is the kind of cell's own, or a plain one; the cell takes it.
    explicit QKSceneCellView(const QString& reuseIdentifier, QWidget* parent = nullptr,
                             QLineEdit* heading = nullptr);

    const QSScene& scene() const { return mScene; }
    // Fills the fields; the kinds of cell lay themselves out.
    virtual void setScene(const QSScene& scene) { mScene = scene; }
    int dropIndicatorSide() const { return mDropIndicatorSide; }
    // Draws the mark on the side at once; the same side again does nothing.
    void setDrawDropIndicatorOnSide(int side);
    int displayMode() const { return mDisplayMode; }
    void setDisplayMode(int mode) { mDisplayMode = mode; }
    QLabel* sceneNumber() const { return mSceneNumber; }
    QWidget* cellView() const override { return const_cast<QKSceneCellView*>(this); }
    QLineEdit* sceneHeading() const override { return mSceneHeading; }
    QLabel* pageNumber() const { return mPageNumber; }

    QRectF contentBounds() const override;
    // The number as wide as its text and an "M", the page label right-aligned likewise, the
    // heading between them.
    void adjustPositionsForSceneHeading();
    // The number and page label bold in the spec's family, the heading bold capitals too; the
    // number dark red, the heading and label dark blue.
    void setHeadingLineFont(const QSFontSpec& font);
    // "Doc Modified" about the scene's script text.
    void setDocumentModified();
    void sendMsg(const char* name);

    // --- Field edits, bound to the scene the edit began on: its heading offset and heading,
    // followed wherever the edits of others move it.
    void beginFieldEdit(QWidget& field, const char* name);
    bool isEditing() const { return mEditedOffset.has_value(); }
    // The field being edited, or null.
    QWidget* editedField() const { return mEditedField; }
    // The edited scene's index now, moved by the edits of others; -1 once it is gone.
    int followEditedScene() const;

signals:
    // A field edit's notification, with the cell's index and identifier.
    void sceneViewNotification(const QString& name, qint64 sceneIndex,
                               const QString& cellIdentifier);

protected:
    void drawSceneColor(QPainter& painter, const QRectF& rect);
    // The scene whose heading stood at the offset when an edit began, followed to where edits
    // of others moved it (the offset moves with it); invalid once it cannot be told.
    QSScene findEditedScene(int& offset, const std::string& heading) const;
    void drawDropIndicator(QPainter& painter);
    // The scene the edit began on, while it still is there.
    QSScene editedScene() const;
    // Upper-cases the heading field as it is typed, keeping the caret.
    void uppercaseHeading();
    // A field edit ends when the cell leaves its grid.
    void hideEvent(QHideEvent* event) override;

    // The left edge of the heading line, where the number stands.
    int mBaseX = 0;
    // The edit's scene and field; no offset while nothing is edited.
    mutable std::optional<int> mEditedOffset;
    std::string mEditedHeading;
    QWidget* mEditedField = nullptr;

private:
    QSScene mScene;
    int mDropIndicatorSide = kNoSide;
    int mDisplayMode = 0;
    QLabel* mSceneNumber;
    QLineEdit* mSceneHeading;
    QLabel* mPageNumber;
};
