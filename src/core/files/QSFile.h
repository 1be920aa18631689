// A file object: the file that a file stream opens, copied, moved and dated.
#pragma once

#include "core/files/QSFileSysObj.h"

#include <string>

class QSDirectory;

class QSFile : public QSFileSysObj {
public:
    // MoveTo's option that lets the move replace a file already at the target.
    static constexpr int kReplaceExisting = 1;
    // MoveTo's status when the target's folder does not exist.
    static constexpr int kDirectoryNotFound = -120;

    QSFile() = default;
    explicit QSFile(QSFileSpec spec) : QSFileSysObj(std::move(spec)) {}

    QSDirectory GetDirectory() const;

    // Copies the file to the target, which is written in full or not at all. False, with both
    // files as they were, when the target's folder is missing, when a file is there and
    // replace is off, when a folder is there, or when reading or writing fails.
    bool CopyTo(const QSFileSpec& target, bool replace) const;
    // Moves the file to the target and names it there from then on. Answers 0, or
    // kDirectoryNotFound, or the system's error number (EEXIST when a file is there and the
    // options lack kReplaceExisting); a failed move leaves both files as they were.
    int MoveTo(const QSFileSpec& target, int options);

    // The time of the last change to the contents, in UTC, as "yyyy-MM-dd HH:mm:ss".
    std::string GetModificationDate() const;
    // The same with a date pattern of the Unicode form ("MM-dd-yyyy" when it is empty); empty
    // when the file cannot be examined.
    std::string GetModificationDate(const std::string& pattern) const;
};
