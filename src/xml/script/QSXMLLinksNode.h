// The "Links" element of a script paragraph: one "Link" child ("Type" "ListItem", "Id") for each
// card of the script's boards that the paragraph's run links to.
#pragma once

#include "xml/base/QSXMLNodeReader.h"
#include "xml/base/QSXMLNodeWriter.h"

class QSSPParagraphRun;
class QSXMLSPRunText;

// Writes the links whose cards still exist, in the order of the cards' identifiers.
class QSXMLLinksNodeWriter : public QSXMLNodeWriter {
public:
    // Whether a link of the run has its card. A "Links" without one would read back as no link
    // and not be written again, so a file saved twice would differ.
    static bool HasLinksToWrite(QSSPParagraphRun& run);

    // Opens "Links" under the paragraph's element; the run must outlive the writer.
    QSXMLLinksNodeWriter(QSXML& xml, QSSPParagraphRun& run);
    void Write() override;

private:
    QSSPParagraphRun& mRun;
};

// "Links" has nothing of its own to read: its "Link" children are handed to the paragraph
// list's factory, which makes a QSXMLLinkNodeReader for each.
class QSXMLLinksNodeReader : public QSXMLNodeReader {
public:
    using QSXMLNodeReader::QSXMLNodeReader;

protected:
    void ReadElement() override {}
    void ReadAttributes() override {}
    void Apply() override {}
};

// Reads one "Link" of the paragraph being read into its run, which is made when the paragraph
// has none. Linking to cards is switched off, so the link is kept as read and no card changes;
// nothing the run or the script posts meanwhile reaches an observer.
class QSXMLLinkNodeReader : public QSXMLNodeReader {
public:
    // The reader stands on "Link" inside the paragraph being read; all must outlive it.
    QSXMLLinkNodeReader(QSXMLNodeReaderFactory& factory, QSXML& xml, QSXMLSPRunText& text)
        : QSXMLNodeReader(factory, xml), mText(text) {}

protected:
    void ReadElement() override {}
    // A "Type" other than "ListItem" is passed over; an "Id" that is no identifier names a fresh
    // one, which no card has.
    void ReadAttributes() override;
    void Apply() override {}

private:
    QSXMLSPRunText& mText;
};
