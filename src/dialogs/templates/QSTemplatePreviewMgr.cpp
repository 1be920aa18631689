/*
 * Reads template files into previews and caches them by path. Both getters go through Get, which
 * loads a file on its first request and hands the bytes to ReadPreview; that function touches no
 * cache and can be used alone. Failed reads are cached as empty previews too, so a path is not
 * read again during the manager's lifetime.
 */
#include "dialogs/templates/QSTemplatePreviewMgr.h"

#include "core/bytestreams/QSMemObject.h"
#include "xml/base/QSXMLBase85.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

QSTemplatePreview QSTemplatePreviewMgr::ReadPreview(const std::string& bytes) {
    QSTemplatePreview preview;
    // The upper limit also keeps the size within int for the Write call below.
    if (bytes.empty() || bytes.size() > kLargestPreview)
        return preview;
    try {
        QSMemObject memory(0, 256);
        memory.Write(bytes.data(), static_cast<int>(bytes.size()));
        const std::shared_ptr<QSXML> tree = QSXMLFactory::Instance()->CreateForReading();
        if (!tree->Parse(memory))
            return preview;
        QSXML& xml = *tree;
        const QSXMLReadNode node(xml, "Preview");
        if (!node.IsValid())
            return preview;
        {
            // This node is destroyed at the end of the block, before the Image node is made on the
            // same tree.
            const QSXMLReadNode description(xml, "Description");
            if (description.IsValid())
                preview.description = description.GetText();
        }
        const QSXMLReadNode image(xml, "Image");
        if (image.IsValid()) {
            std::optional<std::string> data = QSXMLBase85::Decode(image.GetText());
            // The limit applies to the decoded bytes; an image that fails it leaves the
            // description in place.
            if (data && !data->empty() && data->size() <= kLargestPreview)
                preview.image = std::make_shared<const std::string>(std::move(*data));
        }
    } catch (const std::exception&) {
        // Drops a description already read, so an exception never gives half a preview.
        return QSTemplatePreview();
    }
    return preview;
}

const QSTemplatePreview& QSTemplatePreviewMgr::Get(const std::string& path) {
    auto found = mPreviews.find(path);
    if (found != mPreviews.end())
        return found->second;
    QSTemplatePreview preview;
    std::error_code error;
    // The size is checked first so that an oversized file is never loaded into memory.
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size <= kLargestPreview) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        preview = ReadPreview(bytes);
    }
    // Later insertions into a std::map do not move its entries, so the returned reference stays
    // valid.
    return mPreviews.emplace(path, std::move(preview)).first->second;
}

std::string QSTemplatePreviewMgr::GetDescription(const std::string& path) {
    return Get(path).description;
}

std::shared_ptr<const std::string> QSTemplatePreviewMgr::GetPreviewImage(const std::string& path) {
    return Get(path).image;
}
