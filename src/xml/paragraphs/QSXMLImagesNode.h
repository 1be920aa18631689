// The "Images" section: the bytes of every image the document's pictures name, once each, as
// "Image" elements in base-85 text. The images are encoded and decoded on a few worker
// threads; the section's write and read return when all of them have ended.
#pragma once

#include "core/base/QSUUID.h"
#include "xml/base/QSXMLAsyncNodeBase.h"

class QSRozavText;

class QSXMLImagesNode : public QSXMLAsyncNodeBase {
public:
    // The text is the one whose pictures the read lays out again; it may be null for a write.
    QSXMLImagesNode(QSXML& xml, QSRozavText* text) : QSXMLAsyncNodeBase(xml), mText(text) {}

    const char* GetNodeName() const override { return "Images"; }
    // The data read goes to the records of the pictures read before; an image that no picture
    // names is dropped. An image whose data cannot be read keeps its element as it was, to be
    // written back unchanged, and the read warns once. Pictures are then laid out at their size.
    void Read() override;

    // The images the next "Images" written holds, in the order the pictures were written. Every
    // save empties it first; main thread only, one save at a time.
    static void AddPendingImage(const QSUUID& id);
    static void ClearPendingImages();

protected:
    // Takes the pending images out of the set and the store on the calling thread; a failure of
    // one image's encoding ends the write with it.
    ContentWriter GetContentWriter() const override;
    void WriteContent() override { GetContentWriter()(GetXML()); }

private:
    QSRozavText* mText;
};
