// The outline on Qt: the outline's core pane joined with the platform half that drives its grid
// of row cells. Its rows are edited through the cells' own fields, which the pane's card edit
// stands for.
#pragma once

#include "outline/QSOutlinePane.h"
#include "outline/qt/QKOutlinePaneEdit.h"
#include "outline/qt/QKScenePane.h"

class QKOutlinePaneViewController;

class QKOutlinePane : public QKScenePane<QSOutlinePane> {
public:
    // Neither the grid nor the script is owned; both may be null.
    QKOutlinePane(VZCollectionView* collectionView, QSScript* script);
    ~QKOutlinePane() override;

    // Shows another script's scenes.
    void SetScriptOf(QSScript* script);
    QKOutlinePaneViewController* GetOutlineController() const;

    // --- What the core asks of the platform.
    QSGenericRect<int> GetHeadingTextRect(int index) override;
    QSGenericRect<int> GetTitleRect(int index) override;
    QSGenericPoint<int> GetEmptySpacePoint() override;
    int GetFirstVisibleSceneIndex() override;
    QSEdit* GetEditor() override { return &mEdit; }
    QKScenePaneEdit& GetCardEdit() override { return mEdit; }
    // The row at the index shown, selected and its heading (or title) focused.
    void BeginEditSceneHeading(int index, const QSGenericPoint<int>& point) override;
    void BeginEditTitle(int index, const QSGenericRect<int>& rect) override;
    // Every row made again at its new height.
    void OutlineFieldsChanged() override;
    void SetRowHeight(int) override {}
    void AlignCellToTop(int index) override { ScrollIntoView(index); }
    // The outline on paper, the selected rows or all, as the print dialog chooses; a failure
    // is alerted.
    void Print() override;

private:
    QKOutlinePaneEdit mEdit;
};
