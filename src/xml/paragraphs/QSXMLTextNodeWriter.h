// The base of the writers of a "Text" element: one run of characters in one font, with its
// tracked changes when the text's document keeps them.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "text/formats/QSFontDesc.h"
#include "xml/base/QSXMLNodeWriter.h"

#include <string>

struct QSXMLChangeTracking;

class QSXMLTextNodeWriter : public QSXMLNodeWriter {
public:
    // Opens the "Text" element below the cursor's element.
    QSXMLTextNodeWriter(QSXML& xml, const QSGenericRange<int>& range)
        : QSXMLNodeWriter(xml, "Text"), mRange(range) {}

    // The attributes, then the characters.
    void Write() override;

protected:
    // The font attributes of the run's format, then its tracked changes unless the run is
    // empty.
    virtual void WriteAttributes();
    // What WriteAttributes writes, for a format already taken from the text.
    void WriteFormat(const QSFontDesc& desc);
    // Characters that XML does not allow are dropped.
    virtual void WriteContent();

    const QSGenericRange<int>& GetRange() const { return mRange; }
    virtual QSFontDesc GetFontSpec() = 0;
    virtual std::string GetText() = 0;
    // Null when the text keeps no tracked changes.
    virtual QSXMLChangeTracking* GetChangeTracking() = 0;

private:
    QSGenericRange<int> mRange;
};
