/*
 * Shows a scene as a card by copying the scene's data into the list item's attributes each time it
 * is drawn. DrawBackground finds the scene, writes colour and title, lays out the controls, then
 * fills the heading and summary texts to the widths just computed, and finally lets QSItem paint
 * the background. The helpers shorten the heading to one line's width and avoid rewriting or
 * reformatting texts that have not changed.
 */
#include "board/items/QSSceneBeatItem.h"

#include "board/model/QSDisplayBoard.h"
#include "core/notify/QSNotificationCenter.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/scenes/QSSPParagraph.h"
#include "script/scenes/QSScene.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "script/text/QSScriptParagraphLookups.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSRangeConstants.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

using namespace QSListItemKeys;

QSSceneBeatItem::QSSceneBeatItem() {
    SetItemType(kItemType);
    // Inside a constructor a virtual call runs this class's own version, which clears the specs
    // the base has put in the map.
    Initialize();
}

void QSSceneBeatItem::Initialize() {
    mControlSpecs.clear();
    auto store = [this](const QSKeyBase& key, int type, uint64_t id) {
        QSAttributeControlSpec& spec = mControlSpecs[key.GetName()];
        spec.mControlType = type;
        spec.mEditControlID = id;
    };
    store(kContent, QSAttributeControlSpec::kRichText, 0);
    store(kSummary, QSAttributeControlSpec::kRichText, 1);
    store(kColor, QSAttributeControlSpec::kNoControl, 2);
    SetRect({0, 0, 240, 100});
}

// In card coordinates, as the beat card and the card views place their controls.
void QSSceneBeatItem::UpdateLayout() {
    const QSGenericRect<int>& rect = GetRect();
    QSAttributeControlSpec& content = mControlSpecs[kContent.GetName()];
    // A card of 240 by 100 gives the heading {10, 10, 220, 14} and the summary {10, 26, 220, 61},
    // which ends at 87 and leaves 13 units below it.
    content.mRect = {10, 10, rect.width - 20, 14};
    const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard();
    if (board != nullptr && board->GetScript() != nullptr) {
        // Without a board, script or heading element the font keeps its previous value.
        if (const QSElement* heading = board->GetScript()->GetElementList().GetSceneHeading())
            content.mFont = heading->GetFontSpec();
    }
    mControlSpecs[kSummary.GetName()].mRect = {10, 26, rect.width - 20, rect.height - 39};
    MarkLayoutValid();
}

QSColor QSSceneBeatItem::GetBackgroundColor() const {
    const QSAttributeValue<QSColor>* color =
        mListItem != nullptr ? mListItem->GetAttributeValue(kColor) : nullptr;
    return color != nullptr ? color->GetValue() : QSColor::White();
}

namespace {

constexpr const char* kEllipsis = "\u2026";

// The byte offset after each code point of the text.
std::vector<std::size_t> CodePointEnds(const std::string& text) {
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < text.size();) {
        // Steps over the lead byte, then over the continuation bytes, whose top two bits are 10. A
        // one-byte character followed by a two-byte one gives the ends 1 and 3; the last end is
        // always the text's size.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
        ends.push_back(at);
    }
    return ends;
}

// The heading as the card shows it: whole when it fits the width in the font, else cut two
// characters before the longest beginning that fits, and ending in an ellipsis.
std::string FittedHeading(QSGraphics& graphics, const std::string& heading, const QSFontSpec& font,
                          int width) {
    const std::vector<std::size_t> ends = CodePointEnds(heading);
    if (ends.empty() || graphics.GetTextExtent(heading, font).width <= width)
        return heading;
    // The most characters that fit, found by halving: fewer never measure wider.
    std::size_t low = 0;
    // The whole heading is already known not to fit, so the search starts one character short of
    // it.
    std::size_t high = ends.size() - 1;
    while (low < high) {
        // Rounded up so that low = middle always makes progress: with low 3 and high 4, rounding
        // down would try 3 again without end. It also keeps middle at 1 or more, so the index
        // middle - 1 is valid.
        const std::size_t middle = (low + high + 1) / 2;
        if (graphics.GetTextExtent(heading.substr(0, ends[middle - 1]), font).width <= width)
            low = middle;
        else
            high = middle - 1;
    }
    // Dropping two characters makes room for the ellipsis, and the result is not measured again.
    // If 12 characters fit, 10 are kept; if 2 or fewer fit, the ellipsis stands alone.
    const std::size_t kept = low >= 2 ? low - 2 : 0;
    return heading.substr(0, kept > 0 ? ends[kept - 1] : 0) + kEllipsis;
}

