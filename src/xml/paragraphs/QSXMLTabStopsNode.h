// Reads and writes the "Tabstops" element of a paragraph of a plain text: one "Tabstop" child
// per stop, with its position in inches and its alignment.
#pragma once

#include "text/formats/QSTabstop.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNodeReader.h"
#include "xml/base/QSXMLNodeWriter.h"

#include <string>
#include <vector>

class QSRangeSpec;
class QSRozavText;

class QSXMLTabStopsNodeWriter : public QSXMLNodeWriter {
public:
    // Opens "Tabstops" below the cursor's element; the stops must outlive the writer.
    QSXMLTabStopsNodeWriter(QSXML& xml, const std::vector<QSTabstop>& stops)
        : QSXMLNodeWriter(xml, "Tabstops"), mStops(stops) {}

    // One "Tabstop" per stop, in order.
    void Write() override;

    // "Left", "Center", "Right" or "Decimal"; the empty text for any other kind.
    static std::string TypeToString(int kind);

private:
    void WriteTabstop(const QSTabstop& stop);

    const std::vector<QSTabstop>& mStops;
};

// Collects the usable "Tabstop" children of the cursor's element: a position that reads as a
// length of whole points that are not negative, and one of the four alignment names exactly.
// The others are passed over.
class QSXMLTabStopCollectionNodeReader : public QSXMLCollectionReader {
public:
    // The tree and the vector must outlive the reader.
    QSXMLTabStopCollectionNodeReader(QSXML& xml, std::vector<QSTabstop>& stops)
        : QSXMLCollectionReader(xml), mStops(stops) {}

    void Read() { ReadCollection("Tabstop"); }

protected:
    void ReadItem() override;

private:
    // -1 for a position that is no such length.
    int ReadPosition() const;
    // 0 for any text but the four names.
    int ReadType() const;

    std::vector<QSTabstop>& mStops;
};

// The stops of the cursor's "Tabstops" replace those of the paragraph being read, the last of
// the text, which its break took from the paragraph before.
class QSXMLTabStopsNodeReader : public QSXMLNodeReader {
public:
    // The text, the factory and the tree must outlive the reader.
    QSXMLTabStopsNodeReader(QSRozavText& text, QSXMLNodeReaderFactory& factory, QSXML& xml)
        : QSXMLNodeReader(factory, xml), mText(text) {}

    // The paragraphs of the range have exactly the stops given, in their order.
    static void ReplaceTabStops(QSRozavText& text, const std::vector<QSTabstop>& stops,
                                const QSRangeSpec& range);

protected:
    void ReadElement() override;
    void ReadAttributes() override {}
    void Apply() override {}

private:
    QSRozavText& mText;
};
