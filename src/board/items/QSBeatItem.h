// The beat card of the Ruru Rired: a title, the goal page and range in its top right corner and
// a body of rich text, drawn with a band of the card's colour inside its border.
#pragma once

#include "board/model/QSItem.h"

#include <memory>
#include <string>

class QSBeatItem : public QSItem {
public:
    static constexpr QSItemType kItemType = 2;

    QSBeatItem();

    // Builds the card's six control specs and lays them out.
    virtual void Initialize();
    virtual std::string GetTitlePlaceholder() const { return "Beat Title"; }

    void UpdateLayout() override;
    const ControlSpecs& GetControlSpecs() override;
    void DrawBorder(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    int GetMaxBorderWidth() const override { return 3; }
    int GetBorderWidth() const override;
    QSColor GetBorderColor() const override;
    bool IsLassoSelectable() const override { return true; }

    // "Goal: " when the page goal shows, else empty.
    static std::string FormatGoalLabel(const std::weak_ptr<QSValueBase>& pageGoal);
    // The pages from the goal to the goal plus its length (at least an eighth), as "3½ - 4½".
    static std::string FormatGoalRange(const std::weak_ptr<QSValueBase>& pageGoal,
                                       const std::weak_ptr<QSValueBase>& goalLength);

    // The display item that the board of `from` shows for a list item; null when there is none.
    static std::shared_ptr<QSItem> FindLinkedItem(const QSItem& from, const QSUUID& id);
};
