#include "xml/nodes/QSXMLCastListNode.h"

#include "script/document/QSScript.h"
#include "script/runs/QSCastList.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLStringVectorCollectionReader.h"

#include <string>

namespace {

constexpr const char* kElement = "CastList";
constexpr const char* kSortOption = "SortOption";
constexpr const char* kCustomOrder = "CustomOrder";
constexpr const char* kCharacter = "Character";
constexpr const char* kAlphabetical = "Alphabetical";
constexpr const char* kSpeakingFirst = "Order of appearance in each scene";
constexpr const char* kUserOrder = "Custom order";

} // namespace

void QSXMLCastListNode::Write() {
    QSXMLNewNode element(mXML, kElement);
    const int sortType = mScript.GetCastListSortType();
    element.SetAttribute(kSortOption, sortType == QSCastList::kSortSpeakingFirst ? kSpeakingFirst
                                      : sortType == QSCastList::kSortByUserOrder ? kUserOrder
                                                                                 : kAlphabetical);
    const QSXMLNewNode order(mXML, kCustomOrder);
    for (const std::string& name : mScript.GetCastListOrder()) {
        QSXMLNewNode character(mXML, kCharacter);
        character.AddText(name);
    }
}

void QSXMLCastListNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    int sortType = QSCastList::kSortByName;
    std::vector<std::string> order;
    if (element.IsValid()) {
        const std::string option = element.GetAttribute(kSortOption);
        if (option == kUserOrder)
            sortType = QSCastList::kSortByUserOrder;
        else if (option == kSpeakingFirst)
            sortType = QSCastList::kSortSpeakingFirst;
        const QSXMLReadNode customOrder(mXML, kCustomOrder);
        if (customOrder.IsValid()) {
            QSXMLStringVectorCollectionReader names(mXML);
            names.ReadCollection(kCharacter);
            order = names.GetStrings();
        }
    }
    mScript.SetCastListSortType(sortType);
    mScript.SetCastListOrderNames(std::move(order));
}
