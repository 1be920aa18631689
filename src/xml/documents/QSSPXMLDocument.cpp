/*
 * Writes and reads a script document as a series of named sections of an XML tree. Writing follows
 * one table of names and sends each name to its node writer, to an installed section or to the
 * section kept from the file. Reading has its own order: what the paragraphs refer to comes before
 * them, and what is anchored in them or measured by their length comes after. Sections that
 * nothing here reads are passed to KeepSections. The methods that read into a given object take
 * single parts of the file without going through the whole sequence.
 */
#include "xml/documents/QSSPXMLDocument.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/collab/QSCollabFactory.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSProgressMessages.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/document/QSWriterMarkups.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/documents/QSXMLScriptSections.h"
#include "xml/nodes/QSWriterMarkupNode.h"
#include "xml/nodes/QSWritersNode.h"
#include "xml/nodes/QSXMLActorsNode.h"
#include "xml/nodes/QSXMLAltCollection.h"
#include "xml/nodes/QSXMLCastListNode.h"
#include "xml/nodes/QSXMLCharacterHighlightingNode.h"
#include "xml/nodes/QSXMLCharactersNode.h"
#include "xml/nodes/QSXMLElementNodeReader.h"
#include "xml/nodes/QSXMLElementNodeWriter.h"
#include "xml/nodes/QSXMLHeaderFooterNode.h"
#include "xml/nodes/QSXMLListItemsNode.h"
#include "xml/nodes/QSXMLLockedPagesNode.h"
#include "xml/nodes/QSXMLMacrosNode.h"
#include "xml/nodes/QSXMLMoresAndContinuedsNode.h"
#include "xml/nodes/QSXMLOutlinesNode.h"
#include "xml/nodes/QSXMLRavuzArazNode.h"
#include "xml/nodes/QSXMLRevisionsNode.h"
#include "xml/nodes/QSXMLSPPageLayoutNode.h"
#include "xml/nodes/QSXMLSceneNumberOptionsNode.h"
#include "xml/nodes/QSXMLScenesNode.h"
#include "xml/nodes/QSXMLScriptNoteDefinitionsNode.h"
#include "xml/nodes/QSXMLScriptNoteNode.h"
#include "xml/nodes/QSXMLSpeechCastNode.h"
#include "xml/nodes/QSXMLSpellCheckIgnoreListsNode.h"
#include "xml/nodes/QSXMLSplitStateNode.h"
#include "xml/nodes/QSXMLTagDataNode.h"
#include "xml/nodes/QSXMLTagsNavigatorPreferencesNode.h"
#include "xml/nodes/QSXMLTargetScriptLengthNode.h"
#include "xml/nodes/QSXMLTextStateNode.h"
#include "xml/nodes/QSXMLTitlePageNode.h"
#include "xml/nodes/QSXMLUnanchoredScriptNotesNode.h"
#include "xml/nodes/QSXMLWindowStateNode.h"
#include "xml/paragraphs/QSXMLChangeTracking.h"
#include "xml/paragraphs/QSXMLDeletedTextNode.h"
#include "xml/paragraphs/QSXMLImagesNode.h"
#include "xml/paragraphs/QSXMLUserDataNode.h"
#include "xml/script/QSSPXMLText.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>

