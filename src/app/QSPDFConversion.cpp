#include "app/QSPDFConversion.h"

#include "core/base/QSApp.h"
#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"

void QSConvertScriptToPDF(const QSConversionRequest& request) {
    const QSScopedAction launchEnds([] {
        if (QSApp* app = QSApp::Instance())
            app->SetLaunching(false);
    });
    // The script reader and the printing of scripts are not part of this build, so a script
    // that passes every check stops here.
    throw QSFileException("cannot convert '" + request.mSource +
                          "': reading scripts is not part of this build yet");
}
