/*
 * Runs the watermark dialog for a document that is not read-only. Execute checks this itself, so a
 * disabled command neither tracks the event nor makes a dialog.
 */
#include "editing/commands/QSWatermarkCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "document/QSRozavDocument.h"
#include "document/QSWatermarkDialog.h"

bool QSWatermarkCommand::IsEnabled() {
    return !mDocument.IsReadOnly();
}

bool QSWatermarkCommand::Execute() {
    if (!IsEnabled())
        return false;
    TrackAnalyticsEvent(QSUsageEvents::kEventWatermark, "", "");
    // The platform's dialog keeps itself until its sheet ends; the default shows nothing.
    const std::shared_ptr<QSWatermarkDialog> dialog =
        QSAbstractSingleton<QSWatermarkDialogFactory>::The().NewWatermarkDialog(mDocument);
    dialog->Run();
    // True means that the dialog was run, whatever the writer chose in it.
    return true;
}

bool QSWatermarkCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}
