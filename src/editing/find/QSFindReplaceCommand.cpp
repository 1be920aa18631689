/*
 * Opens the installed find window on its find or go-to page, as the command id says. With another
 * id or no installed window, Execute returns false before any event is tracked.
 */
#include "editing/find/QSFindReplaceCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "editing/find/QSFindDialog.h"

bool QSFindReplaceCommand::Execute() {
    if (mCommandID != kQSFindCommand && mCommandID != kQSGoToCommand)
        return false;
    QSFindDialog* dialog = QSAbstractSingleton<QSFindDialog>::Instance();
    if (dialog == nullptr)
        return false;
    // Just two ids get this far, so anything but find means go-to.
    const bool find = mCommandID == kQSFindCommand;
    TrackAnalyticsEvent(find ? QSUsageEvents::kEventFind : QSUsageEvents::kEventGoTo, "", "");
    dialog->Show(find ? QSFindDialog::kFindPage : QSFindDialog::kGoToPage);
    return true;
}

bool QSFindReplaceCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(true);
    return true;
}
