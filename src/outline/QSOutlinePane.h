// The outline's pane without its platform half: one row per scene with its number, heading and
// page label, and the title, first action line and summary, each of which the writer may hide.
// It decides which field a click edits, how Tab moves between a row's heading and title, and
// what its context menu offers.
#pragma once

#include "outline/QSScenePane.h"
#include "outline/QSScenePaneCommandFactory.h"

#include <string>

class QSOutlinePaneCommandFactory : public QSScenePaneCommandFactory {
public:
    // The three field toggles here; every other command as every scene pane has it.
    QSCommand CreateCommand(int32_t commandId, QSScenePane& pane) override;
};

class QSOutlinePane : public QSScenePane {
public:
    // The optional fields, as the toggles name them.
    static constexpr int kTitleToggle = 1;
    static constexpr int kSummaryToggle = 2;
    static constexpr int kActionToggle = 3;

    // The fields the script's outline settings show; all of them without a script.
    explicit QSOutlinePane(QSScript* script);

    int GetDefaultDisplayMode() override { return kSceneView; }
    void RefreshCells() override {}
    bool IsTitleVisible() override { return mShowTitle; }
    bool IsSummaryVisible() override { return mShowSummary; }
    bool IsActionVisible() override { return mShowAction; }
    QSContextMenuItems GetContextMenuItems() override;
    std::shared_ptr<QSSceneItemImp> GetItem(int index) override;
    [[nodiscard]] std::unique_ptr<QSSceneItemImp> CreateItem(QSGraphics graphics, int index,
                                                             const QSGenericPoint<int>& size,
                                                             bool highlighted) override;
    // The heading of a scene that is not omitted, else the title, under the point.
    [[nodiscard]] std::shared_ptr<QSScenePaneArea>
    CreateEditingArea(int index, const QSGenericPoint<int>& point) override;
    bool IsLastEditingArea() override;
    void EditNextArea(int kind, int index) override;
    void EditPreviousArea(int kind, int index) override;

    virtual void BeginEditTitle(int index, const QSGenericRect<int>& rect);
    // Lays the rows out again at their new height.
    virtual void OutlineFieldsChanged();
    virtual void SetRowHeight(int height) = 0;

    void SetTitleVisible(bool visible);
    void SetSummaryVisible(bool visible);
    void SetActionVisible(bool visible);
    int GetRowHeight();
    [[nodiscard]] std::unique_ptr<QSSceneItemImp> CreateRow(int index);
    // The toggle's menu text: a show text while the field is hidden, a hide text while shown.
    std::string GetFieldToggleTitle(int field);

private:
    // A row of the scene as the pane shows it now.
    [[nodiscard]] std::unique_ptr<QSSceneItemImp> MakeRow(int index, QSGraphics graphics,
                                                          int width, bool highlighted);

    bool mShowTitle = true;
    bool mShowSummary = true;
    bool mShowAction = true;
};
