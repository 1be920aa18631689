// A stream object whose stored form is its name: the base of the document's named list
// entries (characters, actors, named colours, notes and the like).
#pragma once

#include "core/streams/QSStreamObject.h"

#include <string>

class QSNameObject : public QSStreamObject {
public:
    QSNameObject() = default;
    explicit QSNameObject(std::string name) : mName(std::move(name)) {}
    QSNameObject(const QSNameObject&) = default;
    QSNameObject& operator=(const QSNameObject&) = default;

    // The name as a string (length and bytes), in the stream's legacy text encoding for old
    // files.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    virtual std::string GetName() const { return mName; }
    virtual void SetName(const std::string& name) { mName = name; }

    // Orders and matches lists of named objects by name, ignoring letter case.
    static bool LessNoCase(const QSNameObject& a, const QSNameObject& b);
    static bool EqualsNoCase(const QSNameObject& a, const QSNameObject& b);

private:
    std::string mName;
};
