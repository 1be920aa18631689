// One cell of the grid view: a child widget placed at its grid position that the grid recycles
// through a reuse queue of its identifier. It draws an optional picture and, when selected, a
// frame; subclasses draw and edit the scene it stands for.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>

class QMouseEvent;

class VZCollectionViewCell : public QWidget {
    Q_OBJECT

public:
    explicit VZCollectionViewCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    // Back to the state of a new cell before the grid hands it out again.
    virtual void prepareForReuse();

    bool isSelected() const { return mSelected; }
    virtual void setSelected(bool selected);
    bool isHovering() const { return mHovering; }
    virtual void setHovering(bool hovering);
    const QImage& image() const { return mImage; }
    void setImage(const QImage& image);

    int64_t index() const { return mIndex; }
    void setIndex(int64_t index) { mIndex = index; }
    const QString& cellIdentifier() const { return mCellIdentifier; }
    QColor selectionColor() const { return mSelectionColor; }
    void setSelectionColor(const QColor& color) { mSelectionColor = color; }
    double selectionThickness() const { return mSelectionThickness; }
    void setSelectionThickness(double thickness) { mSelectionThickness = thickness; }
    bool drawSelection() const { return mDrawSelection; }
    void setDrawSelection(bool draw) { mDrawSelection = draw; }

    // The part of the cell its content and selection frame take; subclasses inset it.
    virtual QRectF contentBounds() const;
    // True when the cell dealt with a right click itself (a field being edited in it).
    virtual bool handledRightMouseDown(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The frame of a selected cell, when the cell draws it.
    void drawSelectionFrame(QPainter& painter);

private:
    QImage mImage;
    QColor mSelectionColor = Qt::black;
    double mSelectionThickness = 4.0;
    bool mSelected = false;
    bool mHovering = false;
    QString mCellIdentifier;
    bool mDrawSelection = true;
    int64_t mIndex = -1;
};
