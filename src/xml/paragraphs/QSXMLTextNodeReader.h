// The reader of a "Text" element: a run of characters in one font, appended to the end of the
// text being read, with its tracked changes when the text's document keeps them.
#pragma once

#include "text/formats/QSFontDesc.h"
#include "xml/base/QSXMLNodeReader.h"

#include <string>

class QSXMLRunText;

class QSXMLTextNodeReader : public QSXMLNodeReader {
public:
    // All three must outlive the reader.
    QSXMLTextNodeReader(QSXMLNodeReaderFactory& factory, QSXML& xml, QSXMLRunText& text)
        : QSXMLNodeReader(factory, xml), mText(text) {}

    QSXMLRunText& GetText() const { return mText; }

protected:
    void ReadElement() override;
    void ReadAttributes() override;
    // The run starts from the font the text has at its end (in a script, its paragraph's
    // element's), and only the fields the file gave change it.
    void Apply() override;

private:
    QSXMLRunText& mText;
    QSFontDesc mFontDesc;
    std::string mCharacters;
};
