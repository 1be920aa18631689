// A scene on the Rozov Edo's strip: a block of the scene's colour with its heading centred in it
// and a band that marks positions inside the scene. The board places it, sets its index and its
// markers; the writer neither drags nor resizes it.
#pragma once

#include "board/items/QSSceneOutlineItem.h"

#include <string>
#include <vector>

class QSRozovEdoSceneItem : public QSSceneOutlineItem {
public:
    static constexpr QSItemType kItemType = 4;

    QSRozovEdoSceneItem() { SetItemType(kItemType); }

    // Marker positions across the board, in increasing order; replaced whole.
    void SetMarkers(std::vector<double>&& markers) { mMarkers = std::move(markers); }
    const std::vector<double>& GetMarkers() const { return mMarkers; }
    void SetMarkerWidth(double width) { mMarkerWidth = width; }

    // The block at the item's own size, the marker band, the heading and the right edge.
    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    void DrawBorder(QSGraphics&, const QSGenericRect<int>&) override {}
    int GetBorderWidth() const override { return 0; }
    bool PublishesChanges() const override { return false; }
    bool IsResizable() const override { return false; }
    bool IsDraggable() const override { return false; }
    // Any height: the strip's rows are lower than a scene card.
    void SetRect(const QSGenericRect<int>& rect) override { QSItem::SetRect(rect); }
    std::optional<QSGenericDimension<int>> GetPreferredSize() const override;
    bool HasCardView() const override { return false; }

    // The first action paragraph of the text before the script's first scene; empty when a
    // scene heading or the first scene comes first.
    std::string GetOpeningActionText() const;

private:
    // The band over the markers that lie inside [left, right], as (start, end); empty when none.
    std::pair<int, int> GetMarkerBand(int left, int right) const;

    std::vector<double> mMarkers;
    double mMarkerWidth = 0;
};
