// Reads and writes the "SplitState" element: how a script window's panes were split and what
// each showed, with the display options of index cards and the scene view kept in the script
// text, so that a script reopens with its panes as they were left.
#pragma once

#include <cstdint>
#include <string>

class QSSPDocument;
class QSSPWindowPanes;
class QSXML;
struct QSSavedPanes;

class QSXMLSplitStateNode {
public:
    // Both must outlive the node.
    QSXMLSplitStateNode(QSXML& xml, QSSPDocument& document) : mXML(xml), mDocument(document) {}

    // Adds "SplitState" below the cursor's element: the script window's panes; without a
    // window, an all-zero arrangement and no panels.
    void Write();
    // Reads the cursor's "SplitState" child, whose card and scene options go into the script
    // text. The document's script window gets its default arrangement, then the one read when
    // there is one; without a window the document keeps what was read for the window it will
    // have. The cursor ends where it began.
    void Read();

private:
    // Gives the window the default arrangement, then the saved one when there is one.
    static void Apply(QSSPWindowPanes& panes, const QSSavedPanes& saved);
    QSSPWindowPanes* FindPanes() const;
    QSSavedPanes PanesToWrite() const;
    void WritePanel(int16_t type, int32_t mode);
    // The cursor is on a child of "SplitState"; an element that names no panel adds nothing.
    void ReadPanel(QSSavedPanes& saved);
    void ReadPanels(QSSavedPanes& saved);

    QSXML& mXML;
    QSSPDocument& mDocument;
};
