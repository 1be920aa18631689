// The user data of a document or a paragraph: XML elements the program keeps and writes back
// unchanged, each held as a small tree of its own whose root "root" holds a copy of it.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <memory>
#include <vector>

class QSXML;

class QSXMLUserDataCollection : public QSStreamObject {
public:
    using Items = std::vector<std::shared_ptr<QSXML>>;

    Items::const_iterator Begin() const { return mItems.begin(); }
    Items::const_iterator End() const { return mItems.end(); }
    int GetSize() const { return static_cast<int>(mItems.size()); }
    bool IsEmpty() const { return mItems.empty(); }
    void Add(std::shared_ptr<QSXML> item) { mItems.push_back(std::move(item)); }
    void Clear() { mItems.clear(); }
    // A collection of copies of the items, so that changing one changes no item of the other:
    // each copy is a tree of its own, its root named as the item's current element and holding
    // copies of everything below that element.
    [[nodiscard]] std::shared_ptr<QSXMLUserDataCollection> CopyItems() const;

    // The item count, then each item's XML text as a length and its UTF-8 bytes. Reading
    // appends the items; a text that does not parse gives an item without a tree, which
    // writes as an empty text.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // A new item holding a copy of the XML object's current element.
    [[nodiscard]] static std::shared_ptr<QSXML> MakeItem(const QSXML& xml);
    // Copies every child node of the item's root into the destination's current element.
    static void WriteItem(QSXML& item, QSXML& destination);
    // Moves the "Offset" attributes of the item's elements after change characters were inserted
    // (positive) or removed (negative) at position of a paragraph now length long; an offset
    // that lay in removed text, or lies beyond the paragraph, is removed.
    static void AdjustItemOffsets(QSXML& item, int change, int position, int length);
    // Moves the "Offset" attributes of the item's elements past the length characters at
    // position back by length, as if those characters took no room; an offset among them goes
    // to position. Unlike a removal, no offset is dropped.
    static void RemoveItemRoom(QSXML& item, int position, int length);

private:
    Items mItems;
};
