/*
 * Turns an image file into a picture in a text. ReadImageFile loads and decodes the bytes and
 * registers them under a new identifier, FitImageSize shrinks the size to the paragraph, and
 * InsertImageFile runs both before it moves the caret and inserts. The refusals come before the
 * store or the text is changed.
 */
#include "enginetext/text/QSImageFileInsertion.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSImageDecoder.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The reason continues the sentence: "could not be read" gives: The image “cat.png” could not be
// read.
[[noreturn]] void Refuse(const std::string& path, const std::string& why) {
    throw QSException("The image \u201C" + FileName(path) + "\u201D " + why + ".", 0);
}

std::string ReadBytes(const std::string& path) {
    std::error_code error;
    // The overload with an error code does not throw a filesystem error, so a missing file is
    // refused by name like the others.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        Refuse(path, "could not be read");
    if (size > QSImageFileInsertion::kLargestImageFile)
        Refuse(path, "is larger than 64 MB");
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(size));
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    // The size is tested again because the file may have grown since it was asked for.
    if (in.bad() || bytes.size() > QSImageFileInsertion::kLargestImageFile)
        Refuse(path, "could not be read");
    return bytes;
}

// The width of the first line of the paragraph at the position: a right indent above zero is
// where the line ends, one of zero or below counts back from the page area's right edge.
int LineWidth(QSRozavText& text, int position) {
    const QSParagraphDesc format = text.GetParagraphSpec(QSRangeSpec(position, position));
    const int pageWidth = text.Pages().GetPageAreaBounds().width;
    const int right =
        format.GetRightIndent() > 0 ? format.GetRightIndent() : pageWidth + format.GetRightIndent();
    // With a page 500 wide, a right indent of -50 ends the line at 450; a left indent of 100 and a
    // first indent of 30 leave 320. A negative first indent counts as 0 and leaves 350. Where the
    // indents leave nothing, the page width is used.
    const int width = right - format.GetLeftIndent() - std::max(format.GetFirstIndent(), 0);
    return width > 0 ? width : pageWidth;
}

} // namespace

QSEmbeddedImage QSImageFileInsertion::ReadImageFile(const std::string& path,
                                                    const QSImageDecoder* decoder) {
    std::string bytes = ReadBytes(path);
    // The result only shows that the bytes hold a picture; the record loads its own below. It must
    // come before RegisterImage, so that a refused file leaves no record, and before the bytes are
    // moved away.
    const std::shared_ptr<const QSDecodedImage> decoded =
        decoder != nullptr ? decoder->Decode(bytes) : nullptr;
    if (decoded == nullptr)
        Refuse(path, "is no picture this program can read");
    const QSUUID id = QSUUIDTools::Generate();
    const std::shared_ptr<QSImage> record = QSLinkedDataStore::Instance().RegisterImage(id);
    record->SetPath(path);
    record->SetBytes(std::move(bytes));
    record->Load(decoder);
    return QSEmbeddedImage(id, record->GetSize());
}

QSGenericDimension<int> QSImageFileInsertion::FitImageSize(const QSGenericDimension<int>& imageSize,
                                                           QSRozavText& text, int position) {
    const int width = LineWidth(text, position);
    // An image without width also returns here, which keeps the division below from dividing by
    // zero.
    if (imageSize.width <= width || imageSize.width <= 0)
        return imageSize;
    // An image of 1200 by 800 in a line of 400 becomes 400 by 267. One of 4000 by 3 would round to
    // a height of 0 and is kept at 1.
    const double scale = static_cast<double>(width) / imageSize.width;
    return {width, std::max(1, static_cast<int>(std::lround(imageSize.height * scale)))};
}

mem_reference QSImageFileInsertion::InsertImageFile(QSRozavText& text, const std::string& path,
                                                    int offset) {
    const QSEmbeddedImage read =
        ReadImageFile(path, QSAbstractSingleton<QSImageDecoder>::Instance());
    // Keeps the identifier, so the fitted picture still names the image just registered; only its
    // size differs.
    const QSEmbeddedImage fitted(read.GetId(), FitImageSize(read.GetSize(), text, offset));
    // An insertion replaces a selected range: the caret goes to the offset first, so that
    // nothing else of the text changes.
    text.Selection().SetSelection(QSRangeSpec(offset, offset), false);
    return text.Embedded().InsertEmbeddedRefAt(fitted, QSPositionSpec(offset), true);
}