// The text becomes the characters, in one paragraph that wraps at the width. A card is drawn
// often and its scene seldom changes: the text is rewritten only when it reads otherwise, and
// formatted only then or when the width changed since the last time.
void ReplaceWholeText(QSRozavText& text, const std::string& characters, int width,
                      int& formattedWidth) {
    const QSRangeSpec& whole = qs::textinterface::range::DOCUMENT;
    const bool changed = text.GetText(whole, 0) != characters;
    if (changed)
        text.ReplaceRangeWithText(characters, whole);
    // The caller passes a separate remembered width for each text, so a resized card reformats
    // both even when their characters are the same.
    if (!changed && width == formattedWidth)
        return;
    QSParagraphDesc format;
    format.SetFirstIndent(0);
    format.SetLeftIndent(0);
    format.SetRightIndent(width);
    text.SetParagraphSpec(format, whole);
    formattedWidth = width;
}

} // namespace

void QSSceneBeatItem::DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard();
    QSScript* const script = board != nullptr ? board->GetScript() : nullptr;
    QSAttributeValue<int>* const index =
        mListItem != nullptr ? mListItem->GetAttributeValue(kSceneIndex) : nullptr;
    if (script == nullptr || index == nullptr || !script->GetSPText())
        return;
    const QSScene scene = script->GetScene(index->GetValue());
    if (!scene.IsValid())
        return;
    QSSPText& text = *script->GetSPText();
    // Rewriting the attributes tells nobody.
    QSNotificationFilterScope quiet;
    // Must come before the background is painted, since GetBackgroundColor reads this attribute.
    if (QSAttributeValue<QSColor>* color = mListItem->GetAttributeValue(kColor))
        color->SetValue(scene.GetColor().GetColor());
    if (QSAttributeValue<std::string>* title = mListItem->GetAttributeValue(kTitle))
        title->SetValue(scene.GetTitle());
    // Sets the heading's font and both widths, which the fitting and formatting below read from
    // the specs.
    UpdateLayout();
    const QSAttributeControlSpec& content = mControlSpecs[kContent.GetName()];
    if (QSAttributeValue<std::shared_ptr<QSSPScrapText>>* value =
            mListItem->GetAttributeValue(kContent)) {
        const std::string heading =
            FittedHeading(graphics, QSParagraphTextOf(text, scene.GetHeadingRange()), content.mFont,
                          content.mRect.width);
        std::shared_ptr<QSSPScrapText> scrap = value->GetValue();
        // The scrap and the text inside it are created on first use and kept in the attribute, so
        // later draws can compare against them.
        if (!scrap) {
            scrap = std::make_shared<QSSPScrapText>();
            value->SetValue(scrap);
        }
        if (scrap->GetText() == nullptr)
            scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
        ReplaceWholeText(*scrap->GetText(), heading, content.mRect.width, mContentWidth);
    }
    if (QSAttributeValue<std::shared_ptr<QSRozavText>>* summary =
            mListItem->GetAttributeValue(kSummary)) {
        // Only the scene's first action paragraph becomes the summary; the loop skips other
        // elements and stops there.
        for (QSSPParagraphIterator it = scene.begin(); it != scene.end(); ++it) {
            if (it->GetElementType() != QSElement::kAction)
                continue;
            std::shared_ptr<QSRozavText> target = summary->GetValue();
            if (!target) {
                target = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
                summary->SetValue(target);
            }
            ReplaceWholeText(*target, QSParagraphTextOf(text, it->GetRange()),
                             mControlSpecs[kSummary.GetName()].mRect.width, mSummaryWidth);
            break;
        }
    }
    // Calls QSItem directly, passing over the beat card's level, once the attributes are up to
    // date. The quiet scope still holds during this call.
    QSItem::DrawBackground(graphics, rect);
}
