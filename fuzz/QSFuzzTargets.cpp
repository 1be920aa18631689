/*
 * Holds the table that ties each target's name to the function that runs it and the function that
 * makes its seeds, and finds a row by name. The seed program walks the whole table, calls each
 * row's seed function and writes the results to a folder with the row's name. A caller that knows
 * a name gets the row from QSFindFuzzTarget and runs its entry. Both functions work on one table
 * that is built on first use and does not change afterwards.
 */
#include "QSFuzzTargets.h"

#include <algorithm>

// The three parts of a row must belong to the same target, which the compiler cannot check: with
// QSFuzzFontDescSeeds in the "FontSpec" row the code would still build, and the seed program would
// fill the FontSpec folder with the seeds of FontDesc. Renaming a row moves its corpus folder too,
// and files already in the old folder stay behind.
const std::vector<QSFuzzTarget>& QSFuzzTargets() {
    // A static inside the function is built at the first call, so code that runs during static
    // initialisation can use the table as well. The order of the rows is the order in which the
    // seed program writes: if one seed file fails, the rows before it are already on disk and the
    // rows after it are not written.
    static const std::vector<QSFuzzTarget> targets = {
        {"DataStream", QSFuzzDataStream, QSFuzzDataStreamSeeds},
        {"StreamValues", QSFuzzStreamValues, QSFuzzStreamValuesSeeds},
        {"TextStream", QSFuzzTextStream, QSFuzzTextStreamSeeds},
        {"StructuredStream", QSFuzzStructuredStream, QSFuzzStructuredStreamSeeds},
        {"StreamObjects", QSFuzzStreamObjects, QSFuzzStreamObjectsSeeds},
        {"AttributedString", QSFuzzAttributedString, QSFuzzAttributedStringSeeds},
        {"FontSpec", QSFuzzFontSpec, QSFuzzFontSpecSeeds},
        {"FontDesc", QSFuzzFontDesc, QSFuzzFontDescSeeds},
        {"ParagraphSpec", QSFuzzParagraphSpec, QSFuzzParagraphSpecSeeds},
        {"ParagraphDesc", QSFuzzParagraphDesc, QSFuzzParagraphDescSeeds},
        {"Color", QSFuzzColor, QSFuzzColorSeeds},
        {"AutoSaveRecord", QSFuzzAutoSaveRecord, QSFuzzAutoSaveRecordSeeds},
        {"FontMapping", QSFuzzFontMapping, QSFuzzFontMappingSeeds},
        {"StringTable", QSFuzzStringTable, QSFuzzStringTableSeeds},
        {"CodePages", QSFuzzCodePages, QSFuzzCodePagesSeeds},
        {"ValueText", QSFuzzValueText, QSFuzzValueTextSeeds},
        {"XMLTree", QSFuzzXMLTree, QSFuzzXMLTreeSeeds},
        {"DeletionPlaces", QSFuzzDeletionPlaces, QSFuzzDeletionPlacesSeeds},
        {"RevisionSets", QSFuzzRevisionSets, QSFuzzRevisionSetsSeeds},
        {"Document", QSFuzzDocument, QSFuzzDocumentSeeds},
        {"PackedData", QSFuzzPackedData, QSFuzzPackedDataSeeds},
        {"RozavScrapText", QSFuzzRozavScrapText, QSFuzzRozavScrapTextSeeds},
        {"SPScrapText", QSFuzzSPScrapText, QSFuzzSPScrapTextSeeds},
        {"OmittedScene", QSFuzzOmittedScene, QSFuzzOmittedSceneSeeds},
        {"DualDialogue", QSFuzzDualDialogue, QSFuzzDualDialogueSeeds},
        {"Alternates", QSFuzzAlternates, QSFuzzAlternatesSeeds},
        {"DocumentHeader", QSFuzzDocumentHeader, QSFuzzDocumentHeaderSeeds},
        {"WriterStream", QSFuzzWriterStream, QSFuzzWriterStreamSeeds},
        {"OldParagraphRun", QSFuzzOldParagraphRun, QSFuzzOldParagraphRunSeeds},
        {"Base85", QSFuzzBase85, QSFuzzBase85Seeds},
        {"TemplatePreview", QSFuzzTemplatePreview, QSFuzzTemplatePreviewSeeds},
        {"EmbeddedImageToText", QSFuzzEmbeddedImageToText, QSFuzzEmbeddedImageToTextSeeds},
        {"DropData", QSFuzzDropData, QSFuzzDropDataSeeds},
        {"RTF", QSFuzzRTF, QSFuzzRTFSeeds},
        {"ListItems", QSFuzzListItems, QSFuzzListItemsSeeds},
        {"BoardDrop", QSFuzzBoardDrop, QSFuzzBoardDropSeeds},
        {"BoardCommand", QSFuzzBoardCommand, QSFuzzBoardCommandSeeds},
        {"SceneHeading", QSFuzzSceneHeading, QSFuzzSceneHeadingSeeds},
        {"SceneCopyScrap", QSFuzzSceneCopyScrap, QSFuzzSceneCopyScrapSeeds},
        {"IndexCardPrefs", QSFuzzIndexCardPrefs, QSFuzzIndexCardPrefsSeeds},
        {"Macros", QSFuzzMacros, QSFuzzMacrosSeeds},
        {"NameDatabase", QSFuzzNameDatabase, QSFuzzNameDatabaseSeeds},
        {"Characters", QSFuzzCharacters, QSFuzzCharactersSeeds},
        {"SpellDocData", QSFuzzSpellDocData, QSFuzzSpellDocDataSeeds},
        {"SpellOptions", QSFuzzSpellOptions, QSFuzzSpellOptionsSeeds},
        {"LearnedWords", QSFuzzLearnedWords, QSFuzzLearnedWordsSeeds},
        {"SceneFilter", QSFuzzSceneFilter, QSFuzzSceneFilterSeeds},
        {"SceneSummary", QSFuzzSceneSummary, QSFuzzSceneSummarySeeds},
        {"TagsDataStream", QSFuzzTagsDataStream, QSFuzzTagsDataStreamSeeds},
        {"ScriptNote", QSFuzzScriptNote, QSFuzzScriptNoteSeeds},
        {"ScriptNoteItem", QSFuzzScriptNoteItem, QSFuzzScriptNoteItemSeeds},
        {"OldScriptNoteItem", QSFuzzOldScriptNoteItem, QSFuzzOldScriptNoteItemSeeds},
        {"ScriptNoteReference", QSFuzzScriptNoteReference, QSFuzzScriptNoteReferenceSeeds},
        {"ScriptNoteManager", QSFuzzScriptNoteManager, QSFuzzScriptNoteManagerSeeds},
        {"NoteDefinitions", QSFuzzNoteDefinitions, QSFuzzNoteDefinitionsSeeds},
        {"TextImport", QSFuzzTextImport, QSFuzzTextImportSeeds},
        {"TextCleaner", QSFuzzTextCleaner, QSFuzzTextCleanerSeeds},
        {"OlderScript", QSFuzzOlderScript, QSFuzzOlderScriptSeeds},
        {"ReportSettings", QSFuzzReportSettings, QSFuzzReportSettingsSeeds},
        {"VoiceSpec", QSFuzzVoiceSpec, QSFuzzVoiceSpecSeeds},
        {"Actor", QSFuzzActor, QSFuzzActorSeeds},
        {"VoicePrefs", QSFuzzVoicePrefs, QSFuzzVoicePrefsSeeds},
        {"FileConverter", QSFuzzFileConverter, QSFuzzFileConverterSeeds},
        {"PDFImport", QSFuzzPDFImport, QSFuzzPDFImportSeeds},
    };
    return targets;
}

// Scans from the front and stops at the first match, so names have to be unique: a second row with
// the same name could not be found here, and its seeds would land in the same folder as those of
// the first.
const QSFuzzTarget* QSFindFuzzTarget(const std::string& name) {
    const std::vector<QSFuzzTarget>& targets = QSFuzzTargets();
    // One side of the comparison is a std::string, so the text is compared and not the pointers.
    // Case counts: "XMLTree" is found, "xmltree" is not.
    const auto found =
        std::find_if(targets.begin(), targets.end(),
                     [&name](const QSFuzzTarget& target) { return target.mName == name; });
    // The end iterator must not be dereferenced, so it is tested first. The pointer leads into the
    // static table and stays valid because that vector is const.
    return found == targets.end() ? nullptr : &*found;
}
