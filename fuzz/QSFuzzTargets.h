// The fuzz targets: each feeds outside bytes to one reader of the program and checks that what it
// read writes the same bytes back where the format round-trips. libFuzzer drives them in the fuzz
// build, and the replay test drives them over the checked-in corpus in every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Every entry answers 0. Input that the reader rejects with a QSException is expected and ends the
// run quietly; anything else escapes to the caller as a finding: a QSFuzzMismatch for a round trip
// that changed the bytes or a failed assertion, or whatever else the reader threw.
int QSFuzzDataStream(const uint8_t* data, size_t size);
// The parameters are those of libFuzzer's test function: size counts the bytes at data, which have
// no terminator and may contain zeros. The size can be 0, so an entry has to cope with empty
// input.
int QSFuzzStreamValues(const uint8_t* data, size_t size);
// Entries that run in one process share what QSFuzzEnvironment sets up: the services are installed
// once and the preference records are a single static map, so records that one run leaves there
// are still present in the next.
int QSFuzzTextStream(const uint8_t* data, size_t size);
int QSFuzzStructuredStream(const uint8_t* data, size_t size);
int QSFuzzStreamObjects(const uint8_t* data, size_t size);
int QSFuzzAttributedString(const uint8_t* data, size_t size);
int QSFuzzFontSpec(const uint8_t* data, size_t size);
int QSFuzzFontDesc(const uint8_t* data, size_t size);
int QSFuzzParagraphSpec(const uint8_t* data, size_t size);
int QSFuzzParagraphDesc(const uint8_t* data, size_t size);
int QSFuzzColor(const uint8_t* data, size_t size);
int QSFuzzVersionFile(const uint8_t* data, size_t size);
int QSFuzzAutoSaveRecord(const uint8_t* data, size_t size);
int QSFuzzFontMapping(const uint8_t* data, size_t size);
int QSFuzzStringTable(const uint8_t* data, size_t size);
int QSFuzzCodePages(const uint8_t* data, size_t size);
// Its row in QSFuzzTargets is named "ValueText", the part after "QSFuzz". The seed program joins
// that name to its folder argument: run with "corpus", it puts the files from QSFuzzValueTextSeeds
// into corpus/ValueText.
int QSFuzzValueText(const uint8_t* data, size_t size);
int QSFuzzXMLTree(const uint8_t* data, size_t size);
int QSFuzzDeletionPlaces(const uint8_t* data, size_t size);
int QSFuzzRevisionSets(const uint8_t* data, size_t size);
int QSFuzzDocument(const uint8_t* data, size_t size);
int QSFuzzPackedData(const uint8_t* data, size_t size);
int QSFuzzRozavScrapText(const uint8_t* data, size_t size);
int QSFuzzSPScrapText(const uint8_t* data, size_t size);
int QSFuzzOmittedScene(const uint8_t* data, size_t size);
int QSFuzzDualDialogue(const uint8_t* data, size_t size);
int QSFuzzAlternates(const uint8_t* data, size_t size);
int QSFuzzDocumentHeader(const uint8_t* data, size_t size);
int QSFuzzWriterStream(const uint8_t* data, size_t size);
int QSFuzzOldParagraphRun(const uint8_t* data, size_t size);
int QSFuzzBase85(const uint8_t* data, size_t size);
int QSFuzzDocumentLock(const uint8_t* data, size_t size);
int QSFuzzPreferencesFile(const uint8_t* data, size_t size);
int QSFuzzCollabPacket(const uint8_t* data, size_t size);
int QSFuzzWAMPFrames(const uint8_t* data, size_t size);
int QSFuzzCollabPayloads(const uint8_t* data, size_t size);
int QSFuzzTemplatePreview(const uint8_t* data, size_t size);
int QSFuzzEmbeddedImageToText(const uint8_t* data, size_t size);
int QSFuzzDropData(const uint8_t* data, size_t size);
int QSFuzzRTF(const uint8_t* data, size_t size);
int QSFuzzListItems(const uint8_t* data, size_t size);
int QSFuzzBoardDrop(const uint8_t* data, size_t size);
int QSFuzzBoardCommand(const uint8_t* data, size_t size);
int QSFuzzCollabCommand(const uint8_t* data, size_t size);
int QSFuzzSceneHeading(const uint8_t* data, size_t size);
int QSFuzzSceneCopyScrap(const uint8_t* data, size_t size);
int QSFuzzIndexCardPrefs(const uint8_t* data, size_t size);
int QSFuzzPageFormatState(const uint8_t* data, size_t size);
int QSFuzzMacros(const uint8_t* data, size_t size);
int QSFuzzNameDatabase(const uint8_t* data, size_t size);
int QSFuzzCharacters(const uint8_t* data, size_t size);
int QSFuzzSpellDocData(const uint8_t* data, size_t size);
int QSFuzzSpellOptions(const uint8_t* data, size_t size);
int QSFuzzLearnedWords(const uint8_t* data, size_t size);
int QSFuzzSceneFilter(const uint8_t* data, size_t size);
int QSFuzzSceneSummary(const uint8_t* data, size_t size);
int QSFuzzTagsDataStream(const uint8_t* data, size_t size);
int QSFuzzScriptNote(const uint8_t* data, size_t size);
int QSFuzzScriptNoteItem(const uint8_t* data, size_t size);
// Has its own row, "OldScriptNoteItem", beside "ScriptNoteItem". QSFindFuzzTarget compares whole
// names, so neither name finds the other's row, and the two corpora stay in separate folders.
int QSFuzzOldScriptNoteItem(const uint8_t* data, size_t size);
int QSFuzzScriptNoteReference(const uint8_t* data, size_t size);
int QSFuzzScriptNoteManager(const uint8_t* data, size_t size);
int QSFuzzNoteDefinitions(const uint8_t* data, size_t size);
int QSFuzzOlderScript(const uint8_t* data, size_t size);
int QSFuzzReportSettings(const uint8_t* data, size_t size);
int QSFuzzVoiceSpec(const uint8_t* data, size_t size);
int QSFuzzActor(const uint8_t* data, size_t size);
int QSFuzzVoicePrefs(const uint8_t* data, size_t size);

