// One entry of the file system, a file or a folder, as a directory iteration yields it.
#pragma once

#include "core/files/QSFileSpec.h"

#include <string>

class QSFileSysObj {
public:
    QSFileSysObj() = default;
    explicit QSFileSysObj(QSFileSpec spec) : mSpec(std::move(spec)) {}
    virtual ~QSFileSysObj() = default;

    const QSFileSpec& GetSpec() const { return mSpec; }
    std::string GetName() const { return mSpec.GetName(); }
    bool Exists() const { return mSpec.Exists(); }
    // Folders answer false.
    bool IsFile() const;
    // Whether the user may write the entry; false when it does not exist.
    bool IsWritable() const;
    // The kind from the file-kind table by the name's extension; QSFileKind::kDirectory for a
    // folder.
    virtual int GetKind() const;

protected:
    // A moved file names its new place.
    void SetSpec(QSFileSpec spec) { mSpec = std::move(spec); }

private:
    QSFileSpec mSpec;
};
