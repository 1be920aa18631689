// Save as PDF…: the platform's save panel for a PDF file, run while the paper-printing choices
// are put aside; a script's panel asks whether the title page goes in.
#pragma once

#include "core/ui/QSSaveAsDialog.h"

#include <memory>
#include <string>

class QSDocument;
class QSRozavDocument;
class QSRTDocument;
class QSSPDocument;

// The platform's panels, installed in QSAbstractSingleton<QSSaveAsPDFDialogImpFactory>.
class QSSaveAsPDFDialogImpFactory {
public:
    virtual ~QSSaveAsPDFDialogImpFactory() = default;

    // An empty title keeps the panel's own.
    [[nodiscard]] virtual std::unique_ptr<QSSaveAsDialog>
    CreateScriptDialog(QSSPDocument& document, const std::string& title,
                       const std::string& proposedName) = 0;
    [[nodiscard]] virtual std::unique_ptr<QSSaveAsDialog>
    CreateTextDialog(QSRTDocument& document, const std::string& title,
                     const std::string& proposedName) = 0;
};

class QSSaveAsPDFDialog {
public:
    virtual ~QSSaveAsPDFDialog() = default;

    // The panel inside StSuspendPrintSettings; true once the PDF was saved. False without a
    // platform panel.
    virtual bool Run();

protected:
    QSSaveAsPDFDialog(std::shared_ptr<QSSaveAsDialog> dialog, QSDocument& document)
        : mDialog(std::move(dialog)), mDocument(document) {}

private:
    std::shared_ptr<QSSaveAsDialog> mDialog;
    QSDocument& mDocument;
};

class QSSaveScriptAsPDFDialog : public QSSaveAsPDFDialog {
public:
    QSSaveScriptAsPDFDialog(QSSPDocument& document, const std::string& proposedName);
};

class QSSaveTextAsPDFDialog : public QSSaveAsPDFDialog {
public:
    QSSaveTextAsPDFDialog(QSRTDocument& document, const std::string& proposedName);
};

// The document's Save as PDF… command: a script proposes its display name and reports the
// usage event "Save As PDF"; a rich text proposes its display name without the part from its
// last ".". False when nothing was saved, and for other documents.
bool QSRunSaveAsPDF(QSRozavDocument& document);
