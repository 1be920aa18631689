// The base of every element reader of the document format: it reads its element's attributes
// and value, applies them, then hands each child node to the reader its factory makes for it.
// A whole document is read as one depth-first walk in document order.
#pragma once

class QSXML;
class QSXMLNodeReaderFactory;

// A reader lives for one ReadNode of one element: the parent's walk makes it, runs it and
// deletes it. Its fields hold what it collects between its steps.
class QSXMLNodeReader {
public:
    // Both must outlive the reader.
    QSXMLNodeReader(QSXMLNodeReaderFactory& factory, QSXML& xml) : mFactory(factory), mXML(xml) {}
    QSXMLNodeReader(const QSXMLNodeReader&) = delete;
    QSXMLNodeReader& operator=(const QSXMLNodeReader&) = delete;
    virtual ~QSXMLNodeReader() = default;

    // With the cursor on the reader's element: UpdateProgress, ReadAttributes, ReadElement and
    // Apply, then a reader from the factory for each child node in turn. Ends with the cursor
    // back on the element. An exception passes out with the cursor where it was thrown.
    virtual void ReadNode();

    QSXML& GetXML() const { return mXML; }
    QSXMLNodeReaderFactory& GetFactory() const { return mFactory; }

protected:
    // Each is called with the cursor on the element and leaves it there; a reader that reads
    // child elements itself moves into them and back.
    virtual void ReadElement() = 0;
    virtual void ReadAttributes() = 0;
    // Applies what was read to the model, before the children are read.
    virtual void Apply() = 0;
    // Counts the element in a count shared by every reader of the process, and posts a
    // progress increment of 20 for every twentieth element read.
    virtual void UpdateProgress();

private:
    QSXMLNodeReaderFactory& mFactory;
    QSXML& mXML;
};
