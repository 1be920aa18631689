// A scoped step of an XML tree's cursor: a handle moves the cursor down one element when it is
// made and back up when it is destroyed, so every writer and reader of the document format
// leaves the cursor on the element where it began, also when it fails half-way.
#pragma once

#include <string>

class QSXML;

// Handles on one tree are destroyed in the reverse order of their making, as nested scopes do.
// Operations act on the tree's current node at the moment of the call: that is the handle's
// element only while no later handle on the same tree is alive.
class QSXMLNodeAccess {
public:
    QSXMLNodeAccess(const QSXMLNodeAccess&) = delete;
    QSXMLNodeAccess& operator=(const QSXMLNodeAccess&) = delete;
    // Moves the cursor back up when this handle moved it down.
    virtual ~QSXMLNodeAccess() = 0;

    void AddText(const std::string& text);
    void SetAttribute(const std::string& name, const std::string& value);
    // Written as "%d".
    void SetIntAttribute(const std::string& name, int value);

protected:
    // The tree must outlive the handle.
    QSXMLNodeAccess(QSXML& xml, bool opened) : mXML(xml), mOpened(opened) {}

    QSXML& GetXML() const { return mXML; }
    bool IsOpened() const { return mOpened; }

private:
    QSXML& mXML;
    bool mOpened;
};
