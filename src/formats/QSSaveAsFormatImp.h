// A format that a document can be saved in: what a save panel offers by its name, and the
// writing of one document to one file in it.
#pragma once

#include <string>

class QSDocument;
class QSFileSpec;

// Formats hold no state and may be shared.
class QSSaveAsFormatImp {
public:
    virtual ~QSSaveAsFormatImp() = default;

    // Without the dot.
    virtual std::string GetExtension() const = 0;
    // The name a save panel shows, from the format's numbered text.
    virtual std::string GetFormatName() const = 0;
    // Writes the document to the destination; failures raise QSException.
    virtual void Export(QSDocument& document, const QSFileSpec& destination, bool flag) = 0;

    // Exports, except for the empty format (no extension), which saves nothing. A format with an
    // extension but no name has lost its text, which the caller would otherwise take for a
    // saved file: that raises QSException and writes nothing.
    void Save(QSDocument& document, const QSFileSpec& destination, bool flag);
};
