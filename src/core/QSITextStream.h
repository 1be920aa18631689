// Plain text read line by line.
#pragma once

#include "core/QSStreamIMP.h"

#include <string>

// The next line of the bytes from the stream's position: a line ends at CR or LF, and the run
// of line ends after it is consumed with it, so empty lines in the middle are skipped. At the
// end of the bytes the line is empty. extraLineFeeds, when given, receives the number of LFs
// consumed beyond the first.
std::string QSReadTextLine(QSStreamIMP& bytes, int* extraLineFeeds = nullptr);
