/*
 * Opens the page layout sheet through the installed singleton. The checks are layered: the session
 * rule, then the sheet, then the document.
 */
#include "editing/commands/QSPageLayoutCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/collab/QSCollabFactory.h"
#include "editing/commands/QSPageLayoutSheet.h"

bool QSPageLayoutCommand::IsEnabled() {
    QSPageLayoutSheet* sheet = QSAbstractSingleton<QSPageLayoutSheet>::Instance();
    // The base check stands first because it also rules out a null document, which CanOpen is
    // given by reference.
    return QSDocumentCommand::IsEnabled() && sheet != nullptr && sheet->CanOpen(*mDocument);
}

bool QSPageLayoutCommand::Execute() {
    // IsEnabled is virtual, so the script command's session rule holds here too.
    if (IsEnabled())
        QSAbstractSingleton<QSPageLayoutSheet>::The().Open(*mDocument);
    return true;
}

bool QSScriptPageLayoutCommand::IsEnabled() {
    QSCollabFactory* collaboration = QSAbstractSingleton<QSCollabFactory>::Instance();
    if (collaboration != nullptr && collaboration->IsSessionDocument(mDocument))
        return false;
    return QSPageLayoutCommand::IsEnabled();
}
