// Reads and writes the "LockedPages" element: one "LockedPage" per locked page of a script, in
// the locked-page manager's order.
#pragma once

#include <string>

class QSLockedPageMgr;
class QSPageRun;
class QSXML;

class QSXMLLockedPagesNode {
public:
    // Both must outlive the node.
    QSXMLLockedPagesNode(QSXML& xml, QSLockedPageMgr& manager) : mXML(xml), mManager(manager) {}

    // Adds "LockedPages" below the cursor's element; without locked pages it is empty.
    void Write();
    // Replaces the manager's locked pages by those of the cursor's "LockedPages" child, and
    // lays the script out again at the breaks they make. Pages that begin beyond the highest
    // position are dropped. Without the element the manager keeps its pages.
    void Read(int highestPosition);

    // An empty text gives 0, and so does a value below -1; anything else reads as "%d" does.
    static int ToCount(const std::string& text);

private:
    void WritePage(const QSPageRun& run);

    QSXML& mXML;
    QSLockedPageMgr& mManager;
};
