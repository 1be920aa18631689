// The save-as format "pdf": a PDF is written by printing the document into a print context
// whose destination is the file, with the printers that print on paper.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "formats/QSSaveAsFormatImp.h"

class QSPrintContext;

class QSPDFExportObject : public QSSaveAsFormatImp {
public:
    std::string GetExtension() const override { return "pdf"; }
    // The numbered text 227, which a save panel shows and documents look the format up by.
    std::string GetFormatName() const override;
    // Prints the document into a PDF context over the file and finishes the file: it is whole
    // when Export returns. The document's unsaved-changes state is as it was before. Raises
    // QSException when no PDF can be made, and whatever printing raised, writing nothing then.
    void Export(QSDocument& document, const QSFileSpec& destination, bool flag) override;

    // Prints the document into the context; nothing in this base, which only names the format.
    virtual void DoPrint(QSDocument* document, QSPrintContext& context) const;

    // The paper of a page of the size in inches, in whole points.
    static QSGenericRect<int> PaperInPoints(double widthInches, double heightInches);
};
