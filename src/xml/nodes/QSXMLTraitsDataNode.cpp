#include "xml/nodes/QSXMLTraitsDataNode.h"

#include "core/base/QSUUID.h"
#include "script/characters/QSTraitManager.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xmltree/QSXML.h"

#include <functional>
#include <set>
#include <vector>

namespace {

constexpr const char* kTraits = "Traits";
constexpr const char* kTrait = "Trait";
constexpr const char* kHolders = "Holders";
constexpr const char* kHolder = "Holder";
constexpr const char* kAttributes = "Attributes";
constexpr const char* kAttribute = "Attribute";

// A text that is no identifier reads as a new one, so that it aliases nothing.
QSUUID ReadID(QSXML& xml) {
    return QSUUIDTools::FromString(xml.GetAttribute("ID"));
}

// Calls the visitor with the cursor on each child of the name of each child of the group
// name; the cursor ends where it began.
void VisitChildren(QSXML& xml, const char* group, const char* name,
                   const std::function<void()>& visit) {
    const QSXMLReadNode element(xml, group);
    if (!element.IsValid() || !xml.MoveToChild(name))
        return;
    do {
        visit();
    } while (xml.MoveToNextSibling(name));
    xml.MoveToParent();
}

} // namespace

void QSXMLTraitsDataNode::Read() {
    const QSXMLReadNode element(mXML, GetElementName());
    if (!element.IsValid())
        return;
    ReadTraits(false);
    ReadHolders(false);
}

void QSXMLTraitsDataNode::ReadForMerge() {
    const QSXMLReadNode element(mXML, GetElementName());
    if (!element.IsValid())
        return;
    QSTraitManager& traits = GetTraits();
    traits.ClearRemaps();
    ReadTraits(true);
    ReadHolders(true);
    traits.EndMerge();
}

void QSXMLTraitsDataNode::ReadTraits(bool merge) {
    QSTraitManager& traits = GetTraits();
    VisitChildren(mXML, kTraits, kTrait, [&] {
        const QSUUID traitId = ReadID(mXML);
        const std::string name = mXML.GetAttribute("Name");
        if (merge)
            traits.MergeTrait(name, traitId);
        else
            traits.AddTraitWithID(name, traitId);
        VisitChildren(mXML, kAttributes, kAttribute, [&] {
            const QSUUID valueId = ReadID(mXML);
            const std::string value = QSTraitManager::CleanValueName(mXML.GetText());
            // Recorded under the trait read, also when the trait itself was refused.
            if (merge)
                traits.MergeValue(value, valueId, name);
            else
                traits.AddValueWithIDs(value, valueId, traitId);
        });
    });
}

void QSXMLTraitsDataNode::ReadHolders(bool merge) {
    QSTraitManager& traits = GetTraits();
    VisitChildren(mXML, kHolders, kHolder, [&] {
        const std::string name = mXML.GetAttribute("Name");
        VisitChildren(mXML, kAttributes, kAttribute, [&] {
            const QSUUID valueId = ReadID(mXML);
            // A value the model does not hold would file the holder under no trait.
            if (merge)
                traits.MergeCharacterValue(valueId, name);
            else
                traits.SetCharacterValueByID(valueId, name);
        });
    });
}

void QSXMLTraitsDataNode::Write() {
    const QSXMLNewNode element(mXML, GetElementName());
    // A copy: what is written is what the model held when writing began.
    const QSTraitManager traits = GetTraits();
    if (traits.GetTraits().empty())
        return;
    {
        const QSXMLNewNode traitsElement(mXML, kTraits);
        for (const auto& [name, traitId] : traits.GetTraits()) {
            QSXMLNewNode trait(mXML, kTrait);
            trait.SetAttribute("Name", name);
            trait.SetAttribute("ID", QSUUIDTools::ToString(traitId));
            trait.SetAttribute("Type", "text");
            const std::map<QSUUID, std::string> values = traits.GetValues(name);
            if (values.empty())
                continue;
            const QSXMLNewNode attributes(mXML, kAttributes);
            for (const auto& [valueId, value] : values) {
                QSXMLNewNode attribute(mXML, kAttribute);
                attribute.SetAttribute("ID", QSUUIDTools::ToString(valueId));
                attribute.AddText(QSTraitManager::CleanValueName(value));
            }
        }
    }
    // A value of a trait the model does not hold (one a file named twice) is written with no
    // trait, so a holder's value of it would be dropped at the next open: it is left out now,
    // and so is a holder left with no value, which the next open would not make.
    std::set<QSUUID> traitIds;
    for (const auto& [name, traitId] : traits.GetTraits())
        traitIds.insert(traitId);
    const QSXMLNewNode holders(mXML, kHolders);
    for (const auto& [name, values] : traits.GetCharacters()) {
        std::vector<QSUUID> kept;
        for (const auto& [traitId, valueId] : values) {
            if (traitIds.count(traitId) != 0)
                kept.push_back(valueId);
        }
        if (kept.empty())
            continue;
        QSXMLNewNode holder(mXML, kHolder);
        holder.SetAttribute("Name", name);
        const QSXMLNewNode attributes(mXML, kAttributes);
        for (const QSUUID& valueId : kept) {
            QSXMLNewNode attribute(mXML, kAttribute);
            attribute.SetAttribute("ID", QSUUIDTools::ToString(valueId));
        }
    }
}
