// The controller of the window that shows an omitted scene on its own: no command is available
// while it is the key window, so it validates every menu and toolbar item as disabled. The
// document commands that would reach the script behind it stop at its stubs.
#pragma once

#include "views/qt/widgets/QKCommandValidator.h"
#include "windows/qt/controllers/QKOmittedSceneWindowStubs.h"

#include <QObject>

class QKOmittedSceneWindowController : public QObject,
                                       public QKCommandValidator,
                                       public QKUserInterfaceValidations {
    Q_OBJECT

public:
    using QObject::QObject;

    QKOmittedSceneWindowStubs& stubs() { return mStubs; }

    // Through the command system, which asks updateCommand back.
    bool validateUserInterfaceItem(QAction& item) override;
    // Disables the command, whatever it is.
    bool updateCommand(QSCommandUIObject& command) override;

private:
    QKOmittedSceneWindowStubs mStubs{this};
};
