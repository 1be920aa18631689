// The platform-neutral side of the names dialog: the names of the names database that begin
// with what the writer typed.
#pragma once

#include <string>
#include <vector>

class QSFile;

namespace QSCharacterNamesDialog {

// Every name that begins with the prefix, ignoring case, in its stored spelling and file
// order. An empty prefix answers nothing without opening the file; a prefix that does not
// start with a letter A to Z beeps and answers nothing. A damaged file raises "Corrupted file".
std::vector<std::string> LookUp(const std::string& prefix);
// The same in the given database file.
std::vector<std::string> LookUp(const std::string& prefix, const QSFile& database);

} // namespace QSCharacterNamesDialog
