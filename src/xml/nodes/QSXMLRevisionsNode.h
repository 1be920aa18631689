// Reads and writes the "Revisions" element: the script's revision sets, one "Revision" child
// each, and the settings of how they show.
#pragma once

#include <string>

class QSColor;
class QSRevisionMgr;
class QSXML;

class QSXMLRevisionsNode {
public:
    // Both must outlive the node.
    QSXMLRevisionsNode(QSXML& xml, QSRevisionMgr& manager) : mXML(xml), mManager(manager) {}

    // Adds "Revisions" below the cursor's element, also for a manager without sets.
    void Write();
    // Replaces the manager's sets by those of the cursor's "Revisions" child and applies its
    // settings; without the element the manager keeps what it has.
    void Read();

    // The page colour a set of the name gets when its file gives none of the page colours: the
    // first colour word found in the lower-cased name, else white.
    static QSColor GetDefaultPageColor(const std::string& name);

private:
    QSXML& mXML;
    QSRevisionMgr& mManager;
};