namespace {

// These must match the element names in the files: IsRead compares them with the names found in
// the tree, and kContent, kElementSettings and kTagData are also used directly to find the element
// to read.
constexpr const char* kContent = "Content";
constexpr const char* kUserDocumentData = "UserDocumentData";
constexpr const char* kElementSettings = "ElementSettings";
constexpr const char* kLockedPages = "LockedPages";
constexpr const char* kMoresAndContinueds = "MoresAndContinueds";
constexpr const char* kWriterMarkup = "WriterMarkup";
constexpr const char* kHeaderAndFooter = "HeaderAndFooter";
constexpr const char* kWatermarking = "Watermarking";
constexpr const char* kPageLayout = "PageLayout";
constexpr const char* kTextState = "TextState";
constexpr const char* kTitlePage = "TitlePage";
constexpr const char* kDeletedText = "DeletedText";
constexpr const char* kRevisions = "Revisions";
// Taken from the version 5 node, so the name in the table and the element which that node writes
// cannot drift apart. The version 4 element has its own name, which ReadParts deals with.
constexpr const char* kSceneNavigator = qs::xml::v5::navigator::ScenesNode::kElement;
constexpr const char* kAltCollection = "AltCollection";
constexpr const char* kSceneNumberOptions = "SceneNumberOptions";
constexpr const char* kTargetScriptLength = "TargetScriptLength";
constexpr const char* kOutlines = "Outlines";
constexpr const char* kListItems = "ListItems";
constexpr const char* kDisplayBoards = "DisplayBoards";
constexpr const char* kImages = "Images";
constexpr const char* kWindowState = "WindowState";
constexpr const char* kSplitState = "SplitState";
constexpr const char* kWriters = "Writers";
constexpr const char* kRavuzAraz = "RavuzAraz";
constexpr const char* kMacros = "Macros";
constexpr const char* kCastList = "CastList";
constexpr const char* kCharacterHighlighting = "CharacterHighlighting";
constexpr const char* kCharacters = "Characters";
constexpr const char* kSpellCheckIgnoreLists = "SpellCheckIgnoreLists";
constexpr const char* kTagData = "TagData";
constexpr const char* kTagsNavigatorPreferences = "TagsNavigatorPreferences";
constexpr const char* kScriptNotes = "ScriptNotes";
constexpr const char* kScriptNoteDefinitions = "ScriptNoteDefinitions";
constexpr const char* kUnanchoredScriptNotes = "UnanchoredScriptNotes";
constexpr const char* kActors = "Actors";
constexpr const char* kSpeechCast = "Cast";

// The sections of a script file in the order they are written.
constexpr std::array<std::string_view, 35> kSections = {
    kContent,
    kWatermarking,
    kHeaderAndFooter,
    kSpellCheckIgnoreLists,
    kPageLayout,
    kWindowState,
    kTextState,
    kUserDocumentData,
    kElementSettings,
    kTitlePage,
    kRavuzAraz,
    kMoresAndContinueds,
    kLockedPages,
    kRevisions,
    kDeletedText,
    kSplitState,
    kMacros,
    kActors,
    kSpeechCast,
    kSceneNumberOptions,
    kCastList,
    kCharacterHighlighting,
    kSceneNavigator,
    "TagsNavigatorPreferences",
    kAltCollection,
    kTargetScriptLength,
    kListItems,
    kDisplayBoards,
    kWriters,
    kWriterMarkup,
    "TagData",
    kCharacters,
    kScriptNotes,
    kImages,
    kOutlines,
};

// Tells WriteUnknownSections which names the loop in WriteParts has already dealt with. The table
// decides both: a section given a branch there but no entry in kSections would never be written by
// the loop.
bool IsWritten(const std::string& name) {
    return std::find(kSections.begin(), kSections.end(), name) != kSections.end();
}

// The section a higher area installed under the name; null for none.
QSXMLScriptSection* InstalledSection(const std::string& name) {
    return QSAbstractSingleton<QSXMLScriptSections>::The().Find(name);
}

// The sections this program reads itself; the rest are kept.
bool IsRead(const std::string& name) {
    // An installed section has a reader of its own, so it counts as read. DisplayBoards is claimed
    // only this way: it is not named below, and without an installed section it is kept as the
    // file has it.
    if (InstalledSection(name) != nullptr)
        return true;
    if (name == kRavuzAraz || name == kMacros)
        return true;
    if (name == kActors || name == kSpeechCast)
        return true;
    if (name == kCastList || name == kCharacterHighlighting || name == kCharacters)
        return true;
    if (name == kSpellCheckIgnoreLists || name == kTagData || name == kTagsNavigatorPreferences)
        return true;
    // The last two names are not in kSections: WriteParts has no step for them, while ReadParts
    // still reads them from files that hold them.
    if (name == kScriptNotes || name == kScriptNoteDefinitions || name == kUnanchoredScriptNotes)
        return true;
    // Watermarking is left out on purpose of this list, since whether it was read is known only
    // per file; ReadParts adds it to the test when ReadWatermark succeeds.
    return name == kContent || name == kElementSettings || name == kMoresAndContinueds ||
           name == kLockedPages || name == kHeaderAndFooter || name == kPageLayout ||
           name == kTextState || name == kTitlePage || name == kDeletedText ||
           name == kSceneNavigator || name == kAltCollection || name == kSceneNumberOptions ||
           name == kTargetScriptLength || name == kOutlines || name == kListItems ||
           name == kImages || name == kWindowState ||
           name == kSplitState || name == kWriters || name == kWriterMarkup ||
           name == kRevisions;
}

// Lets only the progress of reading through while it lives, also when reading fails.
class StProgressOnly {
public:
    StProgressOnly() {
        QSNotificationCenter::The().PushNameFilter(true, {QSProgressMessages::kStartProgress,
                                                          QSProgressMessages::kIncrementProgress,
                                                          QSProgressMessages::kStopProgress});
    }
    ~StProgressOnly() { QSNotificationCenter::The().PopNameFilter(); }
    // Each push is matched by one pop on the shared notification center. A copy would pop a second
    // time and take away a filter that belongs to other code.
    StProgressOnly(const StProgressOnly&) = delete;
    StProgressOnly& operator=(const StProgressOnly&) = delete;
};


// The shared script of a collaboration session keeps every writer of the session; any other
// script keeps only the writers its tracked changes name, so writers nothing names are dropped.
void WriteWriters(QSXML& xml, QSSPDocument& document) {
    // The instance can be null, and the document is then treated like one outside a session.
    QSCollabFactory* collab = QSAbstractSingleton<QSCollabFactory>::Instance();
    if (collab != nullptr && collab->IsSessionDocument(&document)) {
        QSWritersNode(xml, *document.GetWriterManager()).Write();
        return;
    }
    // Content is the first entry of kSections and Writers comes much later, so the entries seen
    // here are the ones the paragraphs added during this save. A set is enough: a writer with many
    // tracked changes is named once.
    std::unordered_set<std::string> named;
    for (const auto& [id, entry] : document.GetScript().GetWriterMarkups().GetEntries())
        named.insert(entry.mWriterID);
    // With no tracked changes this passes an empty set, which is not the same as passing none: the
    // call above, without a set, is the one that keeps every writer.
    QSWritersNode(xml, *document.GetWriterManager()).Write(&named);
}

} // namespace

