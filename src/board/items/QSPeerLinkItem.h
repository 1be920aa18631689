// The link drawn between two beats: a line from the edge of the first card to the edge of the
// last, with an arrowhead at either end when the list item asks for one. Its rectangle is the
// line's bounding box with a margin, computed from the two cards.
#pragma once

#include "board/model/QSItem.h"

#include <memory>
#include <utility>

class QSPeerLinkItem : public QSItem {
public:
    static constexpr QSItemType kItemType = 8;

    // Corner codes of the item's rectangle.
    static constexpr int kTopLeft = 0;
    static constexpr int kTopRight = 1;
    static constexpr int kBottomLeft = 10;
    static constexpr int kBottomRight = 11;

    using LinkPoints = std::pair<QSGenericPoint<int>, QSGenericPoint<int>>;

    QSPeerLinkItem() : QSItem(kItemType) {}

    // Places the link between the centres of its two cards; cards that cannot be found, or whose
    // centres coincide, leave it without geometry and the layout to be tried again.
    void UpdateLayout() override;
    // With a list item the rectangle follows the cards and the argument is ignored.
    void SetRect(const QSGenericRect<int>& rect) override;
    // Near the line between the two centres.
    bool HitTest(const QSGenericPoint<int>& point) const override;

    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    void DrawBorder(QSGraphics&, const QSGenericRect<int>&) override {}
    int GetMaxBorderWidth() const override { return 0; }
    bool IsEnabled() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool HasCardView() const override { return false; }
    void SetBoundaryLocation(int location) override;
    void SetEditState(int) override {}
    QSColor GetDefaultBackgroundColor() const override { return QSColor::kNone; }
    std::string GetBackgroundThemeKey() const override;

    const LinkPoints* GetLinkPoints() const { return mLinkPoints.get(); }
    double GetAngle() const { return mAngle; }
    int GetStartCorner() const { return mStartCorner; }
    int GetEndCorner() const { return mEndCorner; }

private:
    // The two linked cards, first and last of the list item's links; null when either is gone.
    std::pair<std::shared_ptr<QSItem>, std::shared_ptr<QSItem>> FindCards() const;
    // Draws an arrowhead at the point, pointing along the line (direction -1 at the first card,
    // +1 at the last), kept inside the box; answers its centre.
    QSGenericPoint<int> DrawCap(QSGraphics& graphics, const QSGenericPoint<int>& point,
                                int direction, double scale, const QSGenericRect<int>& inner,
                                const QSColor& color);

    std::unique_ptr<LinkPoints> mLinkPoints;
    double mAngle = -1.0;
    double mCos = -1.0;
    double mSin = -1.0;
    double mTan = -1.0;
    int mStartCorner = 0;
    int mEndCorner = 0;
};
