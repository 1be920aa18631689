// The writer of a "Text" run of a text: its format and characters as the text has them.
#pragma once

#include "xml/paragraphs/QSXMLTextNodeWriter.h"

class QSXMLRunText;

class QSXMLRozavTextNodeWriter : public QSXMLTextNodeWriter {
public:
    // The text must outlive the writer.
    QSXMLRozavTextNodeWriter(QSXMLRunText& text, const QSGenericRange<int>& range, QSXML& xml)
        : QSXMLTextNodeWriter(xml, range), mText(text) {}

protected:
    QSFontDesc GetFontSpec() override;
    std::string GetText() override;
    QSXMLChangeTracking* GetChangeTracking() override;

private:
    QSXMLRunText& mText;
};
