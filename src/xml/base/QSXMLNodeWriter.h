// The base of every element writer of the document format: it opens its element when it is
// made, Write fills in the attributes and children, and destroying it closes the element.
#pragma once

#include <memory>
#include <string>

class QSXML;
class QSXMLNewNode;

// Writers nest in scopes, so elements close in the reverse order of their opening.
class QSXMLNodeWriter {
public:
    // Made with the cursor on the element that is to hold the new one, which becomes current.
    QSXMLNodeWriter(QSXML& xml, const std::string& elementName);
    QSXMLNodeWriter(const QSXMLNodeWriter&) = delete;
    QSXMLNodeWriter& operator=(const QSXMLNodeWriter&) = delete;
    virtual ~QSXMLNodeWriter();

    // Sets the element's attributes and writes its children, each by a further writer or a
    // QSXMLNewNode made and destroyed inside.
    virtual void Write() = 0;

    QSXML& GetXML() const { return mXML; }

protected:
    // The handle of the writer's element. A copy kept beyond the writer keeps the element open,
    // and the cursor inside it, until the last copy is released.
    const std::shared_ptr<QSXMLNewNode>& GetNode() const { return mNode; }

private:
    std::shared_ptr<QSXMLNewNode> mNode;
    QSXML& mXML;
};
