#include "xml/paragraphs/QSXMLImagesNode.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/embedded/QSImage.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/pages/QSShowHideImagesCommand.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSImageDecoder.h"
#include "xml/base/QSXMLBase85.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/paragraphs/QSParallelTasks.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLCharacters.h"

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

constexpr const char* kImage = "Image";
constexpr const char* kId = "Id";
constexpr const char* kLength = "Length";
constexpr const char* kPath = "Path";

struct PendingImages {
    std::vector<QSUUID> mOrder;
    std::unordered_set<QSUUID, QSUUIDHash> mIds;
};

PendingImages& Pending() {
    // A plain static: the images of the save in progress, which the next save empties first;
    // only the saving thread touches it.
    static PendingImages pending;
    return pending;
}

// One "Image" element to be written, made by a worker from a record. Its text is made in the
// tree's own UTF-16 there too, so that the saving thread only hands it over.
struct WrittenImage {
    std::shared_ptr<const QSImageBase::StoredForm> mKept;
    std::string mId;
    std::string mLength;
    std::string mPath;
    std::u16string mText;
};

WrittenImage Encode(const QSUUID& id, const QSImage& record) {
    WrittenImage written;
    written.mKept = record.GetStoredForm();
    if (written.mKept != nullptr)
        return written;
    // The text pads the last group with zero bytes, and the length counts them.
    const std::string bytes = record.GetBytes();
    written.mId = QSUUIDTools::ToString(id);
    written.mLength = QSStringUtils::FromInt(static_cast<int>((bytes.size() + 3) / 4 * 4));
    written.mPath = record.GetPath();
    // Base-85 text is ASCII that XML allows throughout.
    const std::string text = QSXMLBase85::Encode(bytes);
    written.mText.assign(text.begin(), text.end());
    return written;
}

void AddImage(QSXML& tree, const WrittenImage& image) {
    const QSXMLNewNode element(tree, kImage);
    if (image.mKept != nullptr) {
        for (const auto& [name, value] : image.mKept->mAttributes)
            tree.SetAttribute(name, value);
        if (!image.mKept->mText.empty())
            tree.AddText(image.mKept->mText);
        return;
    }
    tree.SetAttribute(kId, image.mId);
    tree.SetAttribute(kLength, image.mLength);
    tree.SetAttribute(kPath, image.mPath);
    if (!image.mText.empty())
        tree.AddCleanTextUTF16(image.mText);
}

// One "Image" element as read, before its data is decoded. The text stays in the tree, which
// outlives the decoding, and is copied into the stored form only when its data cannot be read.
struct ReadImage {
    std::shared_ptr<QSImage> mRecord;
    QSImageBase::StoredForm mStored;
    std::u16string_view mText;
    int mLength = -1;
    std::string mPath;
};

ReadImage ReadElement(QSXML& xml, QSLinkedDataStore& store) {
    ReadImage image;
    for (const char* name : {kId, kLength, kPath})
        if (xml.HasAttribute(name))
            image.mStored.mAttributes.emplace_back(name, xml.GetAttribute(name));
    image.mText = xml.GetTextUTF16();
    image.mLength = QSStringUtils::ToInt(xml.GetAttribute(kLength));
    image.mPath = xml.GetAttribute(kPath);
    const std::string id = xml.GetAttribute(kId);
    image.mRecord = store.FindImage(id.empty() ? QSUUIDTools::Nil() : QSUUIDTools::FromString(id));
    return image;
}

// Throws when the text holds no data of the length.
void Decode(const ReadImage& image, const QSImageDecoder* decoder) {
    if (image.mLength < 0)
        throw std::invalid_argument("an image without a length");
    std::optional<std::string> bytes = QSXMLBase85::Decode(image.mText);
    if (!bytes)
        throw std::invalid_argument("an image whose text is no base-85");
    if (static_cast<size_t>(image.mLength) > bytes->size())
        throw std::invalid_argument("an image shorter than its length");
    image.mRecord->SetPath(image.mPath);
    image.mRecord->SetBytes(std::move(*bytes));
    image.mRecord->Load(decoder);
}

} // namespace

void QSXMLImagesNode::AddPendingImage(const QSUUID& id) {
    PendingImages& pending = Pending();
    if (pending.mIds.insert(id).second)
        pending.mOrder.push_back(id);
}

void QSXMLImagesNode::ClearPendingImages() {
    Pending() = PendingImages();
}

QSXMLAsyncNodeBase::ContentWriter QSXMLImagesNode::GetContentWriter() const {
    QSLinkedDataStore& store = QSLinkedDataStore::Instance();
    std::vector<QSUUID> ids = std::move(Pending().mOrder);
    ClearPendingImages();
    return [&store, ids = std::move(ids)](QSXML& tree) {
        std::vector<std::unique_ptr<WrittenImage>> images(ids.size());
        const std::vector<std::exception_ptr> failures =
            QSRunParallelTasks(ids.size(), [&](size_t i) {
                if (const std::shared_ptr<QSImage> record = store.FindImage(ids[i]))
                    images[i] = std::make_unique<WrittenImage>(Encode(ids[i], *record));
            });
        for (const std::exception_ptr& failure : failures)
            if (failure != nullptr)
                std::rethrow_exception(failure);
        for (const std::unique_ptr<WrittenImage>& image : images)
            if (image != nullptr)
                AddImage(tree, *image);
    };
}

void QSXMLImagesNode::Read() {
    QSXML& xml = GetXML();
    QSLinkedDataStore& store = QSLinkedDataStore::Instance();
    std::vector<ReadImage> images;
    {
        const QSXMLReadNode section(xml, GetNodeName());
        if (!section.IsValid())
            return;
        const QSXMLReadNode first(xml, kImage);
        if (!first.IsValid())
            return;
        do {
            images.push_back(ReadElement(xml, store));
        } while (xml.MoveToNextSibling(kImage));
    }
    const QSImageDecoder* decoder = QSAbstractSingleton<QSImageDecoder>::Instance();
    const std::vector<std::exception_ptr> failures =
        QSRunParallelTasks(images.size(), [&](size_t i) {
            if (images[i].mRecord != nullptr)
                Decode(images[i], decoder);
        });
    int kept = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        // A record that holds data (from another "Image" of its identifier, or from a document
        // opened before) keeps it, and writes it.
        if (failures[i] == nullptr || images[i].mRecord == nullptr ||
            !images[i].mRecord->GetBytes().empty())
            continue;
        const std::u16string_view text = images[i].mText;
        images[i].mStored.mText = QSXMLCharacters::ToUTF8(text.data(), text.size());
        images[i].mRecord->KeepStoredForm(std::move(images[i].mStored));
        ++kept;
    }
    if (kept > 0)
        std::cerr << "Quillstone: " << kept
                  << " image(s) of the document could not be read; they show as empty frames and "
                     "are saved again as they were.\n";
    if (mText != nullptr)
        QSShowHideImagesCommand(*mText).Apply(true);
}
