// Reads and writes the "WriterMarkup" element: the change-tracking state of a document as
// "State" ("On", "Paused" or "Off"), and one "Markup" per entry of a script's writer markups,
// which name the writers of the tracked changes in its paragraphs.
#pragma once

class QSChangeTracker;
class QSWriterMarkups;
class QSXML;

class QSWriterMarkupNode {
public:
    // All three must outlive the node.
    QSWriterMarkupNode(QSXML& xml, QSChangeTracker& tracker, QSWriterMarkups& markups)
        : mXML(xml), mTracker(tracker), mMarkups(markups) {}

    // Adds "WriterMarkup" below the cursor's element with every entry, whatever the state:
    // marks stay in the text while tracking is off, and each names its writer through its entry.
    void Write();
    // Sets the entry of every "Markup" child with a usable "Id", whatever the state; before the
    // paragraphs, whose marks look their writers up here.
    void ReadMarkups();
    // Applies "State" to the tracker: "On" tracks, "Paused" suspends, anything else is off.
    // Without the element the tracker keeps its state.
    void ReadState();

private:
    QSXML& mXML;
    QSChangeTracker& mTracker;
    QSWriterMarkups& mMarkups;
};
