// What the reader and the writers of "Text" runs ask of the text they fill or write: its length,
// the characters and the character format of a range, and the change tracking of its document.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "text/formats/QSFontDesc.h"

#include <string>

struct QSXMLChangeTracking;

// Offsets count UTF-16 units; characters cross as UTF-8.
class QSXMLRunText {
public:
    virtual ~QSXMLRunText() = default;

    virtual int GetTextLength() = 0;
    virtual void InsertText(const std::string& characters, int offset) = 0;
    // As the writer typed them: without the case changes of the style bits and without the
    // placeholder characters of embedded objects.
    virtual std::string GetText(const QSGenericRange<int>& range) = 0;
    // Valid where the format is the same over the whole range.
    virtual QSFontDesc GetFontSpec(const QSGenericRange<int>& range) = 0;
    // Changes only the valid fields; an empty range changes the format that typing there takes.
    virtual void ApplyFontSpec(const QSFontDesc& desc, const QSGenericRange<int>& range) = 0;
    // A script text gives the range the whole font of its paragraph's element before a run of
    // the format (its attributes) is inserted there; other texts leave it alone.
    virtual void ApplyElementFont(const QSGenericRange<int>& range,
                                  const QSFontDesc& runFormat) = 0;
    // Null unless the text belongs to a script document that has its script.
    virtual QSXMLChangeTracking* GetChangeTracking() = 0;
    // Appends a run: it starts from the font the text has at its end (in a script, its
    // paragraph's element's), and only the valid fields of the description change it. An empty
    // run still sets the format that the text's next characters take.
    virtual void AppendRun(const std::string& characters, const QSFontDesc& desc) {
        const int start = GetTextLength();
        ApplyElementFont(QSGenericRange<int>(start, start), desc);
        InsertText(characters, start);
        ApplyFontSpec(desc, QSGenericRange<int>(start, GetTextLength()));
    }
};
