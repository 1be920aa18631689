// The checks of a conversion that need no document: that this build can read and convert the
// script, and that its PDF can be written where it is asked for. They run before anything is
// started, so that a mistake is reported at once.
#pragma once

#include <string>

// Each raises QSFileException whose message is the line the user sees, naming the file and the
// cause: "cannot convert '<source>': <cause>" or "cannot write '<destination>': <cause>".

// The source exists, is a regular file that can be read, and is of a kind this build converts:
// a script or a script template in the XML format, by its extension.
void QSCheckConversionSource(const std::string& source);

// The destination is not a folder, nor anything else that is not a file, nor the source
// itself, nor a read-only file, and the folder it is written in (that of the file a link points
// to) exists and takes new files.
void QSCheckConversionDestination(const std::string& destination, const std::string& source);
