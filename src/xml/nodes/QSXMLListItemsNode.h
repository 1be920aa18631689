// Reads and writes the "ListItems" element: the beats of a script's boards with their titles,
// colours, card texts and page goals, and the connectors drawn between beats.
#pragma once

#include "core/base/QSUUID.h"
#include "core/prefs/QSColor.h"

#include <string>

class QSListItem;
class QSScript;
class QSXML;

class QSXMLListItemsNode {
public:
    // Both must outlive the node.
    QSXMLListItemsNode(QSXML& xml, QSScript& script) : mXML(xml), mScript(script) {}

    // Adds "ListItems" below the cursor's element, with its content.
    void Write();
    // One "ListItem" per beat and per connector into the cursor's element, in the order each
    // list holds them; items of other kinds are not written.
    void WriteContent();
    // Adds the items of the cursor's "ListItems" child to the script's lists; no notification
    // reaches anyone meanwhile. Items of an unknown type are passed over, and a list keeps the
    // first of two items with one identifier. The cursor ends where it began.
    void Read();

private:
    void WriteBeat(const QSListItem& beat);
    void WriteConnector(const QSListItem& connector);
    void ReadItem();
    void ReadBeat(QSListItem& beat, const std::string& type, const QSColor& color);
    // The cursor's "SubordinateTo": only a page goal reaches the script.
    void ReadBeatRelationNode(const QSUUID& id, const std::string& type);

    QSXML& mXML;
    QSScript& mScript;
};
