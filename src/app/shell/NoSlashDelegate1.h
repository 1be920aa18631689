// The checks every save panel makes of the name the writer confirmed: a file name holds no "/",
// and a document open in the program is never written over by another save.
#pragma once

#include <optional>
#include <string>

class NoSlashDelegate1 {
public:
    // The one instance, for the whole run.
    static NoSlashDelegate1& defaultDelegate();

    // False, after an alert, when the file name holds a "/".
    bool IsValidFilename(const std::string& fileName) const;
    // The path, or none after an alert naming the open document when that document's file is
    // the path.
    std::optional<std::string> UserEnteredFilename(const std::string& path) const;
};
