// A document saved as a template: the XML format with the document marked a template for the
// length of the save.
#pragma once

#include "formats/QSSaveAsFormatImp.h"

class QSQuillstoneTemplateFormat : public QSSaveAsFormatImp {
public:
    std::string GetExtension() const override { return "qsxt"; }
    std::string GetFormatName() const override;
    // The document's template flag is what it was afterwards, also when the save raises.
    void Export(QSDocument& document, const QSFileSpec& destination, bool flag) override;
};
