// What the script text takes from the clipboard's memory and from drops: script text with its
// elements, the board items of an item box, and the text of a board item, whose paragraphs take
// the script's elements by their formats.
#include "script/text/QSSPTextScrap.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSScopedAction.h"
#include "core/base/QSUsageEvents.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/events/QSClock.h"
#include "core/lists/QSListItem.h"
#include "core/streams/QSIStream.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/scrap/QSDropItems.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/scenes/QSScene.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/tags/QSTagChangeCodes.h"
#include "script/tags/QSTagsDataStream.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace range = qs::textinterface::range;

namespace {

using Range = QSGenericRange<int>;

// The source kind of a scene card's content dropped whole; the content of other cards is the
// scrap's item text.
constexpr int32_t kItemDropSource = 2;

// The board items an item box names: a count, then as many identifiers as strings. A count the
// data cannot hold throws "Corrupted file".
std::vector<QSUUID> ReadItemBox(QSMemObject& item) {
    std::vector<QSUUID> items;
    QSIStream(&item).ReadUUIDList(items);
    return items;
}

// The paragraph's format as the elements keep it: space before counted in lines of its font.
QSParagraphSpec FormatInLines(QSRozavText& text, const Range& paragraph) {
    QSParagraphSpec format = text.GetParagraphSpec(QSRangeSpec(paragraph.start, paragraph.start));
    const int32_t size =
        text.GetFontSpec(QSRangeSpec(paragraph.start, paragraph.start + 1)).GetSize();
    if (size > 0)
        format.SetSpaceBefore(format.GetSpaceBefore() / size);
    return format;
}

// A paragraph of its own for new text at the offset: an empty paragraph there is taken as it
// is; otherwise a return goes in, two inside a paragraph's text, so that none of the writer's
// paragraphs takes the new text or loses its element. Answers the empty paragraph's start.
int OpenParagraphAt(QSSPText& text, int offset) {
    const Range paragraph = text.ResolveRange(QSParagraphRangeSpec(
        QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset, offset)));
    if (paragraph.IsEmpty())
        return paragraph.start;
    const bool inside = offset > paragraph.start && offset < paragraph.end;
    text.InsertText(inside ? "\r\r" : "\r", QSRangeSpec(offset, offset), true, false);
    return offset == paragraph.start ? offset : offset + 1;
}

// The element a board item's title takes: the item's own style's, else the first outline
// level's, else Action's; null when the script has none of them.
const QSElement* ElementOfItem(const QSElementList& elements, const QSListItem& item) {
    const QSAttributeValue<int>* style = item.GetAttributeValue(QSListItemKeys::kStyleID);
    if (style != nullptr && style->GetValue() > 0)
        if (const QSElement* element =
                elements.FindElementByStyleSheetID(QSStyleSheetID(style->GetValue())))
            return element;
    if (const QSElement* outline = elements.GetOutline1())
        return outline;
    return elements.GetDefaultElement();
}

} // namespace

QSGenericRange<int> QSSPTextScrap::PasteFromMemory(QSMemObject& memory, const QSRangeSpec& range) {
    const Range resolved = mText.ResolveRange(range);
    Range pasted = resolved;
    mText.mCommands.Run<QSMemObject&, Range>(
        kScrapMemoryPasteCommand,
        [&] { pasted = mText.GetScrapper().PasteFromMemory(memory, range); }, memory, resolved);
    return pasted;
}

QSGenericRange<int> QSSPTextScrap::PasteListItemFromMemory(QSMemObject& memory,
                                                           const QSRangeSpec& range) {
    const Range resolved = mText.ResolveRange(range);
    Range pasted = resolved;
    mText.mCommands.Run<QSMemObject&, Range>(
        kListItemScrapPasteCommand,
        [&] { pasted = mText.GetScrapper().PasteFromMemory(memory, range); }, memory, resolved);
    return pasted;
}

