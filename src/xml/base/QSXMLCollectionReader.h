// The base of the readers of a run of like elements: every child of one name of the cursor's
// element, one call per child, in document order.
#pragma once

#include <string>

class QSXML;

class QSXMLCollectionReader {
public:
    // The tree must outlive the reader.
    explicit QSXMLCollectionReader(QSXML& xml) : mXML(xml) {}
    QSXMLCollectionReader(const QSXMLCollectionReader&) = delete;
    QSXMLCollectionReader& operator=(const QSXMLCollectionReader&) = delete;
    virtual ~QSXMLCollectionReader() = default;

    // Reads every child element of the name, passing over children of other names, and ends
    // with the cursor back on the element. False, with the cursor unmoved, when there is none.
    bool ReadCollection(const std::string& childName);

    QSXML& GetXML() const { return mXML; }

protected:
    // Reads the one child the cursor is on and leaves the cursor there.
    virtual void ReadItem() = 0;

private:
    QSXML& mXML;
};
