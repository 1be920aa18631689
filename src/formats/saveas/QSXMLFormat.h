// The program's own XML document as a save-as format: a copy of the document, marked a
// template on its root when the document's template flag is set.
#pragma once

#include "formats/QSSaveAsFormatImp.h"

class QSXMLFormat : public QSSaveAsFormatImp {
public:
    std::string GetExtension() const override { return "qsx"; }
    std::string GetFormatName() const override;
    // Replaces the destination whole once the copy is written; the document keeps its file and
    // its unsaved changes. A document without an XML form raises QSException.
    void Export(QSDocument& document, const QSFileSpec& destination, bool flag) override;
};