QSGenericRange<int> QSSPTextScrap::DropText(const QSDragDataMap& data, int offset) {
    try {
        if (QSMemObject* scrap = QSDropItems::Find(data, kQSRozavScrapClipboardType)) {
            // Read once before the command is offered, so that data that cannot be read goes
            // to no delegate.
            static_cast<void>(mText.GetScrapper().ReadScrap(*scrap));
            // No dual dialogue open for editing closes while the dropped text goes in.
            const QSScopedAction keepOpen([this] { mText.DualDialogues().PushAutoClose(false); },
                                          [this] { mText.DualDialogues().PopAutoClose(); });
            const Range dropped = mText.PasteFromMemory(*scrap, QSRangeSpec(offset));
            // The tags that travel with dropped script text come with it, in the drop's step.
            if (QSMemObject* tags = QSDropItems::Find(
                    data, QSFourCharCode(std::string(QSTagsDataStream::kClipboardType))))
                QSTagsDataStream::PasteTags(*tags, &mText, dropped, QSTagChangeCodes::kDropTags);
            return dropped;
        }
        if (QSMemObject* box = QSDropItems::Find(data, kQSItemBoxClipboardType)) {
            // Read before the caret moves, so that a box that cannot be read changes nothing.
            const std::vector<QSUUID> items = ReadItemBox(*box);
            mText.QSRozavText::SetSelectionRange(QSRangeSpec(offset), false);
            if (items.empty() || !mText.GetScript())
                return {offset, offset};
            return mText.GetScript()->RearrangeOutlines(items, QSPositionSpec(offset));
        }
        mText.QSRozavText::SetSelectionRange(QSRangeSpec(offset), false);
        return mText.GetScrapper().DropText(data, offset);
    } catch (const std::exception&) {
        return QSDropItems::Refuse(offset);
    }
}

QSGenericRange<int> QSSPTextScrap::DropItemRozavText(QSRozavText& itemText, const QSUUID& itemID,
                                                     int32_t type, bool newParagraph) {
    TrackAnalyticsEvent(QSUsageEvents::kEventSendBeat, "", "");
    const Range selection = mText.GetSelection();
    const int length = mText.QSRozavWrapper::GetTextLength();
    if (type == 0 && selection.start <= length && length <= selection.end)
        type = mText.Elements().GetElementTypeInRange(QSRangeSpec(selection.start));
    const Range current = mText.ResolveRange(QSParagraphRangeSpec(
        QSParagraphRangeSpec::kParagraphText, QSRangeSpec(selection.start, selection.start)));
    // The element of the first pasted paragraph when it continues the paragraph at the
    // selection; 0 lets its format choose.
    int32_t firstType = 0;
    if (!current.IsEmpty()) {
        if (!newParagraph) {
            mText.InsertText("\r", range::SELECTION, true, false);
        } else {
            type = mText.Elements().GetElementTypeInRange(QSRangeSpec(selection.start));
            const QSParagraphDesc whole = itemText.GetParagraphSpec(range::DOCUMENT);
            if (!whole.IsLeftIndentValid() || whole.GetLeftIndent() > 0)
                firstType = type;
        }
    }
    const Range pasted = mText.PasteText(itemText, range::SELECTION, true, true, 0);

    const int itemLength = itemText.QSRozavWrapper::GetTextLength();
    for (int at = 0; at < itemLength;) {
        const Range paragraph = itemText.GetParagraphRange(at);
        const Range target(pasted.start + paragraph.start, pasted.start + paragraph.end);
        // The paste leaves the item's trailing blanks behind: paragraphs made only of them were
        // not pasted, and the text there is the script's own.
        if (paragraph.start > 0 && target.start >= pasted.end)
            break;
        int32_t elementType = type;
        if (firstType != 0) {
            elementType = std::exchange(firstType, 0);
        } else if (mText.GetScript()) {
            const QSParagraphSpec format = FormatInLines(itemText, paragraph);
            for (const QSElement& element : mText.GetScript()->GetElementList().GetElements()) {
                QSParagraphSpec candidate = element.GetParagraphSpec();
                candidate.SetStyleSheetID(format.GetStyleSheetID());
                candidate.SetRightIndent(format.GetRightIndent());
                if (candidate == format) {
                    elementType = element.GetType();
                    break;
                }
            }
        }
        // A caret names the one paragraph: the target's end may be the next one's start.
        mText.Elements().ApplyElementType(elementType, QSRangeSpec(target.start, target.start));
        // Linking the paragraph to its board item waits for the boards' smart-beat mode, whose
        // built-in setting links nothing.
        if (elementType == QSElement::kOutlineBody && !itemID.is_nil())
            mText.ApplyDefaultFontSpec(QSRangeSpec(target), true);
        if (paragraph.end <= at)
            break;
        at = paragraph.end;
    }

    if (mText.Tracking().IsTrackingChanges()) {
        QSWriterManager* writers = mText.Changes().GetChangeTracker()->GetWriterManager();
        mText.SetFontSpec(
            QSFontDesc::MakeTrackedAddition(writers ? writers->GetCurrentWriterIndex() : 0,
                                            static_cast<int32_t>(QSWallClock())),
            QSRangeSpec(pasted), false);
    }
    return pasted;
}

