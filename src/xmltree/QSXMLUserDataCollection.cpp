#include "xmltree/QSXMLUserDataCollection.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kOffset = "Offset";
// The DOM's node type of an element.
constexpr int kElementNode = 1;

// The item's length and bytes must lie within what remains, or the data is damaged.
void ReadItemText(QSIStream& stream, QSMemObject& text) {
    stream.CheckRemaining(4);
    stream >> text;
}

// The rule for one node: see AdjustItemOffsets.
void AdjustOffset(QSXML& item, int change, int position, int length) {
    const std::string text = item.GetAttribute(kOffset);
    if (text.empty())
        return;
    int64_t offset = QSStringUtils::ToInt(text);
    if (change < 0 && position <= offset && offset <= int64_t{position} - change) {
        item.RemoveAttribute(kOffset);
        return;
    }
    if (offset > position) {
        offset = std::clamp<int64_t>(offset + change, position, INT32_MAX);
        item.SetAttribute(kOffset, static_cast<int>(offset));
    }
    if (offset > length)
        item.RemoveAttribute(kOffset);
}

// The rule for one node: see RemoveItemRoom.
void RemoveRoom(QSXML& item, int position, int length) {
    const std::string text = item.GetAttribute(kOffset);
    if (text.empty())
        return;
    const int64_t offset = QSStringUtils::ToInt(text);
    if (offset > position)
        item.SetAttribute(kOffset, static_cast<int>(std::max<int64_t>(offset - length, position)));
}

// One step in document order that stays below top and climbs as far as it must: false when
// every node below top has been visited.
bool MoveToNextNodeBelow(QSXML& item, QSXMLNode* top) {
    if (item.MoveToFirstChild())
        return true;
    while (item.GetCurrentNode() != top) {
        if (item.MoveToNextSibling())
            return true;
        item.MoveToParent();
    }
    return false;
}

// Hands the current node and every node below it to the rule, and comes back to the current
// node. The whole tree is walked: a walk that stopped where the one-level step of
// MoveToNextNode does would leave later offsets pointing at moved text.
template <typename Rule> void ForEachNodeBelow(QSXML& item, Rule rule) {
    QSXMLNode* start = item.GetCurrentNode();
    if (!start)
        return;
    do {
        rule(item);
    } while (MoveToNextNodeBelow(item, start));
    item.SetCurrentNode(start);
}

} // namespace

void QSXMLUserDataCollection::Read(QSIStream& stream) {
    int32_t count = 0;
    stream.ReadInt32(count);
    stream.CheckCount(count, 4);
    mItems.reserve(mItems.size() + static_cast<size_t>(count));
    QSXMLFactory& factory = QSAbstractSingleton<QSXMLFactory>::The();
    for (int32_t i = 0; i < count; ++i) {
        QSMemObject text(0, 256);
        ReadItemText(stream, text);
        std::shared_ptr<QSXML> item = factory.Create();
        item->Parse(text);
        mItems.push_back(std::move(item));
    }
}

void QSXMLUserDataCollection::Write(QSOStream& stream) const {
    stream.WriteInt32(static_cast<int32_t>(mItems.size()));
    for (const std::shared_ptr<QSXML>& item : mItems) {
        QSMemObject text(0, 256);
        {
            QSOStream itemStream(&text);
            item->Append(itemStream);
        }
        stream << text;
    }
}

std::shared_ptr<QSXMLUserDataCollection> QSXMLUserDataCollection::CopyItems() const {
    auto copy = std::make_shared<QSXMLUserDataCollection>(*this);
    QSXMLFactory& factory = QSAbstractSingleton<QSXMLFactory>::The();
    for (std::shared_ptr<QSXML>& item : copy->mItems) {
        // An item without a tree, or with its cursor off its elements, stays shared as it is.
        if (!item || item->GetNodeType() != kElementNode)
            continue;
        std::shared_ptr<QSXML> own = factory.Create();
        own->CreateDocument(item->GetName());
        WriteItem(*item, *own);
        item = std::move(own);
    }
    return copy;
}

std::shared_ptr<QSXML> QSXMLUserDataCollection::MakeItem(const QSXML& xml) {
    return xml.Clone();
}

void QSXMLUserDataCollection::WriteItem(QSXML& item, QSXML& destination) {
    if (!item.MoveToFirstChild())
        return;
    do {
        destination.ImportNode(item);
    } while (item.MoveToNextSibling());
    item.MoveToParent();
}

void QSXMLUserDataCollection::AdjustItemOffsets(QSXML& item, int change, int position, int length) {
    ForEachNodeBelow(item, [=](QSXML& node) { AdjustOffset(node, change, position, length); });
}

void QSXMLUserDataCollection::RemoveItemRoom(QSXML& item, int position, int length) {
    ForEachNodeBelow(item, [=](QSXML& node) { RemoveRoom(node, position, length); });
}
