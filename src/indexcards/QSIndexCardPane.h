// The index cards' pane without its platform half: every scene is a card with its heading over
// its summary (summary cards) or its script text (script cards). It decides which field a click
// edits, how Tab moves over the cards' fields, what its context menu offers, and how the number
// of cards across changes.
#pragma once

#include "outline/QSScenePane.h"
#include "outline/QSScenePaneCommandFactory.h"

class QSIndexCardPaneCommandFactory : public QSScenePaneCommandFactory {
public:
    // Send to Script here; every other command as every scene pane has it.
    QSCommand CreateCommand(int32_t commandId, QSScenePane& pane) override;
};

class QSIndexCardPane : public QSScenePane {
public:
    // The counts of cards across a row a pane offers; any other count is the default.
    static constexpr int kFewestCardsAcross = 1;
    static constexpr int kMostCardsAcross = 11;
    static constexpr int kDefaultCardsAcross = 2;

    // Summary cards; the script may be null.
    explicit QSIndexCardPane(QSScript* script);

    int GetDefaultDisplayMode() override { return kSummaryCards; }
    bool IsTitleVisible() override { return false; }
    bool IsSummaryVisible() override { return GetDisplayMode() == kSummaryCards; }
    bool IsActionVisible() override { return false; }
    QSContextMenuItems GetContextMenuItems() override;
    std::shared_ptr<QSSceneItemImp> GetItem(int index) override;
    [[nodiscard]] std::unique_ptr<QSSceneItemImp> CreateItem(QSGraphics graphics, int index,
                                                             const QSGenericPoint<int>& size,
                                                             bool highlighted) override;
    // The summary under the point (never on script cards), else an editable heading.
    [[nodiscard]] std::shared_ptr<QSScenePaneArea>
    CreateEditingArea(int index, const QSGenericPoint<int>& point) override;
    // The last card's summary on summary cards, its heading on script cards.
    bool IsLastEditingArea() override;
    void EditNextArea(int kind, int index) override;
    void EditPreviousArea(int kind, int index) override;
    // A double-clicked card also asks for its scene in the script pane beside the cards.
    void SceneDoubleClicked() override;

    // --- The platform half.
    virtual QSGenericPoint<int> GetCellSize() = 0;
    virtual void SetColumnCount(int count) = 0;
    virtual int GetCardsAcross() = 0;
    virtual void ConvertSummaryFrame(QSGenericRect<int>& frame) = 0;
    void AdjustSummaryFrame(QSGenericRect<int>& frame) override = 0;

    // The summary's editing area; the platform half edits the card's own summary instead.
    virtual void BeginEditingSummary(int index, const QSGenericPoint<int>& point);
    // Stores the count with the script and gives the grid as many columns; a count outside 1 to
    // 11 is the default 2.
    void SetCardsAcross(int count);
};
