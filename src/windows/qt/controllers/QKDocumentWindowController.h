// The base of every document window's controller: it owns the window and the placards of its
// status bar (page button, zoom pop-up and slider, night-mode and sprint-timer switches), follows
// the theme and announces the window's activation to the core. It answers after the window in the
// responder chain, so the window's menu items reach its actions.
#pragma once

#include "views/qt/controller/QKPlacardOwner.h"
#include "views/qt/widgets/QKThemeObserver.h"

#include <QFont>
#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class QAbstractButton;
class QComboBox;
class QKDocumentToolbar;
class QKQuillstoneDocumentWindow;
class QPushButton;
class QSCommandUIObject;
class QSlider;
class QSSubject;
class QSTextDisplay;
class QStatusBar;
class QToolButton;

class QKDocumentWindowController : public QObject,
                                   public QKThemeObserverHandler,
                                   public QKPlacardOwner {
    Q_OBJECT

public:
    // Takes the window and lays out its status bar.
    explicit QKDocumentWindowController(std::unique_ptr<QKQuillstoneDocumentWindow> window);
    ~QKDocumentWindowController() override;

    QKQuillstoneDocumentWindow& window() const { return *mWindow; }

    // Set once the window starts closing, never reset.
    bool isClosing() const { return mClosing; }
    bool isFullScreen() const { return mPresentingFullScreen; }

    // The window's wrapper as the core sees it, the subject of its activation; null here.
    virtual QSSubject* macDocumentWindow() const;

    // At the left edge of the screen's usable area, 800 wide and as high as that area; a window
    // without a screen keeps its frame.
    void setToDefaultFrame();
    static QFont placardFont();

    // The night-mode look: a dark palette on the window, else the application's own.
    void refreshTheme() override;
    // The pane controller that became active fills the placards; with one that has no status
    // bar content (or none) they are hidden.
    void updatePlacards(QObject* paneController) override;

    QPushButton& pageButton() const { return *mPageButton; }
    QComboBox& zoomPopup() const { return *mZoomPopup; }
    QSlider& zoomSlider() const { return *mZoomSlider; }
    QToolButton& nightModeButton() const { return *mNightModeButton; }
    QToolButton& sprintTimerButton() const { return *mSprintTimerButton; }

    // The sprint-timer button is on while a sprint counts down and shows the time left of an
    // active one; it is enabled while there is an active document.
    void updateSprintTimerStatusBarButton();
    // The sprint-timer button's action: opens the sprint window.
    void showSprintTimer();

    // The window's toolbar, at its top; the window controllers fill it.
    QKDocumentToolbar& toolbar() const { return *mToolbar; }

    // The text display of the document's window; null without one.
    QSTextDisplay* textDisplay() const;
    // Selects the paragraph of the script's bookmark of that name, whatever its letter case,
    // and scrolls to it; nothing when there is none.
    void goToBookmarkNamed(const std::string& name);

public slots:
    // The night-mode button's and the Night Mode item's action.
    void toggleNightMode();
    // Shows or hides the toolbar and reports "ShowHide Toolbar".
    virtual void toggleToolbarShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void windowDidBecomeKey();
    virtual void windowDidResignKey() {}
    virtual void windowWillClose();
    // The window left full screen, by the writer's hand or the program's.
    virtual void windowDidExitFullScreen() {}

    QStatusBar& statusBar() const;
    bool isKeyWindow() const;
    // Night mode (50508) is enabled and checked while on: true for it, false for any other
    // command, which is left as it is.
    static bool updateNightModeCommand(QSCommandUIObject& command);
    // Show or hide toolbar (90008) is enabled and titled by what it would do: true for it.
    bool updateToolbarCommand(QSCommandUIObject& command) const;

private:
    class SprintObserver;

    void windowDidChangeState();

    std::unique_ptr<QKQuillstoneDocumentWindow> mWindow;
    bool mClosing = false;
    bool mPresentingFullScreen = false;
    QPushButton* mPageButton;
    QComboBox* mZoomPopup;
    QSlider* mZoomSlider;
    QToolButton* mNightModeButton;
    QToolButton* mSprintTimerButton;
    QKDocumentToolbar* mToolbar;
    // The pane controller that filled the placards last, which their signals reach.
    QPointer<QObject> mPlacardTarget;
    std::unique_ptr<QKThemeObserver> mThemeObserver;
    std::unique_ptr<SprintObserver> mSprintObserver;
};
