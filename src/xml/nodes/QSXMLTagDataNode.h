// Reads and writes the "TagData" element: the script's tag categories, tag definitions with
// their links, and the tag numbers the text carries with the definitions of each.
#pragma once

#include "core/base/QSUUID.h"

#include <string>

class QSScript;
class QSXML;

class QSXMLTagDataNode {
public:
    // The cursor on the root element; both must outlive the node.
    QSXMLTagDataNode(QSXML& xml, QSScript& script) : mXML(xml), mScript(script) {}
    virtual ~QSXMLTagDataNode() = default;

    // The three parts in turn, each only after the one before succeeded; then, found or not,
    // the manager finishes loading. True when all three were read. The cursor ends where it
    // began.
    virtual bool Read();
    // With the cursor on "TagData"; each leaves it there. A definition or tag that cannot be
    // taken is skipped with a warning, and the reading goes on.
    virtual bool ReadCategories();
    virtual bool ReadDefinitions();
    virtual bool ReadTags();
    // Always written; the tags only for the numbers the text carries, the table left as it is.
    virtual void Write();
    virtual void WriteCategories();
    virtual void WriteDefinitions();
    virtual void WriteTags();

    // A missing attribute or one that is no UUID gives a fresh UUID.
    static QSUUID ReadUUIDAttribute(QSXML& xml, const std::string& name);

private:
    QSXML& mXML;
    QSScript& mScript;
};
