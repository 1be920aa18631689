// The controller of the header and footer sheet while it is up: it keeps the document's own
// commands (saving, reverting, printing, registering) from acting behind the sheet, and gives
// its editors the dialog model whose labels they insert.
#pragma once

#include "views/qt/widgets/QKCommandValidator.h"

#include <QObject>

class QSHeaderDialog;

class QKHeaderSheetDialogController : public QObject,
                                      public QKCommandValidator,
                                      public QKUserInterfaceValidations {
    Q_OBJECT

public:
    // The dialog is not owned: it outlives the sheet.
    explicit QKHeaderSheetDialogController(QSHeaderDialog* dialog, QObject* parent = nullptr);

    QSHeaderDialog* dialog() const { return mDialog; }

    // Every command that reaches the sheet is disabled.
    bool updateCommand(QSCommandUIObject& command) override;
    bool validateUserInterfaceItem(QAction& item) override;

    // The document's actions end here while the sheet is up.
    Q_INVOKABLE void saveDocument() {}
    Q_INVOKABLE void saveDocumentAs() {}
    Q_INVOKABLE void backup() {}
    Q_INVOKABLE void revertDocumentToSaved() {}
    Q_INVOKABLE void saveDocumentTo() {}
    Q_INVOKABLE void saveAsPDF() {}
    Q_INVOKABLE void printDocument() {}
    Q_INVOKABLE void printPreviewDialogue() {}
    Q_INVOKABLE void registerScript() {}

private:
    QSHeaderDialog* mDialog;
};
