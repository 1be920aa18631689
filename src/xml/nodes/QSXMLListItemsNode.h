// Reads and writes the "ListItems" element: the beats of a script's boards with their titles,
// colours, card texts and page goals, and the connectors drawn between beats.
#pragma once

#include "core/base/QSUUID.h"
#include "core/prefs/QSColor.h"
#include "xml/base/QSXMLAsyncNodeBase.h"

#include <string>

class QSListItem;
class QSScript;
class QSXML;

// Written with its base's Write, on the main thread: the card texts live in the engine, whose
// memory only the main thread may touch, so the node is not written on a thread of its own.
class QSXMLListItemsNode : public QSXMLScriptAsyncNode<QSXMLListItemsNode> {
public:
    // Both must outlive the node; the script is not null.
    QSXMLListItemsNode(QSXML& xml, QSScript* script) : QSXMLScriptAsyncNode(xml, script) {}

    const char* GetNodeName() const override;
    // Adds the items of the cursor's "ListItems" child to the script's lists; no notification
    // reaches anyone meanwhile. Items of an unknown type are passed over, and a list keeps the
    // first of two items with one identifier. The cursor ends where it began.
    void Read() override;

protected:
    // One "ListItem" per beat and per connector into the cursor's element, in the order each
    // list holds them; items of other kinds are not written.
    void WriteContent() override;

private:
    void WriteBeat(const QSListItem& beat);
    void WriteConnector(const QSListItem& connector);
    void ReadItem();
    void ReadBeat(QSListItem& beat, const std::string& type, const QSColor& color);
    // The cursor's "SubordinateTo": only a page goal reaches the script.
    void ReadBeatRelationNode(const QSUUID& id, const std::string& type);
};
