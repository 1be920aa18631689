// Reads and writes the "AltCollection" element of a script: one "Alt" per alternate text of the
// script's alternates manager, in ascending identifier order, with its identifier as "Id" and
// its text as plain paragraphs.
#pragma once

class QSAltManager;
class QSChangeTracker;
class QSXML;

class QSXMLAltCollection {
public:
    // Both must outlive the node.
    QSXMLAltCollection(QSXML& xml, QSAltManager& manager) : mXML(xml), mManager(manager) {}

    // Appends "AltCollection" to the cursor's element; nothing for a manager without
    // alternates.
    void Write();
    // Reads the cursor's "AltCollection" child into the manager, a text stored earlier under an
    // identifier replaced; nothing without the element. With a change tracker, the tracked
    // changes of the texts' runs are read. An "Alt" without a usable "Id" (absent, no number
    // or outside the identifiers' range) is skipped, with one warning line for all of them.
    void Read(QSChangeTracker* tracker);

private:
    QSXML& mXML;
    QSAltManager& mManager;
};