QSSPXMLDocument::QSSPXMLDocument(QSSPDocument* document) : QSTextXMLDocument(document) {}

// Defined here, where QSXMLChangeTracking is a complete type, as the unique_ptr that owns one
// needs for deleting it.
QSSPXMLDocument::~QSSPXMLDocument() = default;

QSSPDocument& QSSPXMLDocument::GetSPDocument() const {
    // The cast fails for a null document as well as for one of another kind, so callers can use
    // the returned reference without a test of their own.
    auto* document = dynamic_cast<QSSPDocument*>(GetDocument());
    if (document == nullptr)
        throw QSException("a script XML document needs a script document", 0);
    return *document;
}

std::unique_ptr<QSXMLText> QSSPXMLDocument::NewXMLText() {
    QSSPDocument& document = GetSPDocument();
    QSScript& script = document.GetScript();
    // The text made below gets a plain pointer to this object, which therefore has to live as long
    // as that text does. A second call replaces it, so a text from an earlier call must not be
    // used any more.
    mTracking = std::make_unique<QSXMLChangeTracking>(
        QSXMLChangeTracking{script.GetWriterMarkups(), *document.GetWriterManager()});
    return std::make_unique<QSSPXMLText>(GetXML(), *document.GetSPText(), mTracking.get());
}

