// The controller between a scene pane and its grid: the grid's data source and delegate and
// the controller behind it in the responder chain. It gives the selected scenes to drags as a
// scene scrap and their text, hands dropped scenes to the pane, shows the drop mark through the
// cells, follows the cells' field edits in the pane's editing state and runs the menus' commands
// while the grid has the focus. The kinds of pane make and fill the cells.
#pragma once

#include "outline/qt/VZCollectionView.h"
#include "outline/qt/VZCollectionViewProtocols.h"
#include "views/qt/widgets/QKCommandValidator.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

class QKSceneCellView;
class QKScenePaneBase;
class QSScenePane;
class QSScript;

class QKScenePaneViewController : public QObject,
                                  public VZCollectionViewDataSource,
                                  public VZCollectionViewDelegate,
                                  public QKCommandValidator,
                                  public QKUserInterfaceValidations {
    Q_OBJECT

public:
    // Neither the grid nor the panes are owned; the grid takes this controller as its data
    // source, delegate and view controller.
    QKScenePaneViewController(VZCollectionView* view, QSScript* script, QSScenePane* corePane,
                              QKScenePaneBase* platformPane);
    ~QKScenePaneViewController() override;

    VZCollectionView* collectionView() const { return mCollectionView.data(); }
    QSScenePane* corePane() const { return mCorePane; }
    QSScript* script() const { return mScript; }
    // The reuse identifier of this controller's cells, unique to it.
    const QString& cellIdentifier() const { return mCellIdentifier; }

    // --- The pane's questions.
    int cardsAcross() const;
    void setCardsAcross(int count);
    int rowCount() const;
    void selectSceneRange(int first, int last);
    void unselectAllScenes();
    int currentSelectedScene() const;
    std::vector<int> selectedSceneList() const;
    void addSceneToSelection(int index);
    void removeSceneFromSelection(int index);
    void selectScene(int index);
    void extendSelectionWithIndex(int index);
    bool isCellSelectedAtIndex(int index) const;
    int dropCell() const;
    void setDropCellIndex(uint64_t index);
    double scrollValue() const;
    int firstVisibleSceneIndex() const;
    // Every cell made again, or refreshed in place.
    void rebuildCells();
    void refreshCells();
    // Ends any field edit: the grid takes the focus back.
    void endEditing();

    // --- Drops.
    // The cell a drop at the point lands before: the next one past a cell's middle.
    uint64_t dropCellIndexAtPoint(const QPoint& point) const;
    void updateDropCellForDragAt(const QPoint& point);
    void clearDropCellIndicator();
    uint64_t dropIndicatorCellIndex() const { return mDropIndicatorCellIndex; }

    // --- The grid's data source.
    uint64_t numberOfCellsInCollectionView(VZCollectionView& view) override;
    QStringList pasteboardTypesInCollectionView(VZCollectionView& view) override;
    [[nodiscard]] std::unique_ptr<QMimeData> startDrag(VZCollectionView& view) override;
    void receiveDrag(VZCollectionView& view, const QMimeData& data, const QString& type) override;

    // --- The grid's delegate.
    void selectionChanged(VZCollectionView& view) override;
    void didSelectCellAtIndex(VZCollectionView& view, uint64_t index) override;
    void didDeselectCellAtIndex(VZCollectionView& view, uint64_t index) override;
    void didDoubleClickCellAtIndex(VZCollectionView& view, uint64_t index,
                                   uint32_t modifiers) override;
    // Delete and forward delete without modifiers clear the selected scenes.
    VZKeyResult keyEventForCellAtIndex(VZCollectionView& view, QKeyEvent& event,
                                       uint64_t index) override;
    void draggingUpdatedAt(VZCollectionView& view, const QPoint& point) override;
    void draggingEndedAt(VZCollectionView& view, const QPoint& point) override;
    void draggingExitedAt(VZCollectionView& view, const QPoint& point) override;

    // --- Validation.
    bool updateCommand(QSCommandUIObject& command) override;
    bool validateUserInterfaceItem(QAction& item) override;

    // --- The cells' field edits.
    // True for the cells of this controller, and for every other notification.
    bool shouldRespondToSceneViewNotification(const QString& name,
                                              const QString& identifier) const;
    virtual void sceneViewEditBegan(const QString& name, int64_t index, const QString& identifier);
    virtual void sceneViewEditEnded(const QString& name, int64_t index, const QString& identifier);
    // Tab and Backtab in a cell's field.
    virtual void sceneViewEditNextField(int64_t, const QString&) {}
    virtual void sceneViewEditPreviousField(int64_t, const QString&) {}

public slots:
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();
    void insertNewScene();
    void insertNonSpeakingCharacter();
    void printDocument();

protected:
    // Listens to the cell's field edits.
    void connectCell(QKSceneCellView& cell);
    QKScenePaneBase* platformPane() const { return mPlatformPane; }
    // The grid follows the width of its scroll area; the kinds of pane size their cells to it.
    virtual void adjustCellsForView(VZCollectionView&) {}

private:
    void runCommand(int32_t commandId);

    QPointer<VZCollectionView> mCollectionView;
    QSScript* mScript;
    QSScenePane* mCorePane;
    QKScenePaneBase* mPlatformPane;
    QString mCellIdentifier;
    uint64_t mDropCellIndex;
    uint64_t mDropIndicatorCellIndex;
};
