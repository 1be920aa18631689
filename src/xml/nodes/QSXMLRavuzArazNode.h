// Reads and writes the "RavuzAraz" element: the script text's six completion lists, each an
// element of item elements whose texts are the entries, and the separators of a scene heading's
// parts as "Separator" attributes of "SceneIntros" and "TimesOfDay".
#pragma once

#include <cstddef>

class QSSPText;
class QSXML;
struct QSRavuzArazLists;

class QSXMLRavuzArazNode {
public:
    // The entries read into one list at most; the rest of a longer list are dropped.
    static constexpr size_t kMaxEntries = 20000;

    // Both must outlive the node.
    QSXMLRavuzArazNode(QSXML& xml, QSSPText& text) : mXML(xml), mText(text) {}

    // Adds the element below the cursor's element; nothing while every list and separator is
    // empty, as in a script that never had lists.
    void Write();
    // Without the element the lists stay as they are; with it, every list and separator is
    // replaced by what it holds (a missing list or separator reads as empty). The cursor ends
    // where it began, and a failure of the tree leaves the lists as they were.
    void Read();
    // The same into lists of no text; false, and the lists unchanged, without the element.
    static bool ReadInto(QSXML& xml, QSRavuzArazLists& lists);

private:
    QSXML& mXML;
    QSSPText& mText;
};