void QSSPXMLDocument::WriteParts(QSXMLText& text) {
    QSSPDocument& document = GetSPDocument();
    QSSPText& scriptText = *document.GetSPText();
    QSXML& xml = GetXML();
    // The pending images are static state and not part of this document, so they are cleared once,
    // ahead of the first section, and not again before Images, which is the last but one.
    QSXMLImagesNode::ClearPendingImages();
    // The order of the output comes from the table alone; the order of the branches below has no
    // effect on it. A new section needs an entry in kSections and a branch, or an installed
    // section of its name.
    for (const std::string_view view : kSections) {
        const std::string section(view);
        if (section == kContent) {
            // The runs add a fresh markup for every mark they write.
            document.GetScript().GetWriterMarkups().Clear();
            // Has to follow the Clear above, or entries from an earlier load or save would stay
            // beside the new ones. The Writers and WriterMarkup sections, later in the table,
            // write out what this call collects.
            text.Save(kContent, {});
        } else if (section == kWatermarking) {
            WriteWatermark();
        } else if (section == kHeaderAndFooter) {
            QSXMLHeaderFooterNode(scriptText.GetHeaderMgr(), xml).Write();
        } else if (section == kPageLayout) {
            QSXMLSPPageLayoutNode(xml, scriptText).WriteElement();
        } else if (section == kWindowState) {
            QSXMLWindowStateNode(xml, document).Write();
        } else if (section == kTextState) {
            QSXMLTextStateNode(xml, scriptText).Write();
        } else if (section == kTitlePage) {
            QSXMLTitlePageNode(xml, document.GetTitlePageText()).Write();
        } else if (section == kRavuzAraz) {
            QSXMLRavuzArazNode(xml, scriptText).Write();
        } else if (section == kMacros) {
            QSXMLMacrosNode(xml, scriptText.GetTextData().GetMacros(),
                            document.GetScript().GetElementList())
                .Write();
        } else if (section == kActors) {
            QSXMLActorsNode(xml, scriptText).Write();
        } else if (section == kSpeechCast) {
            QSXMLSpeechCastNode(xml, scriptText).Write();
        } else if (section == kUserDocumentData) {
            QSXMLUserDataNodeWriter::Write(xml, document.GetUserData());
        } else if (section == kElementSettings) {
            QSXMLElementNodeWriter(document.GetScript().GetElementList(), xml).Write();
        } else if (section == kMoresAndContinueds) {
            // ReadParts hands the same settings back through SetMoreContinued, so both directions
            // go through the break settings of the script's text.
            QSXMLMoresAndContinuedsNode(xml).Write(scriptText.BreakSettings().GetMoreContinued());
        } else if (section == kLockedPages) {
            QSXMLLockedPagesNode(xml, scriptText.PageNumbers().GetLockedPageMgr()).Write();
        } else if (section == kRevisions) {
            QSXMLRevisionsNode(xml, scriptText.GetTextData().GetRevisionMgr()).Write();
        } else if (section == kDeletedText) {
            QSXMLDeletedTextNode(xml, document.GetScript().GetDeletionMgr()).Write();
        } else if (section == kSplitState) {
            QSXMLSplitStateNode(xml, document).Write();
        } else if (section == kSceneNavigator) {
            qs::xml::v5::navigator::ScenesNode(xml, document.GetScript()).Write();
        } else if (section == kAltCollection) {
            QSXMLAltCollection(xml, scriptText.GetTextData().GetAltManager()).Write();
        } else if (section == kSceneNumberOptions) {
            QSXMLSceneNumberOptionsNode(xml, scriptText.GetTextData().GetSceneNumberMgr()).Write();
        } else if (section == kTargetScriptLength) {
            QSXMLTargetScriptLengthNode(xml, document.GetScript()).Write();
        } else if (section == kListItems) {
            QSXMLListItemsNode(xml, &document.GetScript()).Write();
        } else if (section == kOutlines) {
            QSXMLOutlinesWriter(xml, scriptText).Write();
        } else if (section == kImages) {
            QSXMLImagesNode(xml, &scriptText).Write();
        } else if (section == kWriters) {
            // Comes before WriterMarkup in the table, but both depend on Content having been
            // saved, as that is what fills the markups.
            WriteWriters(xml, document);
        } else if (section == kWriterMarkup) {
            QSWriterMarkupNode(xml, document, document.GetScript().GetWriterMarkups()).Write();
        } else if (section == kCastList) {
            QSXMLCastListNode(document.GetScript(), xml).Write();
        } else if (section == kCharacterHighlighting) {
            QSXMLCharacterHighlightingNode(xml, scriptText).Write();
        } else if (section == kCharacters) {
            QSXMLCharactersNode(xml, document.GetScript()).Write();
        } else if (section == kSpellCheckIgnoreLists) {
            QSXMLSpellCheckIgnoreListsNode(xml, scriptText.GetSpellCheckDocData()).Write();
        } else if (section == kTagData) {
            QSXMLTagDataNode(xml, document.GetScript()).Write();
        } else if (section == kTagsNavigatorPreferences) {
            QSXMLTagsNavigatorPreferencesNode(xml, document.GetScript()).Write();
        } else if (section == kScriptNotes) {
            // The test is inside the branch and not part of its condition. With no note manager or
            // no notes the section is simply left out; as part of the condition, the name would
            // fall through to the installed and kept sections below.
            if (scriptText.ScriptNotes().GetScriptNoteMgr() &&
                scriptText.ScriptNotes().GetScriptNoteMgr()->GetNoteCount() > 0)
                QSXMLScriptNoteNode(xml, scriptText).Write();
        } else if (QSXMLScriptSection* installed = InstalledSection(section)) {
            // Looked up only for names without a branch above, so an installed section cannot take
            // over one that this method writes itself. DisplayBoards is the one name in the table
            // that gets this far: it is written here when a section is installed for it, and as a
            // kept section otherwise.
            installed->Write(xml, document.GetScript());
        } else {
            WriteKeptSection(section);
        }
    }
    // After the loop, so sections with names outside the table follow all the known ones.
    WriteUnknownSections(IsWritten);
}

