// Makes the export object of a uniform type identifier. The holder makes QSExportObjectFactory
// on first use; tests install another.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>
#include <string>

class QSDocument;
class QSExportObject;
class QSMemObject;

class QSCoreExportObjectFactory {
public:
    virtual ~QSCoreExportObjectFactory() = default;

    // An export of the document's text into the memory object, which is emptied first; the
    // name shows in the progress caption. The memory must outlive the object.
    [[nodiscard]] virtual std::unique_ptr<QSExportObject>
    MakeDataExportObject(const std::string& typeIdentifier, QSDocument& document,
                         const std::string& name, QSMemObject* memory) = 0;
};

template <> struct QSSingletonCreator<QSCoreExportObjectFactory> {
    static std::unique_ptr<QSCoreExportObjectFactory> Create();
};
