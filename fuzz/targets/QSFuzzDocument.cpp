// The documents as the program opens and saves them: the input is a file that opens, through the
// document format, into a document of the kind its root names (a script document or a rich-text
// document); what was read is saved, opened again and saved again, which must give the same
// bytes, but for the fresh identifiers a script gives its tracked changes' writer markups at
// every save. A file that is no document, or one read with content this version cannot keep, is
// refused with a QSException, which ends the run quietly.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "QSFuzzTemporaryFile.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/xml/HeadlessDocuments.h"
#include "support/xml/StableMarkupIds.h"

#include "board/QSInstallBoardServices.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/documents/QSWriterManager.h"
#include "core/lists/QSListItem.h"
#include "document/QSRTDocument.h"
#include "document/QSSPDocument.h"
#include "enginetext/embedded/QSLinkedDataStore.h"
#include "enginetext/pages/QSWatermark.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSTabstop.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Writes the input to a temporary file, lets the factory name its document type, and has a new
// document of that kind read the file and save itself to a second file, whose bytes are the result
// that the round trip compares. The seeds are partly documents built through their own methods and
// saved by the same Saved, and partly XML written by hand for content that a save would not
// produce. The temporary files and the alert list are static and reused, so runs must follow one
// another and not overlap. Both entry points call Ensure first.
constexpr const char* kTarget = "Document";

// A newer file's warning is an alert, which the run keeps for no one.
std::vector<std::string>& Alerts() {
    // Local to the function, so the list exists by the time Ensure first hands it to the dialog
    // factory, and the same list is cleared later.
    static std::vector<std::string> alerts;
    return alerts;
}

void Ensure() {
    // The initializer runs once in the process; later calls skip the installation and go on to the
    // clearing below.
    static const bool installed = [] {
        QSFuzzEnvironment::Ensure();
        QSInstallHeadlessDocuments();
        QSInstallBoardServices();
        QSAbstractSingleton<QSDialogFactory>::Install(
            std::make_unique<RecordingDialogFactory>(Alerts()));
        return true;
    }();
    (void)installed;
    // Outside the static initializer on purpose: it runs at each call, so alerts from one input do
    // not pile up over a long run.
    Alerts().clear();
}

// A document of the kind with a platform side that keeps its edited state.
template <typename Document> struct Opened {
    // The document is given the address of mPlatform before that member is constructed. Its
    // constructor may keep the pointer but must not use the object yet.
    Opened() : mPlatform(new Document(&mPlatform)) {
        // The bounds are fixed, so the documents of both passes of a round trip are laid out on
        // the same page area.
        Get().GetRozavText()->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    }
    // The cast is unchecked and holds because the constructor above put a Document of this very
    // type into the platform side.
    Document& Get() { return static_cast<Document&>(*mPlatform.GetDocument()); }
    QSFlagPlatformDocument mPlatform;
};