void QSSPXMLDocument::ReadParts(QSXMLText& text) {
    QSSPDocument& document = GetSPDocument();
    QSSPText& scriptText = *document.GetSPText();
    QSXML& xml = GetXML();
    // Comes first because it can replace the document's whole element list. The readers that
    // follow work with the elements as they stand then; the macros' reader, for one, is handed the
    // list directly.
    ReadElementSettings();
    // Before the paragraphs, whose links name list items.
    QSXMLListItemsNode(xml, &document.GetScript()).Read();
    // Right after the list items, which the boards show.
    if (QSXMLScriptSection* boards = InstalledSection(kDisplayBoards))
        boards->Read(xml, document.GetScript());
    // The page settings come before the paragraphs, so that they are laid out on their pages.
    QSXMLSPPageLayoutNode(xml, scriptText).ReadElement();
    QSXMLHeaderFooterNode(scriptText.GetHeaderMgr(), xml).Read();
    // The marks of the paragraphs name their writers through both.
    QSWriterMarkupNode(xml, document, document.GetScript().GetWriterMarkups()).ReadMarkups();
    QSWritersNode(xml, *document.GetWriterManager()).Read();
    // Before the paragraphs, whose notes of the older form are typed after the definitions.
    if (const auto& notes = scriptText.ScriptNotes().GetScriptNoteMgr())
        QSXMLScriptNoteDefinitionsNode(xml, *notes).Read();
    // Much of what follows depends on this call being done: the locked pages and the deleted text
    // are given the text's length, and the notes and the saved selection refer to places in it. A
    // reader that needs a position or a length belongs below this line.
    ReadContent(text);
    // After the paragraphs, which the notes are anchored in.
    ReadScriptNotes();
    // The title page's pictures, as the paragraphs', make records that the images fill.
    ReadTitlePage();
    // After the paragraphs and the title page, whose pictures made the records the images fill.
    QSXMLImagesNode(xml, &scriptText).Read();
    // After the paragraphs: the ranges would follow the text's insertion otherwise.
    QSXMLSpellCheckIgnoreListsNode(xml, scriptText.GetSpellCheckDocData()).Read();
    QSXMLAltCollection(xml, scriptText.GetTextData().GetAltManager()).Read(&GetRozavDocument());
    QSXMLWindowStateNode(xml, document).Read();
    // The selection it holds needs the paragraphs.
    QSXMLTextStateNode(xml, scriptText).Read();
    // An older file's scene table settings are read below and saved in the newer element.
    const bool older = GetVersion() < QSXMLUtils::kCurrentDocumentVersion;
    // The result is kept because it decides what happens to the Watermarking section: read, it is
    // claimed in the test below; not read, it is passed over by that test and left to
    // KeepSections.
    const bool watermarkRead = ReadWatermark();
    KeepSections(text, [older, watermarkRead](const std::string& name) {
        // The version 4 scene element is claimed only for an older file, because only then does
        // its reader run further down. In a file of the current version an element of that name is
        // not read by anything here, so it is left to be kept.
        return IsRead(name) || (watermarkRead && name == kWatermarking) ||
               (older && name == qs::xml::v4::navigator::ScenesNode::kElement);
    });
    // The older form of tags, in the document's user data.
    document.GetScript().GetTagManager().ReadLegacyDocumentData(document.GetUserData());
    // After the user data, as the state was saved.
    QSWriterMarkupNode(xml, document, document.GetScript().GetWriterMarkups()).ReadState();
    // Comes before the actors and the speech cast further down, which build on the characters read
    // here.
    QSXMLRavuzArazNode(xml, scriptText).Read();
    scriptText.BreakSettings().SetMoreContinued(QSXMLMoresAndContinuedsNode(xml).Read());
    ReadLockedPages();
    QSXMLRevisionsNode(xml, scriptText.GetTextData().GetRevisionMgr()).Read();
    ConvertVersionOneCastList();
    QSScript& script = document.GetScript();
    // Exactly one of the two scene readers runs, on the same test that decided above whether the
    // version 4 element counts as read. The two have to agree, or a section would be claimed and
    // never read.
    if (older)
        qs::xml::v4::navigator::ScenesNode(xml, script).Read();
    else
        qs::xml::v5::navigator::ScenesNode(xml, script).Read();
    // After the paragraphs, whose insertion would move the places, and by their length.
    QSXMLDeletedTextNode(xml, script.GetDeletionMgr())
        .Read(QSDeletionMgr::OwningText{scriptText.GetTextLength(),
                                        scriptText.GetSelection().IsCaret()});
    QSXMLMacrosNode(xml, scriptText.GetTextData().GetMacros(), script.GetElementList()).Read();
    // After the completion lists, whose characters the cast gives actors, and actors first.
    QSXMLActorsNode(xml, scriptText).Read();
    QSXMLSpeechCastNode(xml, scriptText).Read();
    QSXMLSceneNumberOptionsNode(xml, scriptText.GetTextData().GetSceneNumberMgr()).Read();
    QSXMLTargetScriptLengthNode(xml, script).Read();
    QSXMLOutlinesReader(text, xml, scriptText).ReadNode();
    QSXMLSplitStateNode(xml, document).Read();
    // Comes after ConvertVersionOneCastList, so the settings converted from a version 1 file are
    // already in place when this section is read.
    QSXMLCastListNode(script, xml).Read();
    QSXMLCharacterHighlightingNode(xml, scriptText).Read();
    QSXMLCharactersNode(xml, script).Read();
    // After the paragraphs, whose tag numbers the tags give meaning to.
    QSXMLTagDataNode(xml, script).Read();
    QSXMLTagsNavigatorPreferencesNode(xml, script).Read();
    ReportUnreadContent(text);
    // The scene list is rebuilt once, after the last section has been read, and the script is
    // marked as loaded before the notification goes out. Observers of that notification then find
    // a script that already reports itself loaded.
    script.RebuildSceneList();
    script.SetLoaded(true);
    // About the script: its boards wait for it.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptLoaded, &script);
    // Only a loaded script lets the automatic marks replace the ones typed into its cues.
    script.RemoveTypedContinueds();
}

