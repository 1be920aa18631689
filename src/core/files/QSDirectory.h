// A folder of the file system; the empty value names no folder.
#pragma once

#include "core/files/QSFile.h"
#include "core/files/QSFileSysObj.h"

#include <string>

class QSDirectory : public QSFileSysObj {
public:
    QSDirectory() = default;
    explicit QSDirectory(QSFileSpec spec) : QSFileSysObj(std::move(spec)) {}
    // The sub-folder of that name; the empty value when the parent does not exist.
    QSDirectory(const QSDirectory& parent, const std::string& name);

    // The sub-folder of that name, whether or not it exists.
    QSDirectory GetSubdirectory(const std::string& name) const;
    // The file of that name in the folder, whether or not it exists.
    QSFile GetFile(const std::string& name) const;
    // The same file, made empty in the folder when it does not exist yet so that it can
    // be opened for writing. The kind is only a label on this platform: files carry no
    // type codes.
    QSFile GetFile(const std::string& name, int kind) const;
    // Removes the file or empty folder of that name from the folder: false when there is none
    // or it cannot be removed.
    bool DeleteFile(const std::string& name) const;
    // Makes the folder and its missing parents; raises QSFileException on failure.
    void Create() const;
    // Makes the sub-folder of that name, or finds it when it is there already, and answers it.
    // Missing parents are not made: when this folder does not exist, or the sub-folder cannot
    // be made (or a file has its name), the answer is the empty folder value.
    QSDirectory CreateSubdirectory(const std::string& name) const;

    // Always QSFileKind::kDirectory, whether or not the folder exists yet.
    int GetKind() const override;
};
