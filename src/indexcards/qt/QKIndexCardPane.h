// The index cards on Qt: the cards' core pane joined with the platform half that drives its grid
// of cards. The cards' fields edit in place; the pane's card edit stands for the field being
// edited.
#pragma once

#include "indexcards/QSIndexCardPane.h"
#include "indexcards/qt/QKIndexCardPaneEdit.h"
#include "outline/qt/QKScenePane.h"

class QKIndexCardPaneViewController;

class QKIndexCardPane : public QKScenePane<QSIndexCardPane> {
public:
    // The inset of the heading's frame, and of the summary's.
    static constexpr int kHeadingInsetX = 5;
    static constexpr int kHeadingInsetY = 4;
    static constexpr int kSummaryInset = 5;

    // Neither the grid nor the script is owned; both may be null.
    QKIndexCardPane(VZCollectionView* collectionView, QSScript* script);
    ~QKIndexCardPane() override;

    QKIndexCardPaneViewController* GetCardController() const;

    // --- What the core asks of the platform.
    QSGenericRect<int> GetHeadingTextRect(int index) override;
    // Below the last card when there is room under it, else right of it; an error when the
    // shown rows are full.
    QSGenericPoint<int> GetEmptySpacePoint() override;
    QSEdit* GetEditor() override { return &mEdit; }
    QKScenePaneEdit& GetCardEdit() override { return mEdit; }
    // The card at the index shown, selected and its heading (or summary) focused.
    void BeginEditSceneHeading(int index, const QSGenericPoint<int>& point) override;
    void BeginEditingSummary(int index, const QSGenericPoint<int>& point) override;
    void AdjustHeadingRect(QSGenericRect<int>& rect) override;
    // Commits the field being edited.
    void CommitEditing() override;
    // The print cards dialog over the selected cards.
    void Print() override;

    QSGenericPoint<int> GetCellSize() override;
    void SetColumnCount(int count) override { SetColumnCountOf(count); }
    int GetCardsAcross() override;
    void ConvertSummaryFrame(QSGenericRect<int>&) override {}
    void AdjustSummaryFrame(QSGenericRect<int>& frame) override;

private:
    QKIndexCardPaneEdit mEdit;
};