// Fills a list that the caller provides and leaves this document's own elements alone. The result
// lets ReadElementSettings tell a file with the section from one without it.
bool QSSPXMLDocument::ReadElementsInto(QSElementList& elements) {
    return QSXMLElementNodeReader(elements, GetXML()).ReadCollection(kElementSettings);
}

// As with the elements, the lists belong to the caller and the document's own text is not
// involved.
bool QSSPXMLDocument::ReadRavuzArazListsInto(QSRavuzArazLists& lists) {
    return QSXMLRavuzArazNode::ReadInto(GetXML(), lists);
}

bool QSSPXMLDocument::ReadTagCategoriesInto(QSScript& script) {
    // The handle keeps the cursor inside TagData while the categories are read and moves it back
    // on return. IsValid has to be tested first: when the section is missing the cursor stays on
    // the parent, and ReadCategories would search the wrong element.
    const QSXMLReadNode tagData(GetXML(), kTagData);
    return tagData.IsValid() && QSXMLTagDataNode(GetXML(), script).ReadCategories();
}

// Reads from this tree into the script it is given, which need not be the one this document holds,
// and reports no result.
void QSSPXMLDocument::MergeCharactersInto(QSScript& script) {
    QSXMLCharactersNode(GetXML(), script).ReadForMerge();
}

