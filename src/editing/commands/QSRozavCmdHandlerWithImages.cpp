/*
 * Each menu action builds a temporary insert-image command over the handler's text, null once that
 * is gone, and forwards to it.
 */
#include "editing/commands/QSRozavCmdHandlerWithImages.h"

#include "editing/commands/QSInsertImageCommand.h"

void QSRozavCmdHandlerWithImages::InsertImage() {
    QSInsertImageCommand(GetText()).Execute();
}

void QSRozavCmdHandlerWithImages::UpdateInsertImage(QSCommandUIObject& element) {
    QSInsertImageCommand(GetText()).Update(element);
}
