/*
 * Saves the places of deleted text as a list of elements, each with a revision and an offset, and
 * restores them. Writing goes through the manager's runs once they are normalised; reading empties
 * the manager and adds one deletion per usable element. The collection reader steps from child to
 * child, and the class here handles the single element.
 */
#include "xml/paragraphs/QSXMLDeletedTextNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

constexpr const char* kDeletedText = "DeletedText";
constexpr const char* kLocation = "DeletedTextLocation";
constexpr const char* kRevisionID = "RevisionID";
constexpr const char* kOffset = "Offset";

// The value of a text that is wholly a decimal number of 0 or more that an int holds.
std::optional<int> ToCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12" gives 12, while "12a", " 12", "+12" and
    // "99999999999" give nothing.
    if (text.empty() || error != std::errc() || stop != end || value < 0)
        return std::nullopt;
    return value;
}

// Hands every usable "DeletedTextLocation" to the manager, whose places it empties first.
class QSXMLDeletedTextCollectionNodeReader : public QSXMLCollectionReader {
public:
    QSXMLDeletedTextCollectionNodeReader(QSXML& xml, QSDeletionMgr& manager,
                                         const std::optional<QSDeletionMgr::OwningText>& owner)
        : QSXMLCollectionReader(xml), mManager(manager), mOwner(owner) {
        // Done once, before the first item, so an element without locations leaves the manager
        // empty.
        mManager.SetRuns({});
    }

protected:
    void ReadItem() override {
        const QSXML& xml = GetXML();
        const std::optional<int> revision = ToCount(xml.GetAttribute(kRevisionID));
        const std::optional<int> offset = ToCount(xml.GetAttribute(kOffset));
        // The test asks whether both numbers were read, not whether they differ from 0, so offset
        // 0 is kept.
        if (revision && offset)
            mManager.AddDeletion(*revision, *offset, mOwner);
    }

private:
    QSDeletionMgr& mManager;
    std::optional<QSDeletionMgr::OwningText> mOwner;
};

} // namespace

void QSXMLDeletedTextNode::Write() {
    // This comes before the emptiness test, so the runs left after it decide whether the element
    // is written.
    mManager.Normalize();
    if (mManager.IsEmpty())
        return;
    const QSXMLNewNode deletions(mXML, kDeletedText);
    for (const QSDeletionRun& run : mManager.GetRuns()) {
        QSXMLNewNode location(mXML, kLocation);
        location.SetAttribute(kRevisionID, QSStringUtils::FromInt(run.GetRevisionID()));
        location.SetAttribute(kOffset, QSStringUtils::FromInt(run.GetLocation()));
    }
}

void QSXMLDeletedTextNode::Read(const std::optional<QSDeletionMgr::OwningText>& owner) {
    const QSXMLReadNode deletions(mXML, kDeletedText);
    // The return must come before the reader is made, because making it empties the manager.
    if (!deletions.IsValid())
        return;
    QSXMLDeletedTextCollectionNodeReader(mXML, mManager, owner).ReadCollection(kLocation);
}