QSGenericRange<int> QSSPTextScrap::DropListItem(const QSUUID& id) {
    QSScript* script = mText.GetScript();
    const std::shared_ptr<QSListItem> item = script ? script->FindListItem(id) : nullptr;
    if (!item)
        return {};
    const StSuspendTextDrawing suspended(mText, true);
    std::string title;
    if (const QSAttributeValue<std::string>* value =
            item->GetAttributeValue(QSListItemKeys::kTitle))
        title = value->GetValue();
    const int at = OpenParagraphAt(mText, mText.GetSelection().start);
    const Range titled = mText.ReplaceRangeWithText(title, QSRangeSpec(at, at));
    const QSElement* element = ElementOfItem(script->GetElementList(), *item);
    if (element == nullptr)
        return titled;
    const int level = element->GetParagraphSpec().GetOutlineLevel();
    if (level == 0 || level == 1)
        return titled;

    // A scene card heads a scene; a deeper card takes its own element. Linking the paragraph
    // to its card waits for the boards' smart-beat mode, whose built-in setting links nothing.
    const bool scene = level == 2;
    mText.Elements().ApplyElementType(scene ? QSElement::kSceneHeading : element->GetType(),
                                      QSRangeSpec(titled.start, titled.start));
    Range dropped = titled;
    const QSAttributeValue<std::shared_ptr<QSSPScrapText>>* content =
        item->GetAttributeValue(QSListItemKeys::kContent);
    QSRozavScrapText* scrap = content != nullptr ? content->GetValue().get() : nullptr;
    if (scrap != nullptr && scrap->GetText() != nullptr &&
        scrap->GetText()->QSRozavWrapper::GetTextLength() > 0) {
        scrap->SetSourceKind(scene ? kItemDropSource : QSRozavScrapText::kItemTextSource);
        const int body = OpenParagraphAt(mText, titled.end);
        mText.Selection().SetSelection(QSRangeSpec(body, body), false);
        const Range pasted = DropItemRozavText(*scrap->GetText(), id, QSElement::kOutlineBody,
                                               scrap->IsPartialParagraph());
        dropped = Range(std::min(pasted.start, dropped.start), std::max(pasted.end, dropped.end));
    }
    const QSAttributeValue<QSColor>* color = item->GetAttributeValue(QSListItemKeys::kColor);
    if (scene && color != nullptr) {
        std::vector<QSScene> scenes = script->GetScenesFromRange(QSRangeSpec(dropped.start));
        if (scenes.size() == 1)
            scenes.front().SetColor(color->GetValue());
    }
    return dropped;
}
