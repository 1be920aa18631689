// A card that shows one scene of the script, the scene at the item's index: its heading, its
// page goal and page on the top row, and the start of its first action below.
#pragma once

#include "board/model/QSItem.h"

#include <string>

class QSScene;

class QSSceneOutlineItem : public QSItem {
public:
    static constexpr QSItemType kItemType = 7;

    QSSceneOutlineItem() : QSItem(kItemType) {}

    // The texts are placed from the drawing context's origin: callers pass the card's rectangle
    // at (0, 0) of a context moved to the card.
    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    int GetBorderWidth() const override { return 1; }
    QSColor GetBorderColor() const override;
    // The scene's colour; white without a valid scene or a colour.
    QSColor GetBackgroundColor() const override;
    // Never lower than two rows of text with their margins.
    void SetRect(const QSGenericRect<int>& rect) override;

    // The text of the scene's first action paragraph, in capitals when its element shows them;
    // empty when the scene has none.
    static std::string GetFirstActionText(const QSScene& scene);

protected:
    // The scene at the item's index; the invalid scene without a board, script or index.
    QSScene GetShownScene() const;
    // The height of one row of text: 12-point Arial and its spacing.
    static constexpr int kRowHeight = 12 + 10;
};
