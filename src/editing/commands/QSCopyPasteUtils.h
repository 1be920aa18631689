// The clipboard items that a copy of an engine text puts beside its scrap.
#pragma once

#include "core/base/QSFourCharCode.h"
#include "core/geometry/QSGenericRange.h"

class QSRozavText;

// The embedded objects of a copied range.
extern const QSFourCharCode kQSRozavEmbeddedClipboardType; // "com.quillstone.scrap.rozav.embedded"

class QSCopyPasteUtils {
public:
    // Puts the embedded objects of the range on the general clipboard, in text order: their
    // count, then for each its offset from the range's start, the length of its data and the
    // data as the text keeps it. A range without objects puts nothing there.
    static void CopyEmbedded(const QSGenericRange<int>& range, QSRozavText& text);
};
