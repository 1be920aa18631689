// The abstract text through which panes, finders, spelling, speech, tags and export
// reach a text, whatever kind of text object stands behind it.
#pragma once

#include "core/commands/QSEditableText.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "core/notify/QSSubject.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPaintSurface.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSDrawPrepMgr;
class QSKeyEvent;
class QSMemObject;
class QSPositionSpec;
class QSRangeSpec;
class QSRozavMouseListener;
class QSStyleSheetID;

// What a drop hands a text: the data of each pasteboard type, by type name.
using QSDragDataMap = std::map<std::string, std::unique_ptr<QSMemObject>>;

class QSTextInterface : public QSSubject, public QSEditableText {
public:
    // The options of GetText and GetText16, combined as bits.
    static constexpr int kApplyCase = 1;          // capitals and lower-case styles change the case
    static constexpr int kRemovePlaceholders = 2; // embedded objects' "[]" pairs are left out
    static constexpr int kRemoveDeletions = 4; // tracked deletions leave as many spaces at the end
    static constexpr int kNameEmbeds = 8; // embedded objects read "[dd]", "[omitted]", "[image]"

    ~QSTextInterface() override = default;

    // True while every key is swallowed.
    virtual bool IsKeyInputBlocked() = 0;

    // The number of UTF-16 units of the text.
    virtual int GetTextLength() = 0;
    // The text of the range in UTF-8.
    virtual std::string GetText(const QSRangeSpec& range, int flags) = 0;
    virtual std::u16string GetText16(const QSRangeSpec& range, int options) = 0;
    // Replaces the range by the UTF-8 text; with keepFont the new text takes the range's
    // format, with extend the earlier selection is extended over the insertion.
    virtual void InsertText(const std::string& text, const QSRangeSpec& range, bool keepFont,
                            bool extend) = 0;
    // The unit at the position; a space at the end of the text.
    virtual std::uint16_t GetCharAtPosition(const QSPositionSpec& position) = 0;
    // Answers the number of units removed; tracked deletions by the writer (1-based; below 1
    // the current writer) keep their text, marked.
    virtual int DeleteText(const QSRangeSpec& range, int writerIndex) = 0;
    // Pastes the source's text over the range and answers the pasted range; texts that take
    // no pastes insert nothing and answer the invalid range.
    virtual QSGenericRange<int> PasteText(QSTextInterface& source, const QSRangeSpec& range,
                                          bool track, int writerIndex);

    // The character format of the range: an attribute is valid when it is the same
    // over the whole range.
    virtual QSFontDesc GetFontSpec(const QSRangeSpec& range) = 0;
    // Changes exactly the valid attributes over the range; true when something changed.
    virtual bool ApplyFontSpec(const QSFontDesc& desc, const QSRangeSpec& range, bool redraw) = 0;
    // The paragraph format of the paragraphs in the range; a text without paragraph
    // formats answers a description with nothing valid.
    virtual QSParagraphDesc GetParagraphSpec(const QSRangeSpec&) { return {}; }
    // Applies the valid attributes that differ from the range's current format.
    virtual void SetParagraphSpec(const QSParagraphDesc& desc, const QSRangeSpec& range) = 0;
    // The style sheet at the range's start, single-style when the range has one style.
    virtual QSStyleSheetID GetStyleSheetId(const QSRangeSpec& range) = 0;
    // Defines the style sheet of the font spec and the paragraph spec, or with redefine
    // changes the one the paragraph spec names; the paragraph spec receives the ids.
    virtual void GetStyleSheetForFontSpec(const QSFontSpec& font, QSParagraphSpec& paragraph,
                                          bool redefine) = 0;
    // Gives the whole paragraphs that the range touches the style sheet.
    virtual void ApplyStyleSheetToParagraphs(const QSStyleSheetID& id, const QSRangeSpec& range,
                                             bool keepLineBreaks) = 0;
    // A drawing context in which the text measures and draws.
    [[nodiscard]] virtual QSGraphics MakeGraphics() = 0;

