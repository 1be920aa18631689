// The maker of PDF print jobs on Qt.
#pragma once

#include "text/graphics/QSPDFFactory.h"

class QKPDFFactory : public QSPDFFactory {
public:
    // Over the print record of the document's print settings; the default record when the
    // document has no platform side or settings of another kind.
    std::unique_ptr<QSPrintContextImp> CreatePDFContext(QSDocument& document,
                                                        const QSFileSpec& file) override;
};
