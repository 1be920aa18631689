// The one-line messages that the program writes for whoever runs it.
#pragma once

#include <ostream>
#include <string>

// Writes "quillstone: ", the text and a line end. Line breaks and tabs in the text become
// spaces and other control characters "?", so that each message stays one line that a script
// can read, whatever a file name holds.
void QSWriteMessageLine(std::ostream& out, const std::string& text);