    // Resolves the range spec with the text itself as the accessor.
    virtual QSGenericRange<int> ResolveRange(const QSRangeSpec& range) = 0;
    virtual int ResolvePosition(const QSPositionSpec& position) = 0;
    // True while the text may not be edited.
    bool IsReadOnly() override = 0;

    virtual void SetSelectionRange(const QSRangeSpec& range, bool redraw) = 0;
    // Texts that take no caret moves stay as they are and answer false.
    virtual bool MoveSelection(int, int, bool) { return false; }
    virtual void ExtendSelection(int, int, bool) {}

    // Texts that are not laid out answer all-zero rectangles.
    virtual QSGenericRect<int> GetVisibleBounds() { return {}; }
    // Texts that are not shown have nothing to mark for display.
    virtual void InvalidatePaintSurface() {}
    virtual QSGenericRect<int> GetLineRect(bool pageRelative, bool scaled,
                                           const QSPositionSpec& position);
    virtual QSGenericRect<int> GetCharRectAt(const QSPositionSpec& position);
    virtual QSGenericRect<int> GetCharRect(bool first, bool second, const QSPositionSpec& position);

    // The place the text is shown in; attached to no view while it is not shown.
    virtual QSPaintSurface GetPaintSurface() = 0;
    // Texts that are never shown keep no surface.
    virtual void SetPaintSurface(const QSPaintSurface&, bool) {}
    // Suspensions nest; only the resume that ends the last one may redraw.
    virtual void SuspendDrawing() = 0;
    virtual void ResumeDrawing(bool redraw) = 0;
    virtual bool IsDrawingSuspended() = 0;
    // The pane that draws the text; null while it is not shown.
    virtual QSDrawPrepMgr* GetDrawPrepMgr() = 0;
    virtual void SetDrawPrepMgr(QSDrawPrepMgr* manager) = 0;

    virtual void SetMouseListener(QSRozavMouseListener* listener) = 0;
    // Texts without a caret are never active.
    virtual void SetActive(bool) {}
    virtual bool IsTextActive() { return false; }

    // Texts that take no pastes or drops insert nothing and answer the invalid range.
    virtual QSGenericRange<int> PasteFromMemory(QSMemObject&, const QSRangeSpec&) { return {}; }
    // Replaces the range by the UTF-8 bytes, decoded as the character-set detector reads
    // them; answers the range of the new text.
    virtual QSGenericRange<int> ReplaceRangeWithText(const std::string& bytes,
                                                     const QSRangeSpec& range) = 0;

    // Texts that are not shown have no invisibles to show.
    virtual bool AreInvisiblesShown() { return false; }
    virtual void SetShowInvisibles(bool) {}
    virtual void Idle() {}
    // Texts that take no typing ignore keys.
    virtual void KeyDown(QSKeyEvent&) {}

    // In per mille; texts that are never scaled answer 1000.
    virtual int GetScaling() { return 1000; }
    virtual int GetEffectiveScaling() { return GetScaling(); }
    virtual void SetScaling(int perMille) = 0;

    virtual bool AreSmartQuotesOn() = 0;
    virtual void SetSmartQuotes(bool on) = 0;
    // Texts that are not laid out have nothing to recompute.
    virtual void RecalcRange(const QSRangeSpec&) {}
    // Recomputes the layout of the whole text and answers its page count.
    virtual int RecalcAllPages() { return 0; }

    virtual QSGenericRange<int> DropText(const QSDragDataMap&, int) { return {}; }
    // Empties the text's extra items and answers how many were left.
    virtual int ClearExtraList() = 0;
    // The pasteboard types that DropText accepts become a copy of these.
    virtual void CopyAcceptedDropTypesFrom(const std::vector<std::string>& types) = 0;
    // Whether the text shows its soft line breaks.
    virtual void SetLineBreakVisible(bool visible) = 0;
    virtual bool IsImageEmbedVisible() = 0;
};
