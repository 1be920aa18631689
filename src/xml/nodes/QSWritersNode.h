// Reads and writes the "Writers" element: one "Writer" per writer of a document's list, with its
// name, colour and identifier, in the list's order.
#pragma once

#include <string>
#include <unordered_set>

class QSWriterManager;
class QSXML;

class QSWritersNode {
public:
    // Writer numbers are 16-bit: a list holds no more writers than that.
    static constexpr int kMostWriters = 32767;

    // Both must outlive the node.
    QSWritersNode(QSXML& xml, QSWriterManager& writers) : mXML(xml), mWriters(writers) {}

    // Adds "Writers" below the cursor's element, also for an empty list. With a set, only the
    // writers whose identifiers it holds are written, in the list's order.
    void Write(const std::unordered_set<std::string>* only = nullptr);
    // Adds a writer for every "Writer" child of the cursor's "Writers" child, but none whose
    // identifier the list holds already and none past kMostWriters, which one warning line
    // counts. Without the element the list stays as it is.
    void Read();

private:
    QSXML& mXML;
    QSWriterManager& mWriters;
};
