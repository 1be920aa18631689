// The save panel of the Export command: the document's formats, each saved by the format the
// document answers for its name.
#pragma once

#include "app/shell/QKSaveAsDialogBase.h"
#include "core/documents/QSDocumentExporter.h"

class QSRozavDocument;

class QKExportDialog : public QKSaveAsDialogBase {
public:
    QKExportDialog(QSRozavDocument& document, QWidget* parent);

protected:
    void Save(const QSFileSpec& destination, const std::string& formatName, bool flag) override;

private:
    QSRozavDocument& mDocument;
};

// Runs the panel with the print settings of paper printing set aside, since a PDF is among the
// formats. A document without formats exports nothing.
class QKDocumentExporter : public QSDocumentExporter {
public:
    void Export(QSDocument& document) override;
};
