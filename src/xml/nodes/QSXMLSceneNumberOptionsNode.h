// Reads and writes the "SceneNumberOptions" element: how a script numbers inserted scenes, on
// which sides of the page the numbers show, where, and in which font.
#pragma once

class QSSceneNumberMgr;
class QSXML;

class QSXMLSceneNumberOptionsNode {
public:
    // Both must outlive the node.
    QSXMLSceneNumberOptionsNode(QSXML& xml, QSSceneNumberMgr& manager)
        : mXML(xml), mManager(manager) {}

    // Adds the element below the cursor's element. A scheme other than the two known ones is
    // left out.
    void Write();
    // Each attribute that is missing or does not read keeps the manager's setting; so does a
    // file without the element. The cursor ends where it began.
    void Read();

private:
    QSXML& mXML;
    QSSceneNumberMgr& mManager;
};