void QSSPXMLDocument::ReadElementSettings() {
    QSSPDocument& document = GetSPDocument();
    // A copy, so reading works on a list of its own and the document's elements change only
    // through ReplaceElements. When the file has no such section the call is skipped and the
    // present elements stay.
    QSElementList elements = document.GetScript().GetElementList();
    if (ReadElementsInto(elements))
        document.ReplaceElements(elements);
}

void QSSPXMLDocument::ReadScriptNotes() {
    QSSPText& text = *GetSPDocument().GetSPText();
    // A text without a note manager has nowhere to put notes. ReadParts makes the same test before
    // it reads the definitions, so without a manager all three note sections are passed over.
    if (!text.ScriptNotes().GetScriptNoteMgr())
        return;
    QSXML& xml = GetXML();
    QSXMLScriptNoteNode(xml, text).Read();
    QSXMLUnanchoredScriptNotesNode(xml, text).Read();
}

void QSSPXMLDocument::ReadContent(QSXMLText& text) {
    // Held for the paragraphs only: it ends with this method, so notifications caused by the
    // notes, the title page and the later sections are not filtered by it.
    const StProgressOnly progressOnly;
    text.Read(kContent);
}

void QSSPXMLDocument::ReadTitlePage() {
    QSSPDocument& document = GetSPDocument();
    QSMultiPageText& titlePage = document.GetTitlePageText();
    QSSPText& script = *document.GetSPText();
    // Emptied first, so the title page from the file takes the place of the text already there and
    // is not added to it.
    titlePage.Editing().RemoveText(QSDocumentRangeSpec());
    QSXMLTitlePageNode(GetXML(), titlePage).Read();
    // The paper and the two colours are copied from the script's text and not left to the title
    // page's section. ReadParts reads the page layout into that text before it calls this, so the
    // values copied are those in force after the layout was read. The theme colours are applied
    // last, once both plain colours are set.
    titlePage.SetPaperName(script.GetPaperName());
    titlePage.SetBackgroundColor(script.GetBackgroundColor());
    titlePage.SetForegroundColor(script.GetForegroundColor());
    titlePage.Appearance().ApplyThemeColors();
}

void QSSPXMLDocument::ReadLockedPages() {
    // The length has to be that of the text just read, so this may run only after ReadContent; any
    // earlier, the locked pages would be measured against whatever the document held before.
    QSSPText& text = *GetSPDocument().GetSPText();
    QSXMLLockedPagesNode(GetXML(), text.PageNumbers().GetLockedPageMgr())
        .Read(text.GetTextLength());
}

void QSSPXMLDocument::ConvertVersionOneCastList() {
    // Only version 1 is converted; every other version, older or newer by number, returns with the
    // cast list untouched.
    if (GetVersion() != 1)
        return;
    QSXML& xml = GetXML();
    // These defaults also apply when the file has no PageLayout or no AutoCastList in it: the
    // conversion at the end still runs, with an automatic list and the element "Cast List".
    bool automatic = true;
    std::string element = "Cast List";
    const QSXMLReadNode layout(xml, "PageLayout");
    if (layout.IsValid()) {
        // Looked for inside PageLayout, where the outer handle has moved the cursor, which is why
        // that handle's validity is tested first. This one closes at the end of its block and the
        // outer one on return, so the cursor climbs back in the right order.
        const QSXMLReadNode castList(xml, "AutoCastList");
        if (castList.IsValid()) {
            // Read through the tree, whose cursor is on AutoCastList while the inner handle lives.
            // "No" turns the automatic list off; "Yes", a missing attribute and a differently
            // spelled "no" all leave it on.
            automatic = QSXMLUtils::BoolFromText(xml.GetAttribute("AutomaticallyGenerate"), true);
            // A missing or empty attribute keeps the default name, so an empty element name is
            // never passed on.
            if (const std::string named = xml.GetAttribute("CastListElement"); !named.empty())
                element = named;
        }
    }
    QSCastListUtils(&GetSPDocument().GetScript()).ApplyCastListElement(automatic, element);
}
