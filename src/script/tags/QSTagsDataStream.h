// The tags of copied script text as they travel on the clipboard ("pTaD"): the categories and
// definitions the copied runs carry, with the copied tag number of each. Read into another
// script, it adds what that script lacks; PostRead then gives each pasted tagged run a number
// of its own carrying the copied definitions.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericRange.h"
#include "core/streams/QSStructuredStream.h"

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QSMemObject;
class QSRozavText;
class QSTagManager;
class QSTextInterface;

class QSTagsDataStream : public QSStructuredStream {
public:
    // "pTaD" read big-endian.
    static constexpr std::int32_t kStreamType = 0x70546144;
    // The clipboard and drag type of the item.
    static constexpr const char* kClipboardType = "com.quillstone.scrap.rozav.tags";
    // A larger item is no copy of ours and is left unread.
    static constexpr int kMaxItemSize = 16 * 1024 * 1024;

    using ElementInstance = std::pair<std::uint16_t, QSUUID>;

    explicit QSTagsDataStream(QSTagManager& manager)
        : QSStructuredStream(kStreamType), mManager(manager) {}

    // Duplicates are kept.
    void AddElementInstance(std::uint16_t number, const QSUUID& id);
    void AddCategoryID(const QSUUID& id);
    // The definitions the tagged runs of the range carry, then with number 0 those they link
    // to (transitively), each with its category; only existing ones.
    void AddRange(QSRozavText& text, const QSGenericRange<int>& range);
    bool IsEmpty() const { return mElementInstances.empty(); }

    const std::set<QSUUID>& GetCategoryIDs() const { return mCategoryIDs; }
    const std::list<ElementInstance>& GetElementInstances() const { return mElementInstances; }

    // Gives each tagged run of the pasted range a new number listing the copied definitions of
    // its old one; a text that is no script text keeps its numbers.
    void PostRead(const QSGenericRange<int>& range, QSTextInterface* text);

    std::vector<ReadFunctor> GetReadFunctors() override;
    std::vector<WriteFunctor> GetWriteFunctors() const override;

    // Reads the item into the script of the text and renumbers the pasted range, all recorded
    // as the nested step of the code (a paste's or a drop's) in the text's open step. An item
    // too large, or not a script text, changes nothing; a damaged one keeps what was read
    // before the damage.
    static void PasteTags(const QSMemObject& item, QSTextInterface* text,
                          const QSGenericRange<int>& range, std::int32_t stepCode);

private:
    QSTagManager& mManager;
    std::set<QSUUID> mCategoryIDs;
    std::list<ElementInstance> mElementInstances;
};
