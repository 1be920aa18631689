// Reads and writes the "Outlines" element: whether the script text hides the hidden text of its
// outline paragraphs.
#pragma once

#include "xml/base/QSXMLNodeReader.h"
#include "xml/base/QSXMLNodeWriter.h"

class QSRozavText;

// "Hidden" is "Yes" while the text does not display hidden text.
class QSXMLOutlinesWriter : public QSXMLNodeWriter {
public:
    // Opens "Outlines" below the cursor's element; the text must outlive the writer.
    QSXMLOutlinesWriter(QSXML& xml, QSRozavText& text);
    void Write() override;

private:
    QSRozavText& mText;
};

// Applies the element to the text without a notification reaching anyone. An element without
// a usable "Hidden" displays hidden text; without the element the text keeps its setting.
class QSXMLOutlinesReader : public QSXMLNodeReader {
public:
    // The factory, the tree and the text must outlive the reader.
    QSXMLOutlinesReader(QSXMLNodeReaderFactory& factory, QSXML& xml, QSRozavText& text)
        : QSXMLNodeReader(factory, xml), mText(text) {}

    // Reads the cursor's "Outlines" child; the cursor ends where it began.
    void ReadNode() override;

protected:
    void ReadElement() override {}
    void ReadAttributes() override;
    void Apply() override;

private:
    QSRozavText& mText;
    bool mHidden = false;
};
