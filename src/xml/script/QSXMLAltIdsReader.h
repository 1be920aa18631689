// Reads the "Alts" element of a script paragraph: the current alternate of the paragraph's run
// and the identifiers of its alternates, one "AltId" child each, in the run's order.
#pragma once

#include "xml/base/QSXMLNodeReader.h"

class QSXMLSPRunText;

class QSXMLAltIdsReader : public QSXMLNodeReader {
public:
    // The reader stands on "Alts" inside the paragraph being read; all must outlive it.
    QSXMLAltIdsReader(QSXMLNodeReaderFactory& factory, QSXML& xml, QSXMLSPRunText& text)
        : QSXMLNodeReader(factory, xml), mText(text) {}

protected:
    // The run of the paragraph, made when it has none, takes "Current" (-1 when absent or no
    // number) and each identifier once. The current alternate is set again once the
    // identifiers are in, so that -1, or a value past their number, stands on the last.
    void ReadElement() override;
    void ReadAttributes() override {}
    void Apply() override {}

private:
    QSXMLSPRunText& mText;
};
