/*
 * Unpacks the style records of an older script file and carries their values into the live script
 * objects. A record class reads its fields from a Q4Walk in stored order, and a Q4Convert function
 * then copies the fields into QSSPText or QSSPDocument, translating old names and codes on the
 * way. The walk moves by field, so a read whose result is dropped still has to stay in its place,
 * or the fields after it would take the wrong values. The header differs from the other records:
 * it is an engine document, which is read into the script's header text and then edited there.
 */
#include "formats/legacy/Q4StyleRecords.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/documents/QSPrintAreaInfo.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "document/QSSPDocument.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineFailure.h"
#include "engine/packed/PgEnginePacked.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/formats/QSStyleSheetID.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultFontSize = 12;
constexpr int kFunctionKeyLetter = 0x46;
constexpr int kDoubleSpacing = 0x30000;
constexpr int kOneAndHalfSpacing = 0x20000;
// Used when a page layout record stores zero for both its header and its footer margin.
constexpr int kDefaultHeaderMargin = 36;
// The header's indents move inward by this much on each side.
constexpr int kHeaderIndentShift = 36;
// The page of a header laid out without print settings: US Letter.
constexpr QSGenericRect<int> kLetterPage{0, 0, 612, 792};
// The engine object kinds that an older header's fields were: the header label kinds of the
// same numbers, from the page number to the active revision.
constexpr int64_t kFirstHeaderField = 1;
constexpr int64_t kLastHeaderField = 5;
// A break text keeps at most 31 bytes.
constexpr size_t kBreakTextField = 32;

// The high byte picks the form. When it is 0x46, the letter F, the low byte is a key number
// counted from zero if functionKeys is set, so 0x4600 gives "F1" and 0x4604 gives "F5"; otherwise
// it is a character, so 0x4631 gives "F1" as well. With another high byte the low byte alone is
// the shortcut: 0x0031 gives "1".
std::string ElementShortcut(int16_t shortcut, bool functionKeys) {
    const int high = (uint16_t(shortcut) >> 8) & 0xFF;
    const auto character = static_cast<signed char>(shortcut & 0xFF);
    if (high == kFunctionKeyLetter)
        return functionKeys ? "F" + std::to_string(int(character) + 1)
                            : std::string("F") + char(character);
    return std::string(1, char(character));
}

// Codes other than 2 and 3, unknown ones included, give 0.
int SpacingFromCode(int16_t code) {
    if (code == 3)
        return kDoubleSpacing;
    if (code == 2)
        return kOneAndHalfSpacing;
    return 0;
}

} // namespace

// The comparison is exact, so "paren" or "Slug Line" comes back unchanged. Element names and
// return-key names both go through here; if just one of them did, a return key could name an
// element that no longer exists under that name.
std::string Q4CurrentElementName(const std::string& name) {
    if (name == "Slug line")
        return "Scene Heading";
    if (name == "Paren")
        return "Parenthetical";
    return name;
}

// The second string and the last number are dropped. They must still be read: the string stands
// before the size, and the number stands before whatever the enclosing object reads next.
void Q4FontPackObject::Unpack(Q4Walk& walk) {
    mFontName = walk.PString();
    walk.PString();
    mSize = walk.Short();
    mStyle = walk.Number();
    mColor = walk.Color();
    mAlignment = walk.Short();
    walk.Number();
}

