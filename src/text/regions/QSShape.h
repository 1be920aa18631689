// A list of rectangles with their bounding rectangle: the page and text areas that the
// engine text exchanges with the engine.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"

#include <memory>
#include <vector>

class QSRegion;

class QSShape {
public:
    QSShape() = default;
    virtual ~QSShape() = default;

    // Close-gaps stays as it was.
    void Clear();
    // With close-gaps set, each rectangle reaches down to the top of the next one.
    void AddRect(const QSGenericRect<int>& rect);
    void AddRects(const QSShape& other);
    void UpdateBounds();

    const QSGenericRect<int>& GetBounds() const { return mBounds; }
    const std::vector<QSGenericRect<int>>& GetRects() const { return mRects; }
    bool GetCloseGaps() const { return mCloseGaps; }
    void SetCloseGaps(bool closeGaps) { mCloseGaps = closeGaps; }

    // Clips the rectangles to a new height of the bounds, or stretches the last one
    // down to it.
    void SetHeight(int height);
    // Pushes the rectangles on the outer edges of the bounds outwards.
    void Outset(int dx, int dy);
    void Offset(int dx, int dy);

    bool ContainsPoint(const QSGenericPoint<int>& point) const;
    bool Intersects(const QSGenericRect<int>& rect) const;
    [[nodiscard]] std::unique_ptr<QSRegion> NewRegion() const;

    // Close-gaps is not compared.
    bool operator==(const QSShape& other) const {
        return mRects == other.mRects && mBounds == other.mBounds;
    }

private:
    std::vector<QSGenericRect<int>> mRects;
    QSGenericRect<int> mBounds;
    bool mCloseGaps = true;
};
