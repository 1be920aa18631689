#include "app/QKDesktopStart.h"

#include "app/QSCommandLine.h"
#include "app/QSMessageLine.h"

#include <QApplication>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <iostream>

namespace {
QtMessageHandler gQtHandler = nullptr;

void WriteQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (gQtHandler != nullptr)
            gQtHandler(type, context, message);
        return;
    }
    // Qt would abort; a run that cannot start ends with the status of a failure.
    QSWriteMessageLine(std::cerr, message.toStdString());
    std::_Exit(kQSExitFailure);
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}
} // namespace

bool QKCanReachDisplay(const std::vector<std::string>& arguments) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (IsSet(name))
            return true;
    }
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            return true;
    }
    return false;
}

int QKRunDesktop(int& argc, char** argv) {
    gQtHandler = qInstallMessageHandler(&WriteQtMessage);
    // Wayland matches the program's windows to its desktop entry by this name.
    QGuiApplication::setDesktopFileName("quillstone");
    QApplication application(argc, argv);
    const QSCommandLine files(std::vector<std::string>(argv + 1, argv + argc));
    if (files.GetAction() == QSCommandLine::Action::kUsageError)
        return files.WriteUsageError(std::cerr);
    QSWriteMessageLine(std::cerr, "the program's windows are not built yet");
    return kQSExitFailure;
}