// The result has no alignment from the pack, since a font spec is given none here;
// Q4ConvertElements takes mAlignment from the pack itself.
QSFontSpec Q4FontPackObject::MakeFontSpec() const {
    QSFontSpec font(QSFontSpec::GetDefaultFontName(), kDefaultFontSize, 0, QSColor::Black(),
                    QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    ApplyTo(font);
    return font;
}

// Overwrites four properties and leaves the rest of the given font as it was, so an element keeps
// the background and other defaults of its own font spec.
void Q4FontPackObject::ApplyTo(QSFontSpec& font) const {
    font.SetName(mFontName);
    font.SetSize(mSize);
    font.SetStyle(uint64_t(mStyle));
    font.SetTextColor(mColor);
}

// The nested font comes first, then the two names, then the numbers. The short between the spacing
// and the paginate-as index is read and dropped.
void Q4Element::Unpack(Q4Walk& walk) {
    walk.Object(mFont);
    SetName(walk.PString());
    mReturnName = walk.PString();
    mStyleID = walk.Short();
    mParagraphStyleID = walk.Short();
    mLeftIndent = walk.Short();
    mRightIndent = walk.Short();
    mSpaceBefore = walk.Short();
    mShortcut = walk.Short();
    mNewPage = walk.Short();
    mSpacing = walk.Short();
    walk.Short();
    mPaginateAs = walk.Short();
}

void Q4PageLayout::Unpack(Q4Walk& walk) {
    walk.Object(mSceneNumberFont);
    mHeaderOnFirstPage = walk.Short();
    mDrawHeader = walk.Short();
    mFirstPage = walk.Short();
    mNumbersOnLeft = walk.Short();
    mNumbersOnRight = walk.Short();
    mLeftLocation = walk.Short();
    mRightLocation = walk.Short();
    mTopMargin = walk.Short();
    mBottomMargin = walk.Short();
    mRevisionLocation = walk.Short();
    walk.Short();
    mLeading = walk.Short();
    mHeaderMargin = walk.Short();
    mFooterMargin = walk.Short();
    // Two zeros count as margins that were not set. One zero is taken as meant: 0 and 20 stay 0
    // and 20, while 0 and 0 become 36 and 36.
    if (mHeaderMargin == 0 && mFooterMargin == 0)
        mHeaderMargin = mFooterMargin = kDefaultHeaderMargin;
}

// The array sizes in the class decide how many flags and texts are read, so a change to either
// size shifts the fields behind it, mNumbered included.
void Q4MoreContinued::Unpack(Q4Walk& walk) {
    walk.Object(mFont);
    for (bool& enabled : mEnabled)
        enabled = walk.Short() != 0;
    for (std::string& text : mTexts)
        text = walk.PString(kBreakTextField);
    mNumbered = walk.Short() != 0;
}

// The font must be walked to reach the text behind it, though it is thrown away with the
// rectangle.
void Q4TitlePageObject::Unpack(Q4Walk& walk) {
    Q4FontPackObject font;
    walk.Object(font);
    mText = walk.PString();
    walk.Rect();
}

// The object is the sole owner of the block that Unpack took from the walk. Copying is deleted in
// the class so that two objects cannot dispose of the same block.
Q4HeaderText::~Q4HeaderText() {
    if (mDocument)
        PgEngineDisposeMemory(mDocument);
}

void Q4HeaderText::Unpack(Q4Walk& walk) {
    if (mDocument)
        PgEngineDisposeMemory(mDocument);
    mDocument = walk.Block();
}

// Consumes one font, three shorts, a rectangle and a short without keeping them. The amount
// matters, because Q4DocumentPref goes on reading behind this object.
void Q4NavigatorPrefPack::Unpack(Q4Walk& walk) {
    Q4FontPackObject font;
    walk.Object(font);
    for (int i = 0; i < 3; ++i)
        walk.Short();
    walk.Rect();
    walk.Short();
}

// The kept options are the third, fifth, ninth and eleventh shorts; those between them are read
// just to keep the count.
void Q4DocumentPref::Unpack(Q4Walk& walk) {
    walk.Short();
    walk.Short();
    mNotesHidden = walk.Short();
    walk.Short();
    mRevisionMode = walk.Short();
    for (int i = 0; i < 3; ++i)
        walk.Short();
    mSmartQuotes = walk.Short();
    walk.Short();
    mBreakAtSentences = walk.Short();
    Q4NavigatorPrefPack navigator;
    walk.Object(navigator);
    walk.Short();
}

// The foreground colour is stored ahead of the background. The fields after them are not kept.
void Q4QuillstoneData::Unpack(Q4Walk& walk) {
    mForeground = walk.Color();
    mBackground = walk.Color();
    walk.Rect();
    walk.Short();
    walk.Number();
}

// Builds a new list in the order of the records, because the paginate-as value of a record is an
// index into that order. The parallel names array gives that index its meaning and is updated as
// the loop goes.
void Q4ConvertElements(QSSPText& text, const Q4PackObjectArray& elements, bool functionKeys) {
    const std::vector<const Q4Element*> read = elements.As<Q4Element>();
    // The names as the list stands while it is converted: an element's paginate-as name is
    // the one its target carries at that moment, renamed already when it came earlier.
    std::vector<std::string> names;
    for (const Q4Element* element : read)
        names.push_back(element->GetName());
    QSElementList list;
    for (size_t i = 0; i < read.size(); ++i) {
        const Q4Element& source = *read[i];
        // Renaming happens in place, one element per turn. If element 2 paginates as element 4,
        // named "Paren", it gets "Paren"; element 5 pointing to the same place gets
        // "Parenthetical", since element 4 has been renamed by then.
        names[i] = Q4CurrentElementName(names[i]);
        QSElement element;
        element.SetName(names[i]);
        element.SetReturnKey(Q4CurrentElementName(source.mReturnName));
        element.SetShortcut(ElementShortcut(source.mShortcut, functionKeys));
        element.SetPaginateAs(std::string());
        // Zero, a negative index and an index past the list all leave the paginate-as name empty.
        // Element 0 can therefore not be a target.
        if (source.mPaginateAs > 0 && size_t(source.mPaginateAs) < names.size())
            element.SetPaginateAs(names[size_t(source.mPaginateAs)]);
        // Laid over the font spec of the new element, so what the pack does not hold keeps the
        // element's default.
        source.mFont.ApplyTo(element.GetFontSpec());
        QSParagraphSpec& paragraph = element.GetParagraphSpec();
        paragraph.SetStyleSheetID(QSStyleSheetID(source.mStyleID, source.mParagraphStyleID, true));
        paragraph.SetLeftIndent(source.mLeftIndent);
        paragraph.SetRightIndent(source.mRightIndent);
        paragraph.SetSpaceBefore(source.mSpaceBefore);
        paragraph.SetSpacing(SpacingFromCode(source.mSpacing));
        paragraph.SetNewPage(source.mNewPage != 0);
        // The alignment is stored with the font but belongs to the paragraph here.
        paragraph.SetAlignment(source.mFont.mAlignment);
        list.AppendElement(element);
    }
    *text.GetElementList() = list;
}

// One record feeds four owners: the scene number manager, the revision manager, the text itself
// and the header manager. The shorts used as switches count as on for any value but zero.
void Q4ConvertPageLayout(QSSPText& text, const Q4PageLayout& layout) {
    QSSceneNumberMgr& numbers = text.GetTextData().GetSceneNumberMgr();
    numbers.SetFontSpec(layout.mSceneNumberFont.MakeFontSpec());
    numbers.SetShowNumbersOnLeft(layout.mNumbersOnLeft != 0);
    numbers.SetShowNumbersOnRight(layout.mNumbersOnRight != 0);
    numbers.SetLeftLocation(layout.mLeftLocation);
    numbers.SetRightLocation(layout.mRightLocation);
    text.GetTextData().GetRevisionMgr().SetMarkLocation(layout.mRevisionLocation);
    text.SetTopMargin(layout.mTopMargin);
    text.SetBottomMargin(layout.mBottomMargin);
    text.SetHeaderMargin(layout.mHeaderMargin);
    text.SetFooterMargin(layout.mFooterMargin);
    text.Appearance().SetLineHeightAdjustment(layout.mLeading);
    QSHeaderMgr& header = text.GetHeaderMgr();
    header.SetDrawHeader(layout.mDrawHeader != 0);
    header.SetHeaderOnFirstPage(layout.mHeaderOnFirstPage != 0);
    // The stored number is one higher than the one the header manager takes: a stored 1 becomes 0.
    header.SetFirstPage(layout.mFirstPage - 1);
}

void Q4ConvertTitlePage(QSSPDocument& document, const Q4PackObjectArray& paragraphs) {
    const std::vector<const Q4TitlePageObject*> read = paragraphs.As<Q4TitlePageObject>();
    // Two paragraphs or fewer leave the title page untouched, which also keeps last - 2 from going
    // below zero.
    if (read.size() <= 2)
        return;
    // The paragraphs are passed from the end backwards. With five of them, numbers 4, 3 and 2
    // become the title, the writers and the contact, and 0 and 1 are not used.
    const size_t last = read.size() - 1;
    document.ApplyTitlePageTemplate(read[last]->mText, read[last - 1]->mText,
                                    read[last - 2]->mText);
}

namespace {

// The header's fields, objects of the engine's kinds 1 to 5, become header labels of those
// kinds in their places; the header's other objects stay. A label's text follows from its
// kind, so the text the older field kept is not needed.
void ConvertHeaderFields(QSRozavText& header) {
    struct Field {
        int mOffset;
        int mUnits;
        int32_t mKind;
    };
    // The fields are collected first and replaced afterwards. An edit during the search would
    // change which object is the nth and where the later ones stand.
    std::vector<Field> fields;
    const select_pair all{0, header.GetTextLength()};
    // The engine counts embedded objects from 1, and a null reference marks the end of them.
    for (int64_t n = 1;; ++n) {
        int64_t offset = 0;
        style_info style{};
        const mem_reference object =
            PgEngineGetNthEmbed(header.GetRozavRef(), &all, n, &offset, &style);
        if (!object)
            break;
        int64_t kind = 0;
        {
            PgEngineLocked<pg_embed_rec> locked(object);
            // The type word carries more than the kind, so it is masked before it is compared with
            // the range of field kinds.
            kind = locked->embed_type & kPgEmbedTypeMask;
        }
        // A field takes one unit of text when char_bytes is 0 and two when it is 1 or more; the
        // clamp keeps odd values within these two cases.
        const int units = std::clamp<int>(style.char_bytes, 0, 1) + 1;
        // A field that would reach past the end of the text is left as it is: in a text of 10
        // units, one of two units at offset 9 would end at 11.
        if (kind >= kFirstHeaderField && kind <= kLastHeaderField &&
            offset + units <= header.GetTextLength())
            fields.push_back({int(offset), units, int32_t(kind)});
    }
    // From the end, so that a field of one unit never moves the places of those before it.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
        header.Editing().RemoveText(QSRangeSpec(field->mOffset, field->mOffset + field->mUnits));
        header.Embedded().InsertEmbeddedRef(QSEmbeddedHeaderObject(field->mKind),
                                            QSPositionSpec(field->mOffset));
    }
}

} // namespace

