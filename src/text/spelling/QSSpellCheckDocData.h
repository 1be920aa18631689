// The spelling data a text keeps: what the user chose to ignore, and the tag under which
// the spelling engine keeps the document's ignored words.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "text/regions/QSSmartRanges.h"

#include <cstdint>
#include <set>
#include <string>

struct QSSpellCheckDocData : public QSStreamObject {
    QSSpellCheckDocData();

    // The ignored ranges as an object of their own, then the ignored words; the tag belongs to
    // the running engine and is not stored.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // Keeps the ignored ranges on their text after `delta` units were inserted (delta > 0)
    // or removed (delta < 0) at the offset; a range that loses all its text is dropped.
    void AdjustForEdit(int32_t offset, int32_t delta);

    // Each as it was ignored, neighbours and overlaps kept apart: an ignore matches one
    // finding's range exactly.
    QSSmartRanges<QSGenericRange<int>> mIgnoredRanges;
    std::set<std::string> mIgnoredWords;
    int64_t mDocumentTag = 0;
};
