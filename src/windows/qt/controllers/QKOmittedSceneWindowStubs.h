// The document commands an omitted scene's window answers by doing nothing, so that they stop
// there instead of reaching the script behind it. The window's controller puts them after
// itself in the window's responder chain.
#pragma once

#include <QObject>

class QKOmittedSceneWindowStubs : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void saveDocument();
    Q_INVOKABLE void saveDocumentAs();
    Q_INVOKABLE void backup();
    Q_INVOKABLE void revertDocumentToSaved();
    Q_INVOKABLE void saveDocumentTo(QObject* sender);
    Q_INVOKABLE void saveAsPDF();
    Q_INVOKABLE void printDocument();
    Q_INVOKABLE void printPreviewDialogue();
    Q_INVOKABLE void registerScript();
};
