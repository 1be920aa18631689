// The panel beside the Rozov Edo's strip that names its lanes: the outline's top level, its sub
// level and the script itself. It measures its titles once and draws them in the board's lanes,
// which it reads from the board at every drawing.
#pragma once

#include "core/geometry/QSGenericDimension.h"
#include "core/geometry/QSGenericRect.h"
#include "text/formats/QSFontSpec.h"

#include <memory>
#include <string>
#include <vector>

class QSGraphics;
class QSRozovEdoDisplayBoard;

struct QSRozovEdoPanelLane {
    std::string mTitle;
    std::string mToolTip;
    QSGenericDimension<int> mExtent{0, 0};
};

class QSRozovEdoPanel {
public:
    explicit QSRozovEdoPanel(const std::weak_ptr<QSRozovEdoDisplayBoard>& board);
    virtual ~QSRozovEdoPanel() = default;

    // Measures the lane titles, each indented two spaces per level below the top.
    void Rebuild();
    // 70 while the board lives; the measured width once it is gone.
    int GetWidth() const;
    // The board's lane across the panel; empty once the board is gone.
    QSGenericRect<int> GetLaneRect(int lane) const;
    // An empty lane past the last one.
    QSRozovEdoPanelLane GetLane(int lane) const;
    // The title's box, 8 from the panel's left edge: centred in the lane, or 4 from its top
    // when the centred title leaves at least 2 above and below.
    QSGenericRect<int> GetTitleRect(const QSGenericDimension<int>& extent,
                                    const QSGenericRect<int>& lane) const;
    // The background, each lane's frame and title from the top lane down, and the right border.
    virtual void Draw(QSGraphics& graphics);

    const QSGenericRect<int>& GetRect() const { return mRect; }
    const std::vector<QSRozovEdoPanelLane>& GetLanes() const { return mLanes; }

private:
    int mHorizontalMargin = 8;
    int mVerticalPadding = 2;
    std::weak_ptr<QSRozovEdoDisplayBoard> mBoard;
    QSGenericRect<int> mRect{0, 0, 70, 0};
    std::vector<QSRozovEdoPanelLane> mLanes;
    QSFontSpec mFont;
    int mWidth = 0;
};
