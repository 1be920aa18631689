// The controller of a window over an engine-text document (a script or a rich text): it makes
// the document's window and finds the document's window wrapper for the core.
#pragma once

#include "windows/qt/controllers/QKDocumentWindowController.h"

#include <memory>

class QSRozavDocument;

class QKRozavWindowController : public QKDocumentWindowController {
    Q_OBJECT

public:
    // The document is not owned: it owns this controller.
    explicit QKRozavWindowController(QSRozavDocument& document);
    // Over a window of its own kind, made for the document.
    explicit QKRozavWindowController(std::unique_ptr<QKQuillstoneDocumentWindow> window);
    ~QKRozavWindowController() override;

    // Null once the document is gone.
    std::shared_ptr<QSRozavDocument> rozavDocument() const;
    // The wrapper that the document's platform side keeps as its window, or null.
    QSSubject* macDocumentWindow() const override;
};
