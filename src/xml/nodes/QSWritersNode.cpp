/*
 * Carries a document's writer list to and from its element. Read starts from the list as it is,
 * appends the file's new writers in file order, gives the result back to the manager in one step
 * and then refreshes the entry of the writer at work.
 */
#include "xml/nodes/QSWritersNode.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSWriter.h"
#include "core/documents/QSWriterManager.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr const char* kWriters = "Writers";
constexpr const char* kWriter = "Writer";
constexpr const char* kName = "Name";
constexpr const char* kColor = "Color";
constexpr const char* kId = "Id";

// Collects the new writers into a copy of the list, which the manager takes whole: adding them
// one by one would search the list for every writer read.
class QSWriterCollectionReader : public QSXMLCollectionReader {
public:
    QSWriterCollectionReader(QSXML& xml, const std::vector<QSWriter>& writers)
        : QSXMLCollectionReader(xml), mWriters(writers) {
        // Starting from the identifiers already listed lets existing entries win over those in the
        // file.
        for (const QSWriter& writer : mWriters)
            mIDs.insert(writer.GetID());
    }

    std::vector<QSWriter>& GetWriters() { return mWriters; }
    int GetDroppedCount() const { return mDropped; }

protected:
    void ReadItem() override {
        const QSXML& xml = GetXML();
        std::string id = xml.GetAttribute(kId);
        // Tested before the limit, so a repeated writer is not counted as dropped. With "a" listed
        // and "a", "b", "b" in the file, one "b" is added.
        if (mIDs.count(id) != 0)
            return;
        // With 32766 writers listed and three new ones in the file, the first is taken and two are
        // counted as dropped.
        if (mWriters.size() >= static_cast<size_t>(QSWritersNode::kMostWriters)) {
            ++mDropped;
            return;
        }
        // The set takes a copy here, because the string itself is moved into the new writer below.
        mIDs.insert(id);
        const std::string color = xml.GetAttribute(kColor);
        mWriters.emplace_back(xml.GetAttribute(kName),
                              QSXMLUtils::IsColorText(color) ? QSXMLUtils::ColorFromText(color)
                                                             : QSWriter::GetDefaultColor(),
                              std::move(id));
    }

private:
    std::vector<QSWriter> mWriters;
    std::unordered_set<std::string> mIDs;
    int mDropped = 0;
};

} // namespace

void QSWritersNode::Write(const std::unordered_set<std::string>* only) {
    const QSXMLNewNode writers(mXML, kWriters);
    for (const QSWriter& writer : mWriters.GetWriters()) {
        // A null set lets every writer through. A set that matches none still leaves the element,
        // without children.
        if (only != nullptr && only->count(writer.GetID()) == 0)
            continue;
        QSXMLNewNode element(mXML, kWriter);
        element.SetAttribute(kName, writer.GetName());
        element.SetAttribute(kColor, QSXMLUtils::ColorToText(writer.GetColor()));
        element.SetAttribute(kId, writer.GetID());
    }
}

void QSWritersNode::Read() {
    const QSXMLReadNode writers(mXML, kWriters);
    if (!writers.IsValid())
        return;
    QSWriterCollectionReader reader(mXML, mWriters.GetWriters());
    reader.ReadCollection(kWriter);
    // The merged list must be in place before the current writer's entry is refreshed, so that an
    // entry that has just been read is refreshed too.
    mWriters.AssignWriters(reader.GetWriters());
    // The writer at work may have renamed themselves or chosen another colour since the script
    // was saved: their entry takes the name and colour they have now.
    if (QSAbstractSingleton<QSWriter>::Instance() != nullptr)
        mWriters.ReplaceWithCurrentWriter(0);
    if (reader.GetDroppedCount() > 0)
        std::cerr << "Quillstone: " << reader.GetDroppedCount() << " writers past the "
                  << kMostWriters << " a document can number were left out.\n";
}
