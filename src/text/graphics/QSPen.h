// How lines are stroked: a size, a colour and a style.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/prefs/QSColor.h"

class QSPen {
public:
    static constexpr int kSolid = 0;
    // Every other style strokes solid.
    static constexpr int kDashed = 1;

    QSPen(const QSGenericPoint<int>& size, const QSColor& color, int style)
        : mSize(size), mColor(color), mStyle(style) {}
    QSPen(int width, int height, const QSColor& color, int style)
        : QSPen(QSGenericPoint<int>(width, height), color, style) {}
    QSPen(const QSColor& color, int style) : QSPen(1, 1, color, style) {}

    // The drawing uses the width (x) as the line width; the height is kept but not read.
    const QSGenericPoint<int>& GetSize() const { return mSize; }
    void SetSize(const QSGenericPoint<int>& size) { mSize = size; }
    const QSColor& GetColor() const { return mColor; }
    void SetColor(const QSColor& color) { mColor = color; }
    int GetStyle() const { return mStyle; }
    void SetStyle(int style) { mStyle = style; }

private:
    QSGenericPoint<int> mSize;
    QSColor mColor;
    int mStyle;
};
