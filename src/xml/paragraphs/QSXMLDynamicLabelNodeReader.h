// Reads a "DynamicLabel" element of a header, footer or watermark paragraph: a label whose
// text each page computes, appended to the text in the label's font where it stood among the
// paragraph's runs.
#pragma once

#include "text/formats/QSFontDesc.h"
#include "xml/base/QSNullXMLNodeReader.h"

#include <string>

class QSRozavText;

class QSXMLDynamicLabelNodeReader : public QSNullXMLNodeReader {
public:
    // All three must outlive the reader.
    QSXMLDynamicLabelNodeReader(QSXMLNodeReaderFactory& factory, QSXML& xml, QSRozavText& text)
        : QSNullXMLNodeReader(factory, xml), mText(text) {}

    // The label kind of a "Type" text, as QSHeaderDisplayObject numbers the kinds; 0 for a
    // text that names none, which is compared exactly.
    static int KindOfType(const std::string& type);
    // The "Type" text of a label kind; empty for a kind that has none.
    static std::string TypeOfKind(int kind);

protected:
    // "Last Revised", the older name of the collated revisions, reads as "Collated Revisions".
    void ReadAttributes() override;
    // A type that names no label inserts nothing.
    void Apply() override;

private:
    QSRozavText& mText;
    std::string mType;
    QSFontDesc mFontDesc;
};
