// The format of no format: what a document hands out for a name it has no format of, so that
// saving in it does nothing.
#pragma once

#include "formats/QSSaveAsFormatImp.h"

class QSNullSaveAsFormat : public QSSaveAsFormatImp {
public:
    std::string GetExtension() const override { return {}; }
    std::string GetFormatName() const override { return {}; }
    void Export(QSDocument&, const QSFileSpec&, bool) override {}
};