std::string BytesOf(const QSFile& file) {
    // Binary mode keeps line ends as they were saved, which a comparison by bytes needs. A file
    // that cannot be opened gives an empty string.
    std::ifstream in(file.GetSpec().GetFilesystemPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the document saves of the file; a QSException when it is refused on the way.
template <typename Document> std::string Saved(Document& document, const char* extension) {
    // There is one such file for each document type, and its extension is fixed by the first call.
    // Callers must therefore pass the same extension for a type: ".qsx" for QSSPDocument and
    // ".qsxt" for QSRTDocument.
    static const QSFuzzTemporaryFile saved(std::string("saved") + extension);
    // Emptied before each save, so bytes of an earlier, longer document cannot be taken for part
    // of this one.
    const QSFile file = saved.Write(std::string());
    document.SaveToFile(file);
    return BytesOf(file);
}

template <typename Document> std::string OpenAndSave(const QSFile& file, const char* extension) {
    Opened<Document> document;
    // A QSException from reading or saving passes through here to the caller, and the document is
    // destroyed on the way.
    document.Get().ReadXMLFile(file);
    return Saved(document.Get(), extension);
}

std::string OpenAndSave(const std::string& input) {
    // The images of one input are not found by the next.
    const ScopedFake<QSLinkedDataStore, QSLinkedDataStore> images;
    // One file is reused, and each input replaces the one before.
    static const QSFuzzTemporaryFile source("source.qsx");
    const QSFile file = source.Write(input);
    std::string why;
    // The tree is used for its document type and then left; the chosen document reads the file
    // again by itself. When the factory gives no tree, its reason goes into the exception.
    const std::unique_ptr<QSXMLDocument> xml =
        QSXMLDocumentFactory::The().CreateFromFile(file, &why);
    if (xml == nullptr)
        throw QSNotAQuillstoneFileException(why);
    // Anything the factory accepts that is not "Script" is read as rich text, so
    // DocumentType="Text" ends in the return below.
    if (xml->GetDocumentType() == "Script")
        return OpenAndSave<QSSPDocument>(file, ".qsx");
    return OpenAndSave<QSRTDocument>(file, ".qsxt");
}

// One paragraph for Fill. The text is borrowed and not copied, so it must last through the call;
// the seeds pass literals.
struct Line {
    int32_t type;
    const char* text;
};

// Appends the paragraphs, each with its element, as typing them would.
void Fill(QSSPDocument& document, const std::vector<Line>& lines) {
    QSSPText& text = *document.GetSPText();
    for (const Line& line : lines) {
        // Where the new paragraph will begin, worked out before the insertion. After "INT. DINER -
        // NIGHT", 18 characters, the "\r" goes to 18 and the next paragraph starts at 19. The
        // first line must not be empty, or the second would also start at 0 and get no "\r" before
        // it.
        const int start = text.GetTextLength() == 0 ? 0 : text.GetTextLength() + 1;
        text.InsertText(std::string(start == 0 ? "" : "\r") + line.text,
                        QSRangeSpec(text.GetTextLength(), text.GetTextLength()), false, false);
        // Done after the insertion, since the start offset exists only once the "\r" and the text
        // are in.
        document.GetScript().ApplyElementOfType(line.type, QSRangeSpec(start, start));
    }
}

} // namespace

int QSFuzzDocument(const uint8_t* data, size_t size) {
    Ensure();
    // The lambda picks the overload that takes a string, as OpenAndSave is also the name of a
    // template. WithStableMarkupIds is passed along because the markup identifiers differ between
    // two saves of the same script.
    return QSFuzzCheckRoundTrip(
        kTarget, data, size, [](const std::string& input) { return OpenAndSave(input); },
        WithStableMarkupIds);
}

// The blocks keep each built document local, so it is gone before the next seed is made.
std::vector<QSFuzzSeed> QSFuzzDocumentSeeds() {
    Ensure();
    std::vector<QSFuzzSeed> seeds;
    {
        Opened<QSSPDocument> script;
        // The action ends in one character of four UTF-8 bytes, which UTF-16 stores as a surrogate
        // pair, so byte, unit and character counts differ in this paragraph.
        Fill(script.Get(), {{QSElement::kSceneHeading, "INT. LIGHTHOUSE KITCHEN - NIGHT"},
                            {QSElement::kAction, "Wind rattles the shutters. \xF0\x9F\x8C\x8A"},
                            {QSElement::kCharacter, "MARA"},
                            {QSElement::kParenthetical, "(without turning)"},
                            {QSElement::kDialogue, "You're late. The lamp won't light itself."},
                            {QSElement::kTransition, "CUT TO:"}});
        seeds.push_back({"script", Saved(script.Get(), ".qsx")});
    }
    {
        Opened<QSSPDocument> script;
        Fill(script.Get(), {{QSElement::kSceneHeading, "INT. DINER - NIGHT"},
                            {QSElement::kAction, "Anna waits."},
                            {QSElement::kSceneHeading, "EXT. STREET - NIGHT"}});
        // The two headings above make scenes 0 and 1. Both are used below, so neither heading can
        // be dropped.
        QSScene scene = script.Get().GetScript().GetScene(0);
        scene.SetTitle("The Diner");
        scene.SetColor(QSColor::kMint);
        // The "&" here and the angle brackets in the cast note must be escaped in the XML and come
        // back as plain text.
        scene.SetSummaryText("They meet & part.");
        scene.AddCastMember("anna", QSAttributedString("arrives <late>", {}), true);
        scene.SetSubordinateTo(QSSubordinateTo(QSSubordinateTo::kPageGoal, 3, 2.5));
        script.Get().GetScript().GetScene(1).SetSubordinateTo(QSSubordinateTo(2, 0, 1.25));
        seeds.push_back({"scene-properties", Saved(script.Get(), ".qsx")});
    }
    {
        // A speech with two alternates, the shown one between them.
        Opened<QSSPDocument> script;
        // "MARA" takes offsets 0 to 3 and the "\r" takes 4, so the dialogue starts at 5, the
        // position used for the paragraph run below.
        Fill(script.Get(), {{QSElement::kCharacter, "MARA"}, {QSElement::kDialogue, "Light it."}});
        QSSPText& text = *script.Get().GetSPText();
        QSAltManager& alts = text.GetTextData().GetAltManager();
        std::vector<int32_t> ids;
        for (const char* words : {"Light the lamp.", "Go on."}) {
            auto alternate = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
            alternate->InsertText(words, QSRangeSpec(0, 0), false, false);
            // The manager gives out the identifier, and the list keeps them in the order of adding
            // for SetAlts.
            ids.push_back(alts.AddAlt(alternate));
        }
        QSSPParagraphRun* run =
            text.GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(5));
        // The run is inserted at a position and then widened to the whole dialogue paragraph, so
        // the alternates belong to the full speech.
        run->SetRange(text.GetParagraphRange(5));
        run->SetAlts(ids);
        // Set after the alternates, as it is a place among the two that SetAlts has just given the
        // run.
        run->SetCurrentAlt(1);
        seeds.push_back({"script-with-alternates", Saved(script.Get(), ".qsx")});
    }
    {
        // A script nobody has typed into, which shows what a save writes when there is no content
        // of the writer's own.
        Opened<QSSPDocument> empty;
        seeds.push_back({"empty-script", Saved(empty.Get(), ".qsx")});
    }
    {
        // A watermark with its text, distribution and image.
        Opened<QSSPDocument> marked;
        Fill(marked.Get(), {{QSElement::kAction, "The lamp turns."}});
        QSWatermark& watermark = marked.Get().GetSPText()->GetWatermark();
        // The text holds "&" and angle brackets, so the watermark's own text has to be escaped as
        // well.
        watermark.GetText().InsertText("DRAFT & <copy>", QSRangeSpec(0, 0), false, false);
        watermark.SetOpacity(35);
        watermark.SetPosition("Horizontal");
        watermark.SetDistribution({"Camera", "Sound"});
        watermark.SetImageHeight(72);
        watermark.SetImageData("iVBORw0KGgo=");
        seeds.push_back({"watermarking", Saved(marked.Get(), ".qsx")});
    }
    {
        // The scene navigator's table settings, with a column of the writer's own type.
        Opened<QSSPDocument> tables;
        QSScript& script = tables.Get().GetScript();
        script.SetTableColumns(
            "NavDynScenes",
            {{"Scene", 40, ""}, {"Title", 320, ""}, {"Role & <Arc>", -1, "TraitColumnType"}});
        // Names one of the columns set just above, under the same table name; the sort settings
        // are stored by that name too.
        script.SetTableSortColumn("NavDynScenes", "Title");
        script.SetTableSortOrder("NavDynScenes", false);
        seeds.push_back({"scene-table-settings", Saved(tables.Get(), ".qsx")});
    }
    {
        Opened<QSRTDocument> text;
        // The "\r" splits the text into two paragraphs, and the second has characters that need
        // escaping.
        text.Get().GetRozavText()->InsertText("A letter.\rSecond paragraph & <marks>.",
                                              QSRangeSpec(0, 0), false, false);
        seeds.push_back({"text", Saved(text.Get(), ".qsxt")});
    }
    // An older file's scene table settings, which are saved in the newer element.
    seeds.push_back({"older-scene-table",
                     "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"4\">"
                     "<CharacterNavigatorPreferences SortColumn=\"Page\" IsSortAscending=\"No\">"
                     "<Column Width=\"9\">Page</Column><Column UserType=\"T\">Page</Column>"
                     "</CharacterNavigatorPreferences></Quillstone>"});
    // Completion lists with an empty item, a repeated one, a stray child and a missing list.
    seeds.push_back({"ravuzaraz-lists",
                     "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
                     "<Paragraph Type=\"Character\"><Text>ANN</Text></Paragraph></Content>"
                     "<RavuzAraz><Characters><Character>ANN</Character><Character></Character>"
                     "<Character>ANN</Character></Characters><SceneIntros Separator=\". \">"
                     "<SceneIntro>INT</SceneIntro></SceneIntros><Locations><Location> </Location>"
                     "<Bogus>X</Bogus></Locations><TimesOfDay/></RavuzAraz></Quillstone>"});
    // Ignored ranges that make no range, a range past the text, and repeated or empty words.
    seeds.push_back({"spelling-ignore-lists",
                     "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
                     "<Paragraph Type=\"Action\"><Text>Teh cat.</Text></Paragraph></Content>"
                     "<SpellCheckIgnoreLists><IgnoredRanges><Range Start=\"0\" End=\"3\"/>"
                     "<Range Start=\"5\" End=\"5\"/><Range Start=\"-1\" End=\"2\"/>"
                     "<Range Start=\"x\"/><Range Start=\"4\" End=\"99999\"/></IgnoredRanges>"
                     "<IgnoredWords><Word>Teh</Word><Word></Word><Word>Teh</Word></IgnoredWords>"
                     "</SpellCheckIgnoreLists></Quillstone>"});
    // The lists again in a rich-text document, which takes the other branch of OpenAndSave. The
    // range 0 to 3 covers "Teh", and "note" is ignored as a word.
    seeds.push_back({"text-spelling-ignore-lists",
                     "<Quillstone DocumentType=\"Text\" Template=\"No\" Version=\"5\"><Content>"
                     "<Paragraph><Text>Teh note.</Text></Paragraph></Content>"
                     "<SpellCheckIgnoreLists><IgnoredRanges><Range Start=\"0\" End=\"3\"/>"
                     "</IgnoredRanges><IgnoredWords><Word>note</Word></IgnoredWords>"
                     "</SpellCheckIgnoreLists></Quillstone>"});
    // Alternates the reader leaves out: an "Alt" without an "Id", one past the last, and
    // identifiers that repeat.
    seeds.push_back({"alternates-without-usable-ids",
                     "<Quillstone DocumentType=\"Script\" Version=\"5\"><Content><Paragraph "
                     "Type=\"Dialogue\"><Text>Go.</Text><Alts><AltId>3</AltId><AltId>3</AltId>"
                     "</Alts></Paragraph></Content><AltCollection><Alt><Paragraph><Text>A"
                     "</Text></Paragraph></Alt><Alt Id=\"16381\"/><Alt Id=\"3\"><Paragraph>"
                     "<Text>B</Text></Paragraph></Alt></AltCollection></Quillstone>"});
    {
        // The sections of a script's own settings and of its boards' beats.
        Opened<QSSPDocument> script;
        Fill(script.Get(), {{QSElement::kSceneHeading, "INT. ROOM - DAY"}});
        QSScript& settings = script.Get().GetScript();
        settings.SetTargetScriptLength(95);
        script.Get().GetSPText()->SetShouldDisplayHiddenText(QSRozavText::kHideHiddenText);
        QSSceneNumberMgr& numbers = script.Get().GetSPText()->GetTextData().GetSceneNumberMgr();
        numbers.SetNumberScheme(QSSceneNumberMgr::kPrefixScheme);
        numbers.SetShowNumbersOnLeft(false);
        numbers.SetRightLocation(500);
        // Position 0 lies in the scene heading, the one paragraph this script has, so "4A" becomes
        // that scene's number.
        numbers.SetParData(QSSceneNumberMgr::kNumber, "4A", QSPositionSpec(0));
        // The UUID is kept rather than the item, and the calls below find the beat by it, so the
        // beat must be created first.
        const QSUUID beat = settings.CreateListItem(1, QSUUIDTools::Generate())->GetUUID();
        settings.FindListItem(beat)->GetAttributeValue(QSListItemKeys::kTitle)->SetValue("Turn");
        settings.SetListItemPageGoal(beat, 4, nullptr, 20);
        const std::shared_ptr<QSListItem> link =
            settings.CreateListItem(6, QSUUIDTools::Generate());
        // The link item names the same beat at both ends, which gives a beat linked to itself.
        link->GetAttributeValue(QSListItemKeys::kPeerLinks)->SetValue({beat, beat});
        seeds.push_back({"script-with-settings-and-beats", Saved(script.Get(), ".qsx")});
    }
    {
        Opened<QSRTDocument> text;
        QSRozavText& stops = *text.Get().GetRozavText();
        stops.InsertText("Name\tPlace\rNext", QSRangeSpec(0, 0), false, false);
        // Both stops are set at position 0, which is in the first paragraph, the one with the tab.
        // "Next" is named by neither call.
        stops.Formats().SetTabStop(QSTabstop(108, QSTabstop::kCenter, false), QSRangeSpec(0));
        stops.Formats().SetTabStop(QSTabstop(300, QSTabstop::kDecimal, false), QSRangeSpec(0));
        seeds.push_back({"text-with-tab-stops", Saved(text.Get(), ".qsxt")});
    }
    // The user data has an attribute of its own and a child with both an attribute and text, so it
    // is more than a flat value to keep.
    seeds.push_back(
        {"text-with-paragraph-user-data",
         "<Quillstone DocumentType=\"Text\" Template=\"No\" Version=\"5\"><Content><Paragraph>"
         "<Text>Kept</Text><UserParagraphData Kind=\"a\"><Mark Offset=\"2\">x</Mark>"
         "</UserParagraphData></Paragraph></Content></Quillstone>"});
    // Two pictures of one image and one of another; an image whose text is no base-85, which is
    // kept as it was read.
    seeds.push_back(
        {"script-with-pictures",
         "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content><Paragraph "
         "Type=\"Action\"><Text>Maps: </Text><Picture Height=\"30\" "
         "Id=\"0f6a1c2e-8b34-4d5e-9a7b-1c2d3e4f5a6b\" Width=\"40\"/><Picture Height=\"10\" "
         "Id=\"7d8e9fa0-b1c2-4d3e-8f4a-5b6c7d8e9f01\" Width=\"20\"/><Picture Height=\"30\" "
         "Id=\"0f6a1c2e-8b34-4d5e-9a7b-1c2d3e4f5a6b\" Width=\"40\"/></Paragraph></Content><Images>"
         "<Image Id=\"0f6a1c2e-8b34-4d5e-9a7b-1c2d3e4f5a6b\" Length=\"12\" Path=\"/a.png\">"
         "+@A^s1O(T1BkBF~</Image><Image Id=\"7d8e9fa0-b1c2-4d3e-8f4a-5b6c7d8e9f01\" "
         "Length=\"4\" Path=\"\">s8W-\"</Image></Images></Quillstone>"});
    // The picture has no height or width. The image text is broken by a line end and two spaces:
    // without them it is ten base-85 digits, two groups of five that give 4 bytes each, which
    // agrees with the length of 8.
    seeds.push_back(
        {"text-with-a-picture",
         "<Quillstone DocumentType=\"Text\" Template=\"No\" Version=\"5\"><Content><Paragraph>"
         "<Text>Map</Text><Picture Id=\"3b0c7e52-4a61-4f0e-9d2a-6c81e5f0a7b4\"/></Paragraph>"
         "</Content><Images><Image Id=\"3b0c7e52-4a61-4f0e-9d2a-6c81e5f0a7b4\" Length=\"8\" "
         "Path=\"map.png\">!!!!v\n  !!!!w</Image></Images></Quillstone>"});
    // The window's frame and the script window's panes, which a document without a window reads
    // and keeps for the window it would be given: absurd numbers and panels past the first two.
    seeds.push_back(
        {"script-with-window-and-split-state",
         "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content><Paragraph "
         "Type=\"Action\"><Text>Dawn.</Text></Paragraph></Content><WindowState Height=\"600\" "
         "Left=\"-20\" Mode=\"Maximized\" Top=\"99999\" Width=\"800\"/><SplitState "
         "ActivePanel=\"2\" CardsAcross=\"12\" ShowAction=\"No\" ShowSummary=\"yes\" "
         "SplitMode=\"Vertical\" SplitterPosition=\"70000\"><IndexCardPanel "
         "DisplayMode=\"Script\"><FontSpec Font=\"No Such Face\" Size=\"14\"/></IndexCardPanel>"
         "<Unknown/><ScriptPanel DisplayMode=\"Speed\"/><ScenePanel/></SplitState></Quillstone>"});
    // A rich-text document with a window frame but no panes, and a height that is a word and not a
    // number.
    seeds.push_back(
        {"text-with-a-window-state",
         "<Quillstone DocumentType=\"Text\" Template=\"No\" Version=\"5\"><Content><Paragraph>"
         "<Text>Notes</Text></Paragraph></Content><WindowState Height=\"tall\" Left=\"10\" "
         "Mode=\"Minimized\" Top=\"10\" Width=\"500\"/></Quillstone>"});
    // Paragraph links to two cards, to a card the file lacks, and with a wrong "Type", none,
    // and an "Id" that is no identifier.
    seeds.push_back(
        {"script-with-links-to-cards",
         "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content><Paragraph "
         "Type=\"Scene Heading\"><Links><Link Type=\"ListItem\" "
         "Id=\"11111111-1111-4111-8111-111111111111\"/><Link Type=\"ListItem\" "
         "Id=\"22222222-2222-4222-8222-222222222222\"/></Links><Text>INT. ROOM</Text></Paragraph>"
         "<Paragraph Type=\"Action\"><Links><Link Type=\"ListItem\" "
         "Id=\"99999999-9999-4999-8999-999999999999\"/><Link Type=\"Beat\" Id=\"x\"/><Link/>"
         "<Link Type=\"ListItem\" Id=\"not an id\"/></Links><Text>Gone.</Text></Paragraph>"
         "</Content><ListItems><ListItem Id=\"11111111-1111-4111-8111-111111111111\" "
         "Title=\"Opening\" Type=\"Beat\"/><ListItem Id=\"22222222-2222-4222-8222-222222222222\" "
         "Title=\"Turn\" Type=\"Beat\"/></ListItems></Quillstone>"});
    {
        // Two writers' tracked insertions and deletions, one run marked by both, while tracking
        // is paused.
        Opened<QSSPDocument> script;
        // The action takes 0 to 22, "MARA" 24 to 27, and the dialogue starts at 29. The offsets in
        // the marks below count on these exact words.
        Fill(script.Get(), {{QSElement::kAction, "Mara waits by the door."},
                            {QSElement::kCharacter, "MARA"},
                            {QSElement::kDialogue, "You're very late."}});
        QSWriterManager& writers = *script.Get().GetWriterManager();
        // Both writers are added before any text is marked, since the marks below refer to writers
        // by the numbers 1 and 2.
        writers.AddWriter(QSWriter("Ann", QSColor(65535, 0, 0), "ann-id"));
        writers.AddWriter(QSWriter("Ben & <Co>", QSColor::kNone, "ben-id"));
        QSSPText& text = *script.Get().GetSPText();
        // Ranges are start and end, then the numbers for addition and deletion, where 0 leaves
        // that kind of mark out. 11 to 22 is "by the door", 36 to 41 is "very " and 41 to 46 is
        // "late.", which is added under 2 and deleted under 1.
        const struct {
            int start, end, added, deleted;
        } marks[] = {{11, 22, 1, 0}, {36, 41, 0, 2}, {41, 46, 2, 1}};
        for (const auto& mark : marks) {
            // A new description for each mark, so an addition set for one run is not carried into
            // the next.
            QSFontDesc desc;
            if (mark.added > 0) {
                desc.SetTrackedAdditionNumber(mark.added);
                // Fixed times and not the clock, so the seed's timestamps are the same at each
                // start. "late." gets 1700000041 for its addition and 1700000141 for its deletion,
                // which tells the two apart.
                desc.SetTrackedAdditionTimestamp(1700000000 + mark.start);
            }
            if (mark.deleted > 0) {
                desc.SetTrackedDeletionNumber(mark.deleted);
                desc.SetTrackedDeletionTimestamp(1700000100 + mark.start);
            }
            text.ApplyFontSpec(desc, QSRangeSpec(mark.start, mark.end), false);
        }
        // Set last, so that filling and marking the text are done under the document's initial
        // tracking state.
        script.Get().SetTrackingState(QSChangeTracker::kSuspended);
        seeds.push_back({"script-with-two-writers-tracked-changes", Saved(script.Get(), ".qsx")});
    }
    // Writers and markups the reader passes over: a repeated writer, a markup naming no writer,
    // one whose id is no UUID, a mark whose markup is missing, and tracking off with marks kept.
    seeds.push_back(
        {"script-with-unusable-writers-and-markups",
         "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content><Paragraph "
         "Type=\"Action\"><Text AdditionMarkupID=\"0f6a1c2e-8b34-4d5e-9a7b-1c2d3e4f5a6b\" "
         "AdditionMarkupTimestamp=\"12\">Kept</Text><Text "
         "DeletionMarkupID=\"7d8e9fa0-b1c2-4d3e-8f4a-5b6c7d8e9f01\">Nobody's</Text><Text "
         "AdditionMarkupID=\"3b0c7e52-4a61-4f0e-9d2a-6c81e5f0a7b4\">Unfiled</Text></Paragraph>"
         "</Content><Writers><Writer Name=\"Ann\" Color=\"red\" Id=\"ann-id\"/><Writer "
         "Name=\"Ann again\" Id=\"ann-id\"/><Writer/></Writers><WriterMarkup State=\"Off\"><Markup "
         "Id=\"0f6a1c2e-8b34-4d5e-9a7b-1c2d3e4f5a6b\" Type=\"TextAdded\" WriterId=\"ann-id\"/>"
         "<Markup Id=\"7d8e9fa0-b1c2-4d3e-8f4a-5b6c7d8e9f01\" Type=\"TextDeleted\" "
         "WriterId=\"nobody\"/><Markup Id=\"markup-1\" Type=\"TextAdded\" WriterId=\"ann-id\"/>"
         "</WriterMarkup></Quillstone>"});
    // Revision sets with marked text, a set skipped for its repeated ID and one for its ID 0, and
    // a mark location beyond any page.
    seeds.push_back(
        {"script-with-revision-sets",
         "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>"
         "<Paragraph Type=\"Action\"><Text RevisionID=\"4\">Wind.</Text></Paragraph></Content>"
         "<Revisions ActiveSet=\"4\" Location=\"1e308\" RevisionMode=\"Yes\" "
         "RevisionsShown=\"LastFull\"><Revision ID=\"1\" Name=\"Red\"/>"
         "<Revision Color=\"#00000000FFFF\" FullRevision=\"Yes\" ID=\"4\" Mark=\"**\" "
         "Name=\"Second Blue Pages\" Style=\"Bold+Underline\"/><Revision ID=\"4\"/>"
         "<Revision ID=\"0\" Name=\"Tan\"/></Revisions></Quillstone>"});
    {
        // Tags on the text, a link, and the tags table's layout.
        Opened<QSSPDocument> script;
        // The heading has 17 characters, so the action starts at 18. That puts "gun" at 20 to 23
        // and "holster" at 29 to 36, the ranges tagged below.
        Fill(script.Get(), {{QSElement::kSceneHeading, "INT. ARMORY - DAY"},
                            {QSElement::kAction, "A gun in a holster."}});
        QSTagManager& tags = script.Get().GetScript().GetTagManager();
        // Comes before the lookup of "Props", whose result is dereferenced at once, so that
        // category must exist by then.
        tags.FinishLoading();
        const QSUUID props = tags.FindCategoryByName("Props", false)->GetID();
        // A definition belongs to a category, and links and tags name definitions, so the
        // identifiers are made in that order.
        const QSUUID gun = tags.CreateDefinition("gun", props);
        const QSUUID holster = tags.CreateDefinition("holster & <belt>", props);
        tags.AddLink(gun, holster);
        tags.AddTag(gun, QSGenericRange<int>(20, 23), true);
        tags.AddTag(holster, QSGenericRange<int>(29, 36), false);
        script.Get().GetScript().SetTableColumns(
            "NavDynTags", {{"Tags", 300, ""}, {"Props", -1, "CategoryColumnType"}});
        seeds.push_back({"script-with-tags", Saved(script.Get(), ".qsx")});
    }
    // Tags read damaged: a definition refused, bad tag numbers, repeated columns.
    seeds.push_back(
        {"script-with-damaged-tags",
         "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content><Paragraph "
         "Type=\"Action\"><Text TagNumber=\"7\">Gun</Text><Text TagNumber=\"65535\">.</Text>"
         "</Paragraph></Content><TagsNavigatorPreferences IsSortAscending=\"maybe\"><Column "
         "Width=\"x\">Tags</Column><Column>Tags</Column><Column/></TagsNavigatorPreferences>"
         "<TagData><TagCategories><TagCategory Id=\"05c556eb-6bc1-4a3a-b09f-f8b5ba1b6afa\" "
         "Name=\"Props\" Number=\"-3\" Style=\"Bold\" Color=\"#FFFF00000000\"/><TagCategory "
         "Name=\"\"/></TagCategories><TagDefinitions><TagDefinition Id=\"a0000000-0000-4000-8000-"
         "000000000001\" CatId=\"05c556eb-6bc1-4a3a-b09f-f8b5ba1b6afa\" Label=\"gun\" Number=\"2\">"
         "<LinkedTo>nothing</LinkedTo></TagDefinition><TagDefinition Id=\"a0000000-0000-4000-8000-"
         "000000000002\" CatId=\"05c556eb-6bc1-4a3a-b09f-f8b5ba1b6afa\" Label=\" GUN\"/>"
         "</TagDefinitions><Tags><Tag Number=\"0\"><DefId>a0000000-0000-4000-8000-000000000001"
         "</DefId></Tag><Tag Number=\"70000\"/><Tag Number=\"7\"><DefId>a0000000-0000-4000-8000-"
         "000000000001</DefId><DefId>x</DefId></Tag></Tags></TagData></Quillstone>"});
    // Tags of the older form in the user data: out-of-range colours, offsets and lengths.
    seeds.push_back(
        {"script-with-tags-of-the-older-form",
         "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content><Paragraph "
         "Type=\"Action\"><Text>Ann holds a gun.</Text><UserParagraphData><TaggerParagraphData>"
         "<TaggerElementInstance><Offset>0</Offset><Length>3</Length><ElementID>1</ElementID>"
         "</TaggerElementInstance><TaggerElementInstance><Offset>12</Offset><Length>99999"
         "</Length><ElementID>2</ElementID></TaggerElementInstance><TaggerElementInstance>"
         "<Offset>-1</Offset><Length>0</Length><ElementID>2</ElementID></TaggerElementInstance>"
         "</TaggerParagraphData></UserParagraphData></Paragraph></Content><UserDocumentData>"
         "<TaggerDocumentData><CategoryList><Category><Text>props</Text><ID>1</ID></Category>"
         "<Category><Text>Cast</Text><ID>2</ID><TextColor><red>300</red><green>-5</green>"
         "</TextColor><TextStyle><bold>1</bold></TextStyle></Category></CategoryList>"
         "<ElementList><Element><Text>Ann</Text><ElementID>1</ElementID><Category>2</Category>"
         "<Links><Link>2</Link><Link>x</Link></Links></Element><Element><Text>gun</Text>"
         "<ElementID>2</ElementID><Category>1</Category></Element></ElementList>"
         "</TaggerDocumentData></UserDocumentData></Quillstone>"});
    {
        // Two script notes, one of them over a caret.
        Opened<QSSPDocument> script;
        // The heading has 23 characters and the action starts at 24. The first note's range, 4 to
        // 14, therefore lies within the heading, and the caret at 30 stands inside "lamp", after
        // its "a".
        Fill(script.Get(), {{QSElement::kSceneHeading, "INT. LIGHTHOUSE - NIGHT"},
                            {QSElement::kAction, "The lamp flickers."}});
        QSScriptNoteMgr& notes = *script.Get().GetSPText()->ScriptNotes().GetScriptNoteMgr();
        // A fixed time, used as both times of both notes, keeps the clock out of the seed.
        const QSScriptNote::Time made = QSScriptNote::ParseStoredTime("2021-03-04T21:05:00");
        const QSWriter writer("Mara", QSColor::kRed, "writer-1");
        const auto lamp = notes.CreateNote(-1);
        // The body is filled before the note is inserted; the second note goes in with no body
        // text, name or type.
        lamp->GetBody()->InsertText("Brass, not chrome.", QSRangeSpec(0, 0), false, false);
        notes.InsertNote(lamp, {4, 14}, "Lamp", "Props", QSColor::kBlue, writer, made, made,
                         false);
        notes.InsertNote(notes.CreateNote(-1), {30, 30}, "", "", QSColor::kNone, writer, made,
                         made, false);
        seeds.push_back({"script-with-notes", Saved(script.Get(), ".qsx")});
    }
    // Notes of every stored form: a subrange, unanchored notes, definitions, odd identifiers.
    const std::string notesContent =
        "<Content><Paragraph Type=\"Action\"><Text>The lamp flickers.</Text><ScriptNote "
        "Name=\"old\" Color=\"#000000000000\" DateTime=\"2020-01-02T03:04:05\"><Paragraph "
        "Type=\"Action\"><Text>inside</Text></Paragraph></ScriptNote></Paragraph></Content>";
    // Definitions 3 and notes 5 repeat their identifiers, and another note has the largest 32-bit
    // one. The range "9,2" runs backwards and "0,900" goes far past the 18 characters of "The lamp
    // flickers." The quotation marks are three UTF-8 bytes each.
    const std::string notesSections =
        "<ScriptNoteDefinitions Active=\"3\"><ScriptNoteDefinition ID=\"3\" Name=\"Props\" "
        "Marker=\"*\"/><ScriptNoteDefinition ID=\"3\" Name=\"Again\"/>"
        "<ScriptNoteDefinition ID=\"-4\"/></ScriptNoteDefinitions>"
        "<ScriptNotes><ScriptNote Id=\"2147483647\" Name=\"a\" Range=\"9,2\" "
        "DateTime=\"not-a-date-time\"/><ScriptNote Id=\"5\" Range=\"0,900\" "
        "Subrange=\"1,3\"/><ScriptNote Id=\"5\" Range=\"3,3\"><Paragraph Type=\"Action\">"
        "<Text>\xE2\x80\x9Cquoted\xE2\x80\x9D</Text></Paragraph></ScriptNote></ScriptNotes>"
        "<UnanchoredScriptNotes><ScriptNote Name=\"loose\"/></UnanchoredScriptNotes>";
    // Content and sections are the same under both versions, so a difference in how they are read
    // can come from the version number alone.
    for (const char* version : {"5", "1"})
        seeds.push_back({std::string("script-with-notes-of-every-form-version-") + version,
                         "<Quillstone DocumentType=\"Script\" Template=\"No\" Version=\"" +
                             std::string(version) + "\">" + notesContent + notesSections +
                             "</Quillstone>"});
    // The inputs the factory refuses, each kept so that fuzzing starts beside them.
    seeds.push_back({"wrong-root", "<Script DocumentType=\"Script\" Version=\"5\"/>"});
    // The root and the document type are right here, and the version attribute is what is lacking.
    seeds.push_back({"no-version", "<Quillstone DocumentType=\"Script\"/>"});
    // Version 7 is above the 5 that the other hand-written seeds carry at most.
    seeds.push_back({"newer-version", "<Quillstone DocumentType=\"Script\" Version=\"7\"/>"});
    return seeds;
}
