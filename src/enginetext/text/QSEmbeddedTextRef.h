// An embedded object that holds a text of its own: the hidden text of an omitted scene, say. Its
// data in the engine record is the common part of every object followed by the text's stream
// form.
#pragma once

#include "enginetext/embedded/QSRozavEmbeddedRef.h"

#include <memory>

class QSRozavText;

class QSEmbeddedTextRef : public QSRozavEmbeddedRef {
public:
    // An object of the kind with an empty text in the application's default font.
    explicit QSEmbeddedTextRef(int kind);
    // The object a record holds, text included. A record that holds no object of the program
    // gives an empty object; one whose text cannot be read, or that nests objects too deeply,
    // raises "Corrupted file". Objects re-created from the same data share one text.
    explicit QSEmbeddedTextRef(mem_reference embed);

    // The text the object holds. It may be shared with copies of this object and with others
    // re-created from the same data: change it only through SetText.
    QSRozavText& GetText() const { return *mText; }
    // The object takes a copy of the engine text (without the data of a derived text). On a
    // screen of high resolution the copy is scaled.
    void SetText(QSRozavText& text);

    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    std::shared_ptr<QSRozavText> mText;
};
