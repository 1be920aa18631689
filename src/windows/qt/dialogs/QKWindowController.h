// The base of the dialogs' window controllers: it makes the dialog window on first use, names it
// after its layout, hears the window's activation and close, and shows it modally, as a sheet on
// a document window or modelessly.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QKWindowController : public QObject {
    Q_OBJECT

public:
    // The window is made on the first call of window(), as a dialog named windowNibName and a
    // child of parentWindow (none: a top-level window).
    explicit QKWindowController(QString windowNibName, QWidget* parentWindow = nullptr);
    // Takes the window with the controller, unless its parent window already deleted it.
    ~QKWindowController() override;

    const QString& windowNibName() const { return mWindowNibName; }
    // Makes the window on first use: the subclass lays it out in windowDidLoad.
    QDialog* window();
    bool isWindowLoaded() const { return mWindow != nullptr; }

    // Shows the window, makes it the active window and brings it to the front when it is not;
    // then windowDidBecomeKey runs, also when the window was already active.
    void showWindow();
    // Runs the window application-modally: 1 for OK (accept), 0 for Cancel (reject or close).
    int runModal();
    // Opens the window as a sheet on docWindow and returns at once; the completion receives the
    // window's result when it ends. The controller may be deleted from the completion.
    void beginSheet(QWidget* docWindow, std::function<void(int)> completion);
    // Ends a modal session or sheet with the result.
    void endWindow(int result);

protected:
    // Lays the new window out; nothing in the base.
    virtual void windowDidLoad() {}
    // The window became active, or was shown; nothing in the base.
    virtual void windowDidBecomeKey() {}
    // The window is about to close; nothing in the base.
    virtual void windowWillClose() {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString mWindowNibName;
    QPointer<QWidget> mParentWindow;
    // A child of its parent window, which may delete it first.
    QPointer<QDialog> mWindow;
    // Set while the window runs its modal loop or a sheet's completion runs: the window cannot
    // go at once then.
    bool mWindowBusy = false;
};
