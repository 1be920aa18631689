// The controller of the index cards' grid: one card per scene, as many across as the writer
// chose and 5 wide to 3 high; Tab and Backtab move from a card's heading to its summary and on
// to the next or previous card. It runs the cards' menu items: cards across, the font's family
// and size, Send to Script.
#pragma once

#include "outline/qt/QKScenePaneViewController.h"

class QKIndexCardCellView;
class QSIndexCardPane;

class QKIndexCardPaneViewController : public QKScenePaneViewController {
    Q_OBJECT

public:
    QKIndexCardPaneViewController(VZCollectionView* view, QSScript* script,
                                  QSIndexCardPane* corePane, QKScenePaneBase* platformPane);

    VZCollectionViewCell* cellForIndex(VZCollectionView& view, uint64_t index) override;
    void refreshCell(VZCollectionView& view, VZCollectionViewCell& cell) override;
    void setCellValues(QKIndexCardCellView& cell, uint64_t index);
    // Shows the cards' menu at the point of the window, the card's fields read-only meanwhile,
    // and runs what the writer chose.
    void handleContextMenu(const QPoint& point) override;
    bool updateCommand(QSCommandUIObject& command) override;
    void sceneViewEditNextField(int64_t index, const QString& identifier) override;
    void sceneViewEditPreviousField(int64_t index, const QString& identifier) override;
    // The card being edited, or null.
    QKIndexCardCellView* editedCard() const;

public slots:
    // The sender's title is the count, the family or the size.
    void changeCardsAcross(QObject* sender);
    void performSetFont(QObject* sender);
    void setSize(QObject* sender);
    void sendToScript();
    void findNext() {}

protected:
    void adjustCellsForView(VZCollectionView& view) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changeFont(const QString& family, int size);
    // Makes the card at the index the only one selected and in view; null when there is none.
    QKIndexCardCellView* showCard(int64_t index);

    QSIndexCardPane* mCardPane;
};
