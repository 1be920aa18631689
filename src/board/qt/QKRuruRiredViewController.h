// The controller of the Ruru Rired pane of a script window: it owns the pane's panel (the board
// view in its scroll view), holds the script's Ruru Rired weakly, turns the menus' actions into
// board commands, validates the menu items through the board and fills the status bar's zoom
// controls while the pane is in front. Main thread only.
#pragma once

#include "core/prefs/QSColor.h"
#include "views/qt/controller/QKView.h"
#include "views/qt/widgets/QKCommandValidator.h"
#include "views/qt/widgets/QKStatusBarDelegate.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QKBoardScrollView;
class QKControlledView;
class QKRuruRiredView;
class QSDisplayBoard;
class QSScript;

class QKRuruRiredViewController : public QObject,
                                  public QKViewController,
                                  public QKCommandValidator,
                                  public QKUserInterfaceValidations,
                                  public QKStatusBarDelegate {
    Q_OBJECT

public:
    // The script's first Ruru Rired; the script is not owned and outlives the pane.
    explicit QKRuruRiredViewController(QSScript& script);
    ~QKRuruRiredViewController() override;

    // The panel; its window may take ownership of it.
    QWidget* view() const override;
    QKRuruRiredView* ruruRiredView() const { return mRuruRiredView.data(); }
    // Null once the board is gone.
    std::shared_ptr<QSDisplayBoard> board() const { return mBoard.lock(); }
    QSScript& script() const { return mScript; }

    // The board's answer for the item's tag; a connector colour's item through the connector
    // colour command. Throws std::runtime_error without a board.
    bool updateCommand(QSCommandUIObject& command) override;
    // Through updateCommand, unless the application bars the item's command; disabled without a
    // board.
    bool validateUserInterfaceItem(QAction& item) override;

    void updateScenePlacard(QAbstractButton& placard) override;
    void updatePagePlacard(QAbstractButton& placard) override;
    // The nine zoom steps, and one more item for a level that is none of them.
    void updateZoomPlacard(QComboBox& popup) override;
    // From 5 to 300, at the board's level.
    void updateZoomSlider(QSlider& slider) override;
    void updateNightModeButton(QAbstractButton& button) override;
    void updateStatusText(QLabel& text) override;

    // Colours the selection's connectors.
    void setTextColor(const QSColor& color);

public slots:
    // Each of these needs the board and throws std::runtime_error once it is gone.
    void toggleGridSnapping();
    // The sender's tag: a connect or disconnect number.
    void connectorHandler(QObject* sender);
    void alignToGrid();
    void cascadeItems();
    void AlignItemsAsColumn();
    void AlignItemsAsRow();
    void insertNewBeat();
    void insertImage();
    void sendToScript(QObject* sender);

    // These forward the sender's tag to the board, and do nothing once it is gone.
    void cut(QObject* sender);
    void copy(QObject* sender);
    void deleteSelection(QObject* sender);
    void find(QObject* sender);
    void paste(QObject* sender);
    void selectAll(QObject* sender);
    void zoomIn();
    void zoomOut();
    // The slider's value, or the zoom step of a menu item's tag.
    void changeZoomLevel(QObject* sender);

    // A colour menu item: the colour its title names, black for "None".
    void setColor(QObject* sender);
    // The colour picker, from black, for the selection's connectors.
    void setCustomColor();

    // The window's items that mean nothing while the Ruru Rired is in front; they answer here so
    // that they reach no pane behind it.
    void saveAsPDF() {}
    void performSetFont() {}
    void omitScene() {}
    void revisionsDialogue() {}
    void revisionMode() {}
    void markRevised() {}
    void clearRevision() {}
    void lockPages() {}
    void unlockAPages() {}
    void unlockAllPages() {}
    void relockPages() {}
    void addLockedPage() {}
    void unlockPage() {}

protected:
    // The board view's taking the focus asks the window to show this pane's placards.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks the window's controller to fill the status bar from this controller.
    void UpdatePlacards();
    // The live board, or std::runtime_error with the text.
    std::shared_ptr<QSDisplayBoard> RequireBoard(const char* failure) const;
    // The board view takes the keyboard focus.
    void MakeFirstResponder();
    // The board's command of the tag, when there is a board.
    void ForwardTag(QObject* sender);
    void ReportNewBeat() const;

    QSScript& mScript;
    std::weak_ptr<QSDisplayBoard> mBoard;
    QPointer<QKControlledView> mPanel;
    QPointer<QKBoardScrollView> mScrollView;
    QPointer<QKRuruRiredView> mRuruRiredView;
    // The view whose events the controller watches; never followed.
    const QObject* mFilteredView = nullptr;
};
