// Pictures made from image files: the file read, checked and registered as a new image of the
// linked-data store, sized to the paragraph it goes into, and inserted into an engine text as
// one object of two units. The Insert Image command and the drop of image files both use it.
#pragma once

#include "core/geometry/QSGenericDimension.h"
#include "engine/memory/PgEngineMemory.h"
#include "enginetext/embedded/QSEmbeddedImage.h"

#include <cstddef>
#include <string>

class QSImageDecoder;
class QSRozavText;

namespace QSImageFileInsertion {

// Files above this size are refused before they are read.
inline constexpr std::size_t kLargestImageFile = 64u << 20;

// A picture of a new identifier whose record holds the file's bytes, its path and the decoded
// image, at the image's own size. A file above the largest size, one that cannot be read and
// one that holds no picture the decoder reads raise a QSException that names the file; the
// store then keeps nothing of it.
QSEmbeddedImage ReadImageFile(const std::string& path, const QSImageDecoder* decoder);

// The largest size of the image's aspect ratio that fits the line width of the paragraph at the
// position, never above the image's own size.
QSGenericDimension<int> FitImageSize(const QSGenericDimension<int>& imageSize, QSRozavText& text,
                                     int position);

// Reads the file with the installed decoder and inserts the picture, fitted to the paragraph, at
// the offset as two units with its undo notices, the caret put there first; answers the object's
// record. Raises as ReadImageFile, with the text unchanged. Main thread.
mem_reference InsertImageFile(QSRozavText& text, const std::string& path, int offset);

} // namespace QSImageFileInsertion
