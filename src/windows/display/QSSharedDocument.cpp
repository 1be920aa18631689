/*
 * Combines the display manager's active document with the collaboration factory's session check;
 * both singletons are tested before either is used.
 */
#include "windows/display/QSSharedDocument.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/collab/QSCollabFactory.h"
#include "windows/display/QSDisplayMgr.h"

bool QSIsActiveDocumentShared() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSCollabFactory* collaboration = QSAbstractSingleton<QSCollabFactory>::Instance();
    return displays != nullptr && collaboration != nullptr &&
           collaboration->IsSessionDocument(displays->GetActiveDocument());
}
