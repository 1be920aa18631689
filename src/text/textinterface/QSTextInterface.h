// The abstract text through which panes, finders, spelling, speech, tags and export
// reach a text, whatever kind of text object stands behind it.
#pragma once

#include "core/documents/QSEditableText.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "core/notify/QSSubject.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"

#include <cstdint>
#include <string>

class QSKeyEvent;
class QSPositionSpec;
class QSRangeSpec;

class QSTextInterface : public QSSubject, public QSEditableText {
public:
    ~QSTextInterface() override = default;

    // The number of UTF-16 units of the text.
    virtual int GetTextLength() = 0;
    // The text of the range in UTF-8.
    virtual std::string GetText(const QSRangeSpec& range, int flags) = 0;
    virtual std::u16string GetText16(const QSRangeSpec& range, int options) = 0;
    // The unit at the position; a space at the end of the text.
    virtual std::uint16_t GetCharAtPosition(const QSPositionSpec& position) = 0;
    // Resolves the range spec with the text itself as the accessor.
    virtual QSGenericRange<int> ResolveRange(const QSRangeSpec& range) = 0;
    // True while the text may not be edited.
    bool IsReadOnly() override = 0;

    // The character format of the range: an attribute is valid when it is the same
    // over the whole range.
    virtual QSFontDesc GetFontSpec(const QSRangeSpec& range) = 0;
    // Changes exactly the valid attributes over the range.
    virtual void ApplyFontSpec(const QSFontDesc& desc, const QSRangeSpec& range, bool redraw) = 0;
    // The paragraph format of the paragraphs in the range; a text without paragraph
    // formats answers a description with nothing valid.
    virtual QSParagraphDesc GetParagraphSpec(const QSRangeSpec&) { return {}; }
    // Applies the valid attributes that differ from the range's current format.
    virtual void SetParagraphSpec(const QSParagraphDesc& desc, const QSRangeSpec& range) = 0;

    // Texts that are not laid out answer all-zero rectangles.
    virtual QSGenericRect<int> GetVisibleBounds() { return {}; }
    virtual QSGenericRect<int> GetLineRect(bool pageRelative, bool scaled,
                                           const QSPositionSpec& position);
    virtual QSGenericRect<int> GetCharRectAt(const QSPositionSpec& position);
    virtual QSGenericRect<int> GetCharRect(bool first, bool second, const QSPositionSpec& position);

    // Texts that are not shown have no invisibles to show.
    virtual void SetShowInvisibles(bool) {}
    virtual void Idle() {}
    // Texts that take no typing ignore keys.
    virtual void KeyDown(const QSKeyEvent&) {}

    // In per mille; texts that are never scaled answer 1000.
    virtual int GetScaling() { return 1000; }
    virtual int GetEffectiveScaling() { return GetScaling(); }

    // Recomputes the layout of the whole text and answers its page count.
    virtual int RecalcAllPages() { return 0; }
};
