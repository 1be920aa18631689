// The controller of a script document's window: the splitter of the script's panes fills the
// window; besides the placards of every document window, it keeps the scene placard and the
// status text, whose caption follows the modifier keys held while the window is key, and the
// window-level commands.
#pragma once

#include "views/qt/widgets/QKCommandValidator.h"
#include "windows/qt/controllers/QKRozavWindowController.h"

#include <QString>

#include <memory>

class QKFocusModeButton;
class QKRozovEdoStrip;
class QKSPSplitView;
class QKSplitView;
class QLabel;
class QPushButton;
class QSSPDocument;
class QSSplitView;
class QSplitter;
class QTimer;

class QKScriptWindowController : public QKRozavWindowController,
                                 public QKCommandValidator,
                                 public QKUserInterfaceValidations {
    Q_OBJECT

public:
    // How often the status caption is brought up to date while the window is key, in ms.
    static constexpr int kStatusCaptionInterval = 125;

    // The document is not owned: it owns this controller.
    explicit QKScriptWindowController(QSSPDocument& document);
    ~QKScriptWindowController() override;

    // Null once the document is gone.
    std::shared_ptr<QSSPDocument> qsSPDocument() const;

    // The widget of the panes, which the script window's wrapper drives through its split view.
    QKSPSplitView& splitView() const { return *mSplitView; }
    QPushButton& sceneButton() const { return *mSceneButton; }
    QLabel& statusBarText() const { return *mStatusText; }
    // Checked while the window is in distraction-free mode.
    QKFocusModeButton& distractionFreeButton() const { return *mDistractionFreeButton; }
    // The caption timer; it runs until the window closes.
    const QTimer& updateTimer() const { return *mUpdateTimer; }

    // Brings the status text up to date: the caption of the keys held, or the status hint
    // when that is empty; an unchanged text is not set again.
    void updateShortcutTitle();
    // A diagnostic caption while one of its key combinations is held, else the caption of the
    // modifier keys held: a single space and the document's caption for them.
    QString buildStatusAreaCaption() const;
    // A single space unless Command, Option and Shift (the selection's start), Command, Option
    // and Control (the scroll position) or Shift, Option and Control (the mouse position) are
    // held.
    QString buildDebugCaption() const;

    // Without a pane controller: nothing unless the window is key, then the active pane's.
    void updatePlacards(QObject* paneController) override;

    // Night mode (50508) is enabled and checked while on, distraction-free mode (90007) while
    // any window is in it; the toolbar's (90008) and the rozov edo's (1441) items are titled by
    // what they would do; the target script length (2900) is on while the boards can ask for
    // it; then the split view's commands: the panel types, split and swap.
    bool updateCommand(QSCommandUIObject& command) override;
    // Through the commands, the application's gate first, then updateCommand.
    bool validateUserInterfaceItem(QAction& item) override;

    // --- Distraction-free mode
    // What the window's display modes are registered for: its document's script text.
    const void* displayModeOwner() const { return mDisplayModeOwner; }
    // The split view model of the window's panes, or null.
    QKSplitView* splitViewModel() const;
    bool isInDistractionFreeMode() const;

    // --- The rozov edo strip above the panes.
    // Null when the script has no strip.
    QKRozovEdoStrip* rozovEdo() const { return mRozovEdo; }
    QSplitter& rozovEdoSplitView() const { return *mRozovEdoSplitView; }
    // The strip's height while it is shown.
    int shownRozovEdoHeight() const { return mShownRozovEdoHeight; }
    // Into the splitter at its height while the application shows the strip, out of it
    // (keeping its height) while it does not. The splitter holds the panes from the window's
    // first showing on.
    void showingHidingRozovEdoView();
    // The story-map zoom items (13130 to 13135): enabled while the strip is shown, checked at
    // the board's level; false for any other command.
    bool updateRozovEdoZoomCommand(QSCommandUIObject& command) const;

protected:
    // The strip takes its height once the splitter has one to share.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // The sender's tag is one of the story-map zoom items.
    void changeZoomRozovEdoLevel(QObject* sender);

public slots:
    // Ends the window's distraction-free mode, or starts it and reports "FocusModeOn".
    void toggleDistractionFreeMode();
    // Reports "MenuTargetSL", then asks the writer for the script's target length.
    void targetScriptLength();
    // Also tells the window's display modes that the writer chose the toolbar's state.
    void toggleToolbarShown() override;
    // Shows or hides the rozov edo of the script windows.
    void toggleRozovEdo();

protected:
    // A window left full screen by hand stays out of it when its mode ends; the mode hides a
    // visible toolbar and shows it again at its end.
    void windowDidExitFullScreen() override;

public slots:
    // The toolbar's split item: the usage event of its command first, then the command.
    void processSplitViewCommand(QObject* sender);
    // The sender is a menu item or control whose tag names a command of the split view: a panel
    // type and mode for the active pane, splitting, unsplitting or swapping the panes.
    void performSplitViewCommand(QObject* sender);
    // The view items (page, speed, normal) reach the window only when no script pane has
    // answered them: they then show the script in that view in the active pane.
    void processViewSegmentedControl(QObject* sender);

private slots:
    void timerFired();

private:
    class Observer;

    void windowWillClose() override;
    // The controller of the split view's active pane, or null.
    QObject* activePaneController() const;
    // Null until the window's wrapper is made.
    QSSplitView* panes() const;

    class RozovEdoObserver;

    QKSPSplitView* mSplitView;
    QSplitter* mRozovEdoSplitView;
    // Owned by the splitter while shown, by the controller while hidden.
    QKRozovEdoStrip* mRozovEdo = nullptr;
    int mShownRozovEdoHeight = 0;
    // Set until the splitter is high enough to give the strip its height.
    bool mRozovEdoHeightPending = false;
    void applyRozovEdoHeight();
    // The strip's splitter in the panes' place, once the window is shown and has a strip.
    void installRozovEdoSplitView();
    std::unique_ptr<RozovEdoObserver> mRozovEdoObserver;
    QPushButton* mSceneButton;
    QLabel* mStatusText;
    QKFocusModeButton* mDistractionFreeButton;
    QTimer* mUpdateTimer;
    std::unique_ptr<Observer> mObserver;
    const void* mDisplayModeOwner;
};
