// The writer of a "Text" run of a text: its format and characters as the text has them.
#pragma once

#include "xml/paragraphs/QSXMLTextNodeWriter.h"

class QSXMLRunText;

class QSXMLRozavTextNodeWriter : public QSXMLTextNodeWriter {
public:
    // The text must outlive the writer.
    QSXMLRozavTextNodeWriter(QSXMLRunText& text, const QSGenericRange<int>& range, QSXML& xml)
        : QSXMLTextNodeWriter(xml, range), mText(text) {}

    // The range's format as a file keeps it: the live spelling checker's mark is drawn and never
    // stored, so a misspelt word is written without it, as is a range whose marks differ.
    static QSFontDesc GetStoredFormat(QSXMLRunText& text, const QSGenericRange<int>& range);

protected:
    QSFontDesc GetFontSpec() override;
    std::string GetText() override;
    QSXMLChangeTracking* GetChangeTracking() override;

private:
    QSXMLRunText& mText;
};