// One file of a target's seed corpus, made with the program's own writers.
struct QSFuzzSeed {
    // Joined to the target's folder as a path, so it has to be a plain file name: only the
    // target's folder is created, and a name with a further folder in it would fail to open and
    // end the seed program with 1. Names must differ within one target, since a second file of the
    // same name truncates the first; two targets may use the same name.
    std::string mName;
    // A string used as a byte buffer: the seed program writes size() bytes in binary mode, so
    // zeros and line ends reach the file unchanged. An empty string gives an empty file.
    std::string mBytes;
};

// The seeds of each target, in the order of the entries above.
std::vector<QSFuzzSeed> QSFuzzDataStreamSeeds();
// A seed function takes no arguments and returns its list by value, so the caller owns the files'
// bytes and may drop them after writing.
std::vector<QSFuzzSeed> QSFuzzStreamValuesSeeds();
std::vector<QSFuzzSeed> QSFuzzTextStreamSeeds();
std::vector<QSFuzzSeed> QSFuzzStructuredStreamSeeds();
std::vector<QSFuzzSeed> QSFuzzStreamObjectsSeeds();
std::vector<QSFuzzSeed> QSFuzzAttributedStringSeeds();
std::vector<QSFuzzSeed> QSFuzzFontSpecSeeds();
std::vector<QSFuzzSeed> QSFuzzFontDescSeeds();
std::vector<QSFuzzSeed> QSFuzzParagraphSpecSeeds();
std::vector<QSFuzzSeed> QSFuzzParagraphDescSeeds();
std::vector<QSFuzzSeed> QSFuzzColorSeeds();
std::vector<QSFuzzSeed> QSFuzzVersionFileSeeds();
std::vector<QSFuzzSeed> QSFuzzAutoSaveRecordSeeds();
std::vector<QSFuzzSeed> QSFuzzFontMappingSeeds();
std::vector<QSFuzzSeed> QSFuzzStringTableSeeds();
std::vector<QSFuzzSeed> QSFuzzCodePagesSeeds();
std::vector<QSFuzzSeed> QSFuzzValueTextSeeds();
std::vector<QSFuzzSeed> QSFuzzXMLTreeSeeds();
std::vector<QSFuzzSeed> QSFuzzDeletionPlacesSeeds();
std::vector<QSFuzzSeed> QSFuzzRevisionSetsSeeds();
std::vector<QSFuzzSeed> QSFuzzDocumentSeeds();
std::vector<QSFuzzSeed> QSFuzzPackedDataSeeds();
std::vector<QSFuzzSeed> QSFuzzRozavScrapTextSeeds();
std::vector<QSFuzzSeed> QSFuzzSPScrapTextSeeds();
std::vector<QSFuzzSeed> QSFuzzOmittedSceneSeeds();
std::vector<QSFuzzSeed> QSFuzzDualDialogueSeeds();
std::vector<QSFuzzSeed> QSFuzzAlternatesSeeds();
std::vector<QSFuzzSeed> QSFuzzDocumentHeaderSeeds();
std::vector<QSFuzzSeed> QSFuzzWriterStreamSeeds();
std::vector<QSFuzzSeed> QSFuzzOldParagraphRunSeeds();
std::vector<QSFuzzSeed> QSFuzzBase85Seeds();
std::vector<QSFuzzSeed> QSFuzzDocumentLockSeeds();
std::vector<QSFuzzSeed> QSFuzzPreferencesFileSeeds();
std::vector<QSFuzzSeed> QSFuzzCollabPacketSeeds();
std::vector<QSFuzzSeed> QSFuzzWAMPFramesSeeds();
std::vector<QSFuzzSeed> QSFuzzCollabPayloadsSeeds();
std::vector<QSFuzzSeed> QSFuzzTemplatePreviewSeeds();
std::vector<QSFuzzSeed> QSFuzzEmbeddedImageToTextSeeds();
std::vector<QSFuzzSeed> QSFuzzDropDataSeeds();
std::vector<QSFuzzSeed> QSFuzzRTFSeeds();
std::vector<QSFuzzSeed> QSFuzzListItemsSeeds();
std::vector<QSFuzzSeed> QSFuzzBoardDropSeeds();
std::vector<QSFuzzSeed> QSFuzzBoardCommandSeeds();
std::vector<QSFuzzSeed> QSFuzzCollabCommandSeeds();
std::vector<QSFuzzSeed> QSFuzzSceneHeadingSeeds();
std::vector<QSFuzzSeed> QSFuzzSceneCopyScrapSeeds();
std::vector<QSFuzzSeed> QSFuzzIndexCardPrefsSeeds();
std::vector<QSFuzzSeed> QSFuzzPageFormatStateSeeds();
std::vector<QSFuzzSeed> QSFuzzMacrosSeeds();
std::vector<QSFuzzSeed> QSFuzzNameDatabaseSeeds();
std::vector<QSFuzzSeed> QSFuzzCharactersSeeds();
std::vector<QSFuzzSeed> QSFuzzSpellDocDataSeeds();
std::vector<QSFuzzSeed> QSFuzzSpellOptionsSeeds();
std::vector<QSFuzzSeed> QSFuzzLearnedWordsSeeds();
std::vector<QSFuzzSeed> QSFuzzSceneFilterSeeds();
std::vector<QSFuzzSeed> QSFuzzSceneSummarySeeds();
std::vector<QSFuzzSeed> QSFuzzTagsDataStreamSeeds();
std::vector<QSFuzzSeed> QSFuzzScriptNoteSeeds();
std::vector<QSFuzzSeed> QSFuzzScriptNoteItemSeeds();
std::vector<QSFuzzSeed> QSFuzzOldScriptNoteItemSeeds();
std::vector<QSFuzzSeed> QSFuzzScriptNoteReferenceSeeds();
std::vector<QSFuzzSeed> QSFuzzScriptNoteManagerSeeds();
std::vector<QSFuzzSeed> QSFuzzNoteDefinitionsSeeds();
// Here the entry and its seeds are declared side by side. The place of a declaration has no
// effect; the row in QSFuzzTargets is what joins the two.
int QSFuzzTextImport(const uint8_t* data, size_t size);
std::vector<QSFuzzSeed> QSFuzzTextImportSeeds();
int QSFuzzTextCleaner(const uint8_t* data, size_t size);
std::vector<QSFuzzSeed> QSFuzzTextCleanerSeeds();
std::vector<QSFuzzSeed> QSFuzzOlderScriptSeeds();
std::vector<QSFuzzSeed> QSFuzzReportSettingsSeeds();
std::vector<QSFuzzSeed> QSFuzzVoiceSpecSeeds();
std::vector<QSFuzzSeed> QSFuzzActorSeeds();
std::vector<QSFuzzSeed> QSFuzzVoicePrefsSeeds();
int QSFuzzFileConverter(const uint8_t* data, size_t size);
std::vector<QSFuzzSeed> QSFuzzFileConverterSeeds();
int QSFuzzPDFImport(const uint8_t* data, size_t size);
// These belong to the last row of the table, so the seed program writes them after those of the
// other rows, and an earlier failure leaves them unwritten.
std::vector<QSFuzzSeed> QSFuzzPDFImportSeeds();

// One row of the table, an aggregate filled by position: name, entry, seeds. The two function
// pointers have different types, so swapping them does not compile. A row holds pointers only, and
// its name has to outlive it, as a string literal does.
struct QSFuzzTarget {
    // Also the name of the target's corpus folder and of its fuzzer, "qs_fuzz_<name>".
    const char* mName;
    // A plain function pointer, so an entry cannot carry state of its own in the row. Findings
    // leave through this call as exceptions; the return value does not report them.
    int (*mEntry)(const uint8_t* data, size_t size);
    // Called when the seeds are wanted, not when the table is built, so looking up a target runs
    // none of the program's writers.
    std::vector<QSFuzzSeed> (*mSeeds)();
};

// Returns the same table at each call, so references and pointers to its rows can be kept while
// the program runs.
const std::vector<QSFuzzTarget>& QSFuzzTargets();
// Null when no target has that name.
const QSFuzzTarget* QSFindFuzzTarget(const std::string& name);
