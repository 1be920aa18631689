// A "Picture" element of a paragraph: where a picture stands among the paragraph's runs, with
// the identifier of its image and its size. The image's bytes are written once, in "Images".
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "enginetext/embedded/QSEmbeddedImage.h"
#include "xml/base/QSNullXMLNodeReader.h"
#include "xml/base/QSXMLNodeWriter.h"

class QSXMLRozavRunText;

class QSXMLPictureReader : public QSNullXMLNodeReader {
public:
    // All three must outlive the reader.
    QSXMLPictureReader(QSXMLNodeReaderFactory& factory, QSXML& xml, QSXMLRozavRunText& text)
        : QSNullXMLNodeReader(factory, xml), mText(text) {}

protected:
    // A missing or empty "Id" is the nil identifier; a missing or unreadable size side is -1.
    void ReadAttributes() override;
    // Appends the picture to the text, where the paragraph's runs are being read in.
    void ReadElement() override;

private:
    QSXMLRozavRunText& mText;
    QSGenericDimension<int> mSize{-1, -1};
    QSUUID mId = QSUUIDTools::Nil();
};

class QSXMLPictureWriter : public QSXMLNodeWriter {
public:
    // Opens "Picture" for the picture the engine record holds.
    QSXMLPictureWriter(QSXML& xml, mem_reference embed)
        : QSXMLNodeWriter(xml, "Picture"), mImage(embed) {}

    // The identifier and size; the identifier joins the images the save writes.
    void Write() override;

private:
    QSEmbeddedImage mImage;
};
