// The export objects of the type identifiers this program writes.
#pragma once

#include "formats/export/QSCoreExportObjectFactory.h"

class QSExportObjectFactory : public QSCoreExportObjectFactory {
public:
    // The identifiers are compared whole; one this program does not write gives plain text.
    [[nodiscard]] std::unique_ptr<QSExportObject>
    MakeDataExportObject(const std::string& typeIdentifier, QSDocument& document,
                         const std::string& name, QSMemObject* memory) override;
};
