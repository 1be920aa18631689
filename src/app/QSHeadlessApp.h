// The application object of a run without windows: the command-line conversion.
#pragma once

#include "app/shell/QSQuillstoneApp.h"

// Installed in QSAbstractSingleton<QSApp> once the platform services are. It starts no services
// (no auto-save, no font mapping from the user's settings) and opens no windows.
class QSHeadlessApp : public QSQuillstoneApp {
public:
    // There is no window to show a document in: false, and nothing is opened.
    bool OpenFile(const QSFileSpec& spec) override;
};
