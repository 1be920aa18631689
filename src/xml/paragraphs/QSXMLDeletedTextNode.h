// Reads and writes the "DeletedText" element: one "DeletedTextLocation" per place where tracked
// text was deleted in one text, in offset order.
#pragma once

#include "script/deletions/QSDeletionMgr.h"

#include <optional>

class QSXML;

class QSXMLDeletedTextNode {
public:
    // Both must outlive the node.
    QSXMLDeletedTextNode(QSXML& xml, QSDeletionMgr& manager) : mXML(xml), mManager(manager) {}

    // Normalises the manager's places, then adds "DeletedText" below the cursor's element;
    // nothing without places.
    void Write();
    // Replaces the manager's places by those of the cursor's "DeletedText" child; a location
    // whose offset or revision is missing, negative or no number is skipped, and so is one past
    // the end of the owning text when it is given. Without the element the manager keeps its
    // places.
    void Read(const std::optional<QSDeletionMgr::OwningText>& owner = std::nullopt);

private:
    QSXML& mXML;
    QSDeletionMgr& mManager;
};