// A record without a document returns before GetOrMakeHeaderText, so no header text is made for
// it.
void Q4ConvertHeader(QSSPText& text, const Q4HeaderText& header) {
    if (!header.mDocument)
        return;
    QSRozavText& target = text.GetHeaderMgr().GetOrMakeHeaderText();
    int64_t position = 0;
    if (PgEngineReadPackedData(target.GetRozavRef(), &position, nullptr, 0, nullptr,
                               header.mDocument) != kPgNoError)
        throw QSException("Corrupted file", 0);
    // Comes straight after the raw engine read and before the edits and layout below, which work
    // through the text object and not through the engine.
    target.DidRead();
    ConvertHeaderFields(target);
    QSGenericRect<int> page = kLetterPage;
    try {
        const QSGenericRect<int> paper = QSPrintAreaInfo().GetPageRect();
        // Just the size of the paper is taken; the page is placed at the origin, as the Letter
        // page is.
        page = {0, 0, paper.width, paper.height};
    } catch (const QSException&) {
        // Without print settings the header is laid out on US Letter.
    }
    target.Drawing().SetPageAreaBounds(page);
    const QSParagraphDesc format = target.GetParagraphSpec(qs::textinterface::range::DOCUMENT);
    QSParagraphDesc moved;
    // The new description sets three indents. The right indent shrinks while the left one grows,
    // so 0 and 540 become 36 and 504, and a separate first-line indent is reset.
    moved.SetFirstIndent(0);
    moved.SetLeftIndent(format.GetLeftIndent() + kHeaderIndentShift);
    moved.SetRightIndent(format.GetRightIndent() - kHeaderIndentShift);
    target.SetParagraphSpec(moved, qs::textinterface::range::DOCUMENT);
}

