// Reading the items of a drop: the data of one pasteboard type, the image paths of a file list
// and the one string of plain text, and the answer of a drop whose items could not be read.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "text/textinterface/QSTextInterface.h"

#include <string>
#include <vector>

class QSFourCharCode;

namespace QSDropItems {

// Null when the drop holds no data of the type.
QSMemObject* Find(const QSDragDataMap& data, const QSFourCharCode& type);
// The length-prefixed paths, read while data remains; empty paths are passed over. A length
// the data cannot hold throws "Corrupted file".
std::vector<std::string> ReadFilePaths(QSMemObject& item);
// One length-prefixed string; a length the data cannot hold throws "Corrupted file".
std::string ReadString(QSMemObject& item);
// Nothing was dropped: the alert sounds, and the answer is a caret at the offset.
QSGenericRange<int> Refuse(int offset);

} // namespace QSDropItems
