#include "xml/nodes/QSXMLFilterSetsNode.h"

#include "core/filters/QSFilterSetManager.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "script/document/QSScript.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <deque>
#include <list>
#include <tuple>
#include <utility>
#include <vector>
#include <functional>
#include <memory>

namespace {

constexpr const char* kFilterSets = "FilterSets";
constexpr const char* kFilterSet = "FilterSet";
constexpr const char* kFilter = "Filter";
constexpr const char* kMatch = "Match";
constexpr const char* kDefault = "Default";

// The filter of the "Filter" element the cursor is on, with its chain of inner filters down to
// the depth; the cursor ends where it began.
QSFilter ReadFilter(QSXML& xml, int depth) {
    QSFilter filter(xml.GetAttribute("Name"),
                    xml.HasAttribute("Index") ? QSStringUtils::ToInt(xml.GetAttribute("Index")) : 0,
                    xml.GetAttribute("Value"), nullptr);
    if (depth >= QSXMLFilterSetsNode::kMaxDepth)
        return filter;
    if (xml.MoveToChild(kFilter)) {
        filter.mValue = std::make_shared<QSFilter>(ReadFilter(xml, depth + 1));
        xml.MoveToParent();
    } else if (xml.MoveToChild(kMatch)) {
        filter.mValue = std::make_shared<QSFilter>(xml.GetText());
        xml.MoveToParent();
    }
    return filter;
}

// The set of the "FilterSet" element the cursor is on; "Match" children read as filters with
// an empty name, as the writer writes a filter without a value.
QSFilterSet ReadSet(QSXML& xml) {
    QSFilterSet set;
    if (!xml.MoveToFirstChild())
        return set;
    do {
        if (xml.GetName() == kFilter)
            set.insert(ReadFilter(xml, 1));
        else if (xml.GetName() == kMatch)
            set.insert(QSFilter(xml.GetText()));
    } while (xml.MoveToNextSibling());
    xml.MoveToParent();
    return set;
}

void WriteFilter(QSXML& xml, const QSFilter& filter, int depth) {
    if (!filter.mValue) {
        QSXMLNewNode match(xml, kMatch);
        match.AddText(filter.mKey);
        return;
    }
    QSXMLNewNode element(xml, kFilter);
    element.SetAttribute("Name", filter.mName);
    element.SetAttribute("Index", QSStringUtils::FromInt(filter.mIndex));
    element.SetAttribute("Value", filter.mKey);
    // The reader stops at the same depth.
    if (depth < QSXMLFilterSetsNode::kMaxDepth)
        WriteFilter(xml, *filter.mValue, depth + 1);
}

// A set's filters in a fixed order, so that the same sets always write the same bytes whatever
// order their hashing gave them.
std::vector<const QSFilter*> Ordered(const QSFilterSet& set) {
    std::vector<const QSFilter*> filters;
    for (const QSFilter& filter : set)
        filters.push_back(&filter);
    std::sort(filters.begin(), filters.end(), [](const QSFilter* a, const QSFilter* b) {
        return std::tie(a->mIndex, a->mName, a->mKey) < std::tie(b->mIndex, b->mName, b->mKey);
    });
    return filters;
}

bool SetBefore(const std::vector<const QSFilter*>& a, const std::vector<const QSFilter*>& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](const QSFilter* x, const QSFilter* y) {
            return std::tie(x->mIndex, x->mName, x->mKey) < std::tie(y->mIndex, y->mName, y->mKey);
        });
}

} // namespace

void QSXMLFilterSetsNode::Read(const std::string& identifier) {
    // Options without sets make no manager, so that a file saved again keeps its bytes.
    if (!mXML.MoveToChild(kFilterSets))
        return;
    mXML.MoveToParent();
    QSFilterSetManagerBase* manager = mScript.FindFilterSetManager(identifier);
    if (manager == nullptr) {
        std::unique_ptr<QSFilterSetManagerBase> made =
            std::make_unique<QSFilterSetManager<QSNavCharacterFilterSetHasher>>();
        manager = mScript.AddFilterSetManager(identifier, made);
        if (manager == nullptr)
            return;
    }
    std::deque<QSFilterSet> sets;
    if (mXML.MoveToChild(kFilterSets)) {
        do {
            if (!mXML.MoveToChild(kFilterSet))
                continue;
            do {
                const bool isDefault = mXML.GetAttribute(kDefault) == "Yes";
                QSFilterSet set = ReadSet(mXML);
                if (set.empty())
                    continue;
                if (isDefault)
                    sets.push_back(std::move(set));
                else
                    sets.push_front(std::move(set));
            } while (mXML.MoveToNextSibling(kFilterSet));
            mXML.MoveToParent();
        } while (mXML.MoveToNextSibling(kFilterSets));
        mXML.MoveToParent();
    }
    for (const QSFilterSet& set : sets)
        manager->Add(set);
}

void QSXMLFilterSetsNode::Write(const std::string& identifier) {
    const QSFilterSetManagerBase* manager = mScript.FindFilterSetManager(identifier);
    if (manager == nullptr)
        return;
    const QSXMLNewNode element(mXML, kFilterSets);
    const QSFilterSet* current = manager->GetCurrent();
    const std::list<QSFilterSet> all = manager->GetAll();
    std::vector<std::pair<const QSFilterSet*, std::vector<const QSFilter*>>> sets;
    for (const QSFilterSet& set : all)
        sets.emplace_back(&set, Ordered(set));
    std::stable_sort(sets.begin(), sets.end(),
                     [](const auto& a, const auto& b) { return SetBefore(a.second, b.second); });
    for (const auto& [set, filters] : sets) {
        QSXMLNewNode setElement(mXML, kFilterSet);
        if (current != nullptr && *set == *current)
            setElement.SetAttribute(kDefault, "Yes");
        for (const QSFilter* filter : filters)
            WriteFilter(mXML, *filter, 1);
    }
}
