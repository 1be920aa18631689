/*
 * Turns the script text's completion lists and their two separators into nested elements and back.
 * Write and ReadInto pick their rows of kLists by the same fixed indexes and leave the work on
 * each list to the WriteList and ReadList templates. Reading gathers everything in a local value
 * first and hands it over in one step at the end.
 */
#include "xml/nodes/QSXMLRavuzArazNode.h"

#include "script/elements/QSRavuzArazLists.h"
#include "script/text/QSSPText.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kElement = "RavuzAraz";
constexpr const char* kSeparator = "Separator";
constexpr const char* kSceneIntros = "SceneIntros";
constexpr const char* kTimesOfDay = "TimesOfDay";

// The list elements in the order they are written, with their item elements.
struct ListNames {
    const char* list;
    const char* item;
};
// Rows are addressed by number: index 3 is "Locations" and goes with mLocations. A row that is
// moved or inserted needs the same change in both Write and ReadInto.
constexpr ListNames kLists[] = {
    {"Characters", "Character"}, {"Extensions", "Extension"}, {kSceneIntros, "SceneIntro"},
    {"Locations", "Location"},   {kTimesOfDay, "TimeOfDay"},  {"Transitions", "Transition"},
};

// The items of one list element; an item without text is passed over.
template <class Entry> class QSXMLRavuzArazListNodeReader : public QSXMLCollectionReader {
public:
    QSXMLRavuzArazListNodeReader(QSXML& xml, std::vector<Entry>& list)
        : QSXMLCollectionReader(xml), mList(list) {}

protected:
    void ReadItem() override {
        // Tested before the text is fetched, so items past the limit cost little. Only stored
        // entries count towards it, not the empty ones passed over.
        if (mList.size() >= QSXMLRavuzArazNode::kMaxEntries)
            return;
        std::string name = GetXML().GetText();
        if (!name.empty())
            mList.emplace_back(std::move(name));
    }

private:
    std::vector<Entry>& mList;
};

template <class Entry>
void WriteList(QSXML& xml, const ListNames& names, const std::vector<Entry>& list,
               const std::string* separator) {
    // Stays open through the loop so that the items nest in it, while each item closes at the end
    // of its own turn and the next becomes its sibling.
    QSXMLNewNode element(xml, names.list);
    for (const Entry& entry : list) {
        QSXMLNewNode item(xml, names.item);
        item.AddText(entry.GetName());
    }
    // Null means that this kind of list has no separator; an empty separator is still passed on.
    if (separator)
        element.SetAttribute(kSeparator, *separator);
}

template <class Entry> std::vector<Entry> ReadList(QSXML& xml, const ListNames& names) {
    std::vector<Entry> list;
    const QSXMLReadNode element(xml, names.list);
    if (element.IsValid())
        QSXMLRavuzArazListNodeReader<Entry>(xml, list).ReadCollection(names.item);
    return list;
}

// Opens the list element a second time, since ReadList has left it by then. A missing element
// gives an empty separator.
std::string ReadSeparator(QSXML& xml, const char* list) {
    const QSXMLReadNode element(xml, list);
    return element.IsValid() ? element.GetAttribute(kSeparator) : std::string();
}

// The separators count too: six empty lists with one separator set still get written.
bool IsEmpty(const QSRavuzArazLists& lists) {
    return lists.mCharacters.empty() && lists.mExtensions.empty() && lists.mSceneIntros.empty() &&
           lists.mLocations.empty() && lists.mTimesOfDay.empty() && lists.mTransitions.empty() &&
           lists.mSceneIntroSeparator.empty() && lists.mTimeOfDaySeparator.empty();
}

} // namespace

void QSXMLRavuzArazNode::Write() {
    const QSRavuzArazLists& lists = mText.GetTextData().GetRavuzArazLists();
    if (IsEmpty(lists))
        return;
    // Creating this object adds the element, so the check for empty lists has to come before it.
    const QSXMLNewNode element(mXML, kElement);
    WriteList(mXML, kLists[0], lists.mCharacters, nullptr);
    WriteList(mXML, kLists[1], lists.mExtensions, nullptr);
    WriteList(mXML, kLists[2], lists.mSceneIntros, &lists.mSceneIntroSeparator);
    WriteList(mXML, kLists[3], lists.mLocations, nullptr);
    WriteList(mXML, kLists[4], lists.mTimesOfDay, &lists.mTimeOfDaySeparator);
    WriteList(mXML, kLists[5], lists.mTransitions, nullptr);
}

void QSXMLRavuzArazNode::Read() {
    ReadInto(mXML, mText.GetTextData().GetRavuzArazLists());
}

bool QSXMLRavuzArazNode::ReadInto(QSXML& xml, QSRavuzArazLists& lists) {
    const QSXMLReadNode element(xml, kElement);
    if (!element.IsValid())
        return false;
    QSRavuzArazLists read;
    read.mCharacters = ReadList<QSCharacter>(xml, kLists[0]);
    read.mExtensions = ReadList<QSRavuzArazListItem>(xml, kLists[1]);
    read.mSceneIntros = ReadList<QSRavuzArazListItem>(xml, kLists[2]);
    read.mLocations = ReadList<QSRavuzArazListItem>(xml, kLists[3]);
    read.mTimesOfDay = ReadList<QSRavuzArazListItem>(xml, kLists[4]);
    read.mTransitions = ReadList<QSRavuzArazListItem>(xml, kLists[5]);
    read.mSceneIntroSeparator = ReadSeparator(xml, kSceneIntros);
    read.mTimeOfDaySeparator = ReadSeparator(xml, kTimesOfDay);
    // The first change to the caller's lists, made once all eight values are read.
    lists = std::move(read);
    return true;
}
