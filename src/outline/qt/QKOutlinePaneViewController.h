// The controller of the outline's grid: one row cell per scene, as wide as the grid, as tall as
// its shown fields; Tab and Backtab move between a row's heading and title and on to the next or
// previous row.
#pragma once

#include "outline/qt/QKScenePaneViewController.h"

class QKOutlineCellView;
class QSOutlinePane;

class QKOutlinePaneViewController : public QKScenePaneViewController {
    Q_OBJECT

public:
    QKOutlinePaneViewController(VZCollectionView* view, QSScript* script, QSOutlinePane* corePane,
                                QKScenePaneBase* platformPane);

    VZCollectionViewCell* cellForIndex(VZCollectionView& view, uint64_t index) override;
    void refreshCell(VZCollectionView& view, VZCollectionViewCell& cell) override;
    // Shows the outline's menu at the point of the window and runs what the writer chose.
    void handleContextMenu(const QPoint& point) override;
    bool updateCommand(QSCommandUIObject& command) override;
    void setCellValues(QKOutlineCellView& cell, uint64_t index);
    void sceneViewEditNextField(int64_t index, const QString& identifier) override;
    void sceneViewEditPreviousField(int64_t index, const QString& identifier) override;

public slots:
    void toggleActionField();
    void toggleTitleField();
    void toggleSummaryField();
    void findNext() {}

protected:
    // The rows take the grid's whole width.
    void adjustCellsForView(VZCollectionView& view) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the row's field the focus, once the row is the only one selected and in view.
    void focusField(int64_t index, bool title);

    QSOutlinePane* mOutlinePane;
};
