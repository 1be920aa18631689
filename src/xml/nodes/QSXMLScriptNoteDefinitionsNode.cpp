/*
 * Rebuilds the note definitions of a script's note manager from XML, so that the list holds at
 * least one definition after a read. Read() empties the list, lets the collection reader call
 * ReadItem() for the definition elements, and then turns the active number into a list position.
 * That last step has to wait until the list is complete.
 */
#include "xml/nodes/QSXMLScriptNoteDefinitionsNode.h"

#include "script/notes/QSScriptNoteMgr.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

#include <algorithm>

namespace {

constexpr const char* kDefinitions = "ScriptNoteDefinitions";
constexpr const char* kDefinition = "ScriptNoteDefinition";

} // namespace

void QSXMLScriptNoteDefinitionsNode::Read() {
    std::vector<QSNoteMarker>& definitions = mNotes.GetNoteDefinitions();
    definitions.clear();
    const QSXMLReadNode node(GetXML(), kDefinitions);
    if (!node.IsValid()) {
        AddDefaultDefinition();
        return;
    }
    ReadCollection(kDefinition);
    if (definitions.empty())
        AddDefaultDefinition();
    const int active = GetXML().GetIntAttribute("Active");
    const auto found =
        std::find_if(definitions.begin(), definitions.end(),
                     [&](const QSNoteMarker& marker) { return marker.GetNumber() == active; });
    // The manager takes a position in the list, not the number: with numbers 4, 7 and 9 read and
    // an active number of 7, it gets 1. A number that no definition carries selects the first.
    mNotes.SetActiveDefinition(
        found == definitions.end() ? 0 : static_cast<int>(found - definitions.begin()));
}

void QSXMLScriptNoteDefinitionsNode::ReadItem() {
    const QSXML& xml = GetXML();
    const int number = xml.GetIntAttribute("ID");
    if (number < 0)
        return;
    QSNoteMarker definition;
    definition.SetNumber(number);
    definition.SetName(xml.GetAttribute("Name"));
    const std::string marker = xml.GetAttribute("Marker");
    if (!marker.empty())
        definition.SetMarkerChar(static_cast<signed char>(marker[0]));
    definition.SetColor(QSXMLUtils::ColorFromText(xml.GetAttribute("Color")));
    if (QSNoteMarker* same = mNotes.FindDefinition(number))
        *same = definition;
    else
        mNotes.GetNoteDefinitions().push_back(definition);
}

void QSXMLScriptNoteDefinitionsNode::AddDefaultDefinition() {
    mNotes.GetNoteDefinitions().emplace_back();
}