// Writes the record in the form that QSMoreContinued::Read takes: font, four flags, four texts,
// then the numbering flag. The order of the writes must stay in step with that method.
void Q4ConvertMoreContinued(QSSPText& text, const Q4MoreContinued& marks) {
    QSMemObject memory(256, 256);
    {
        QSOStream out(&memory);
        out.WriteObject(marks.mFont.MakeFontSpec());
        for (const bool enabled : marks.mEnabled)
            out.WriteBool(enabled);
        for (const std::string& breakText : marks.mTexts)
            out.WriteString(breakText);
        out.WriteBool(marks.mNumbered);
    }
    // Starts from the script's present settings, reads the stored form over them and puts the
    // result back, since the settings are handled here as a copy.
    QSMoreContinued settings = text.BreakSettings().GetMoreContinued();
    QSIStream in(&memory);
    settings.Read(in);
    text.BreakSettings().SetMoreContinued(settings);
}

void Q4ConvertDocumentPref(QSSPText& text, const Q4DocumentPref& options) {
    text.ScriptNotes().GetScriptNoteMgr()->SetNotesHidden(options.mNotesHidden != 0);
    text.GetTextData().GetRevisionMgr().SetRevisionMode(options.mRevisionMode != 0);
    // Set to a fixed value; the record supplies nothing for it.
    text.SetScaling(1000);
    text.SetSmartQuotes(options.mSmartQuotes != 0);
    text.BreakSettings().SetBreakDialogueAndActionAtSentences(options.mBreakAtSentences != 0);
}

void Q4ConvertColors(QSSPText& text, const Q4QuillstoneData& colors) {
    text.SetBackgroundColor(colors.mBackground);
    text.SetForegroundColor(colors.mForeground);
}
