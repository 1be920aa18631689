// A scene of the script shown on the Ruru Rired: a beat card whose heading and summary come
// from the scene. Its rectangle changes are its own and are not offered to collaborators.
#pragma once

#include "board/items/QSBeatItem.h"

class QSSceneBeatItem : public QSBeatItem {
public:
    static constexpr QSItemType kItemType = 4;

    QSSceneBeatItem();

    // Replaces the beat's specs by the heading, the summary and the colour.
    void Initialize() override;
    // Lays out on every call: the heading's font follows the script's scene headings.
    void UpdateLayout() override;
    // Refreshes the colour, the title, the heading and the summary from the scene at the
    // "SceneIndex", quietly, then fills the card; nothing without a scene.
    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    // The "Color" attribute as it is; white without a list item.
    QSColor GetBackgroundColor() const override;
    bool PublishesChanges() const override { return false; }

private:
    // The widths the heading and the summary texts were last formatted for; -1 before.
    int mContentWidth = -1;
    int mSummaryWidth = -1;
};
