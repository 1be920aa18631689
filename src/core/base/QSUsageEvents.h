// The names of the usage events the program counts and of their categories, byte for byte as
// they are reported. Call sites pass these constants to TrackAnalyticsEvent; only the empty
// category and text, and the names built from a prefix ("Zoom " and a suffix, "InsertIn" and
// "ResizeIn" with the window name), are made per call. An event is known by its text alone:
// constants with equal texts are one event.
#pragma once

#include <string>

namespace QSUsageEvents {
// The product data the analytics session configures itself with.
inline const std::string kProductName = "Quillstone";
// Settings: the product identifier and the service host, which nothing here ever contacts.
inline const std::string kProductIdKey = "Usage Analytics Product ID";
// Digits held as text, so the identifier is handled character by character and leading zeros, if
// it had any, would survive.
inline const std::string kDefaultProductId = "6140927351";
// A key finds the saved setting and the default beside it serves when none is saved. Changing the
// key's spelling would leave a value saved under the present one unfound.
inline const std::string kServiceHostKey = "Usage Analytics Host";
// By convention this name resolves to the machine itself, through the loopback interface.
inline const std::string kDefaultServiceHost = "localhost";

// The fourteen categories; every other event goes with the empty category.
inline const std::string kCategoryRuruRired = "RuruRired";
// TrackAnalyticsEvent takes the event name first and the category second. Both are plain strings,
// so swapping a kEvent and a kCategory constant compiles and reports the wrong pair.
inline const std::string kCategoryCards = "Cards";
// Being inline, each constant is one object for the whole program. An ordinary namespace-scope
// object defined below the include of this header is initialised after these strings and may use
// them.
inline const std::string kCategoryCharacterTraits = "CharacterTraits";
// Equal in text to kEventCombine, so that event is reported with "Combine" as both its name and
// its category.
inline const std::string kCategoryCombine = "Combine";
inline const std::string kCategoryElementChooserPopup = "ElementChooserPopup";
// Accompanies the two window-dependent names, which go through TrackAnalyticsEventInWindow; there
// too the category is the second argument.
inline const std::string kCategoryImage = "Image";
inline const std::string kCategoryZuvidivurer = "Zuvidivurer";
// Only the two character-info events carry this category. The other navigator events, such as
// "Scene Title", go with the empty one, so a count by this category leaves them out.
inline const std::string kCategoryNavigator = "Navigator";
inline const std::string kCategoryOmitScene = "OmitScene";
// This category and the next differ by the word "Edit" alone: "EditSet" belongs to this one,
// "EditMark" to the next.
inline const std::string kCategoryRevisionsDialog = "RevisionsDialog";
inline const std::string kCategoryRevisionsEditDialog = "RevisionsEditDialog";
inline const std::string kCategorySceneNumbers = "SceneNumbers";
// The lower-case "to" is part of the reported text; "SpeechToText" would be another category.
inline const std::string kCategorySpeechtoText = "SpeechtoText";
inline const std::string kCategoryTags = "Tags";

// Category "RuruRired".
inline const std::string kEventDblClkAddBeat = "DblClkAddBeat";
// The name records the route as well as the action: double click, right click and shortcut are
// counted apart, and nothing here adds them up.
inline const std::string kEventRtClickAddBeat = "RtClickAddBeat";
inline const std::string kEventInsertBeat = "InsertBeat";
// Not the same event as "RemoveBeat" in the board group below, which goes with the empty category.
// The texts differ, so the counts stay apart.
inline const std::string kEventDeleteBeat = "DeleteBeat";
inline const std::string kEventMoveBeat = "MoveBeat";
inline const std::string kEventResizeBeat = "ResizeBeat";
inline const std::string kEventEditBeatTitle = "EditBeatTitle";
inline const std::string kEventEditBeatBody = "EditBeatBody";
// The name repeats the category's text, yet the category must still be passed, since nothing
// derives one from the other.
inline const std::string kEventRuruRiredView = "RuruRiredView";
inline const std::string kEventChangeBeatColor = "ChangeBeatColor";
inline const std::string kEventShortcutAddBeat = "ShortcutAddBeat";
inline const std::string kEventAlignBeatsAsCol = "AlignBeatsAsCol";
inline const std::string kEventAlignBeatsAsRow = "AlignBeatsAsRow";
inline const std::string kEventCascadeBeats = "CascadeBeats";
inline const std::string kEventAlignBeatsToGrid = "AlignBeatsToGrid";
// On and off are two events, so the name tells the direction. A name ending in "OnOff", such as
// "ModeOnOff", puts both directions into one count.
inline const std::string kEventSnapToGridOn = "SnapToGridOn";
inline const std::string kEventSnapToGridOff = "SnapToGridOff";
// Separate from "Save As PDF" of the script document, which goes with the empty category; a total
// of PDF files made would need both.
inline const std::string kEventCreatePDF = "CreatePDF";

// Category "Cards".
inline const std::string kEventNewScene = "New Scene";
// The spaces belong to the text. Spaced and joined names are mixed in this header, so pass the
// constant and do not retype it: "SendToScript" would be a new event.
inline const std::string kEventSendToScript = "Send to Script";
// The view acted on is part of the name. Rearranging and colour changes have names for Summary,
// Script and SceneView; size and font changes have them for Script and Summary.
inline const std::string kEventRearrangeSummary = "RearrangeSummary";
inline const std::string kEventRearrangeScript = "RearrangeScript";
inline const std::string kEventRearrangeSceneView = "RearrangeSceneView";
// One event serves hiding and showing alike, so its count is the number of switches and says
// nothing about the present state.
inline const std::string kEventHideShowSceneViewAction = "HideShowSceneViewAction";
inline const std::string kEventHideShowSceneViewTitle = "HideShowSceneViewTitle";
inline const std::string kEventHideShowSceneViewSummary = "HideShowSceneViewSummary";
inline const std::string kEventChangeSummaryColor = "ChangeSummaryColor";
inline const std::string kEventChangeScriptColor = "ChangeScriptColor";
inline const std::string kEventChangeSceneViewColor = "ChangeSceneViewColor";
inline const std::string kEventEditSceneView = "EditSceneView";
inline const std::string kEventEditIndexCardSummary = "EditIndexCardSummary";
inline const std::string kEventChangeScriptSize = "ChangeScriptSize";
inline const std::string kEventChangeSummarySize = "ChangeSummarySize";
inline const std::string kEventChangeScriptFont = "ChangeScriptFont";
inline const std::string kEventChangeSummaryFont = "ChangeSummaryFont";

// Category "CharacterTraits".
inline const std::string kEventAddTrait = "AddTrait";
inline const std::string kEventDeleteTrait = "DeleteTrait";
inline const std::string kEventRenameTrait = "RenameTrait";
// "Show" comes first here, while the Cards group writes "HideShow"; a text search for one order
// misses the other.
inline const std::string kEventShowHideTrait = "ShowHideTrait";
inline const std::string kEventChangeAttribute = "ChangeAttribute";
// The other export formats are listed with the script document and take the empty category; this
// one takes kCategoryCharacterTraits.
inline const std::string kEventExportCSV = "ExportCSV";

// Category "Combine".
inline const std::string kEventCombine = "Combine";
// So short a text depends on its category to say what was reordered, unlike "ReorderCategory" in
// the Tags group, which says it by itself.
inline const std::string kEventReorder = "Reorder";

// Category "ElementChooserPopup".
inline const std::string kEventDoubleEnter = "DoubleEnter";
inline const std::string kEventDismiss = "Dismiss";
// Letter, return and click each have a name because the free text stays empty at the call sites:
// whatever tells two cases apart has to be in the event name.
inline const std::string kEventChoseLetter = "ChoseLetter";
inline const std::string kEventChoseReturn = "ChoseReturn";
inline const std::string kEventChoseClick = "ChoseClick";

// Category "Image".
inline const std::string kEventInsertIn = "InsertIn";
// A prefix, not a finished name: while a board has the focus the event becomes "ResizeInBoard".
// With no current window the name added is empty and the bare "ResizeIn" is reported.
inline const std::string kEventResizeIn = "ResizeIn";

// Category "Zuvidivurer".
inline const std::string kEventChangeTrait1 = "ChangeTrait1";
// The digit is a fixed part of the name, so the first and the second trait are counted apart. A
// third would need a constant of its own, as no number is appended per call.
inline const std::string kEventChangeTrait2 = "ChangeTrait2";
inline const std::string kEventChangeScenesNumber = "ChangeScenesNumber";
inline const std::string kEventChangeScenesAttr1 = "ChangeScenesAttr1";
inline const std::string kEventChangeScenesAttr2 = "ChangeScenesAttr2";

// Category "Navigator".
inline const std::string kEventHideCharacterInfo = "HideCharacterInfo";
inline const std::string kEventShowCharacterInfo = "ShowCharacterInfo";

// Category "OmitScene".
inline const std::string kEventOmitScene = "OmitScene";
inline const std::string kEventOmit = "Omit";
inline const std::string kEventUnomit = "Unomit";
// Events are told apart by text and not by category, so another feature that also reported "View"
// would add to this count. Give new events a more specific text.
inline const std::string kEventView = "View";

// Category "RevisionsDialog".
inline const std::string kEventModeOnOff = "ModeOnOff";
inline const std::string kEventDblClkActivate = "DblClkActivate";
inline const std::string kEventEditSet = "EditSet";
inline const std::string kEventAddSet = "AddSet";
inline const std::string kEventDeleteSet = "DeleteSet";
inline const std::string kEventActivatePrevSet = "ActivatePrevSet";
inline const std::string kEventActivateNextSet = "ActivateNextSet";
// Report it on each switch, whichever way it goes: an odd or even count is the only hint of
// direction this single name leaves.
inline const std::string kEventPageColorsOnOff = "PageColorsOnOff";
// Five names share the "TM" prefix, one for each option, so the option picked is read from the
// name. A new option needs a new constant, not a free text.
inline const std::string kEventTMActiveOnly = "TMActiveOnly";
inline const std::string kEventTMCollated = "TMCollated";
inline const std::string kEventTMAllSets = "TMAllSets";
inline const std::string kEventTMAllAfterFull = "TMAllAfterFull";
inline const std::string kEventTMNone = "TMNone";
inline const std::string kEventChangeMarkLoc = "ChangeMarkLoc";
inline const std::string kEventDragReorderSet = "DragReorderSet";

// Category "RevisionsEditDialog".
inline const std::string kEventEditLabel = "EditLabel";
inline const std::string kEventChangePageColor = "ChangePageColor";
inline const std::string kEventChangeShowOn = "ChangeShowOn";
inline const std::string kEventBoldOnOff = "BoldOnOff";
inline const std::string kEventUnderlineOnOff = "UnderlineOnOff";
// The editing commands have their own "Bold", "Underline" and "Strike Out". The dialog's names end
// in "OnOff", which keeps formatting a revision set apart from formatting script text.
inline const std::string kEventStrikethruOnOff = "StrikethruOnOff";
// Close to "Color" and "ChangeBeatColor", but a separate event, because names are matched as whole
// strings.
inline const std::string kEventChangeColor = "ChangeColor";
inline const std::string kEventChangeUndStyle = "ChangeUndStyle";
inline const std::string kEventEditMark = "EditMark";

// Category "SceneNumbers".
inline const std::string kEventNumbersTab = "NumbersTab";
inline const std::string kEventOptionsTab = "OptionsTab";
inline const std::string kEventElement = "Element";
inline const std::string kEventNumberRenumber = "NumberRenumber";
inline const std::string kEventRemoveNumbers = "RemoveNumbers";
inline const std::string kEventStartingNumber = "StartingNumber";
inline const std::string kEventFromCurrentScene = "FromCurrentScene";
inline const std::string kEventKeepExisting = "KeepExisting";
inline const std::string kEventRestartEvery = "RestartEvery";
inline const std::string kEventRestartElement = "RestartElement";
// The two schemes differ in the order of digit and letter: digit first in "1A", letter first in
// "A2".
inline const std::string kEventScheme1A = "Scheme1A";
inline const std::string kEventSchemeA2 = "SchemeA2";
// Stands for this dialog's button alone as long as no other dialog reports the same two letters;
// another one should use a longer text.
inline const std::string kEventOK = "OK";
inline const std::string kEventDrawOnLeft = "DrawOnLeft";
inline const std::string kEventDrawOnRight = "DrawOnRight";
// Side and direction are both in the name, which makes four events with the three below. Each
// count is a number of reports, not a distance moved.
inline const std::string kEventLeftLocationDec = "LeftLocationDec";
inline const std::string kEventLeftLocationInc = "LeftLocationInc";
inline const std::string kEventRightLocationDec = "RightLocationDec";
inline const std::string kEventRightLocationInc = "RightLocationInc";
// Written as one word here; the general dialogs report "Set Font" with a space, through
// kEventDialogsSetFont.
inline const std::string kEventSetFont = "SetFont";

// Category "SpeechtoText".
inline const std::string kEventDictationOn = "DictationOn";
inline const std::string kEventDictationOff = "DictationOff";
inline const std::string kEventCharacterSays = "CharacterSays";
inline const std::string kEventTransition = "Transition";
inline const std::string kEventSceneHeading = "SceneHeading";

// Category "Tags".
inline const std::string kEventAddSceneTag = "AddSceneTag";
// Does not include "AddSceneTag": one user action should report whichever of the two fits, since
// neither count contains the other.
inline const std::string kEventAddTag = "AddTag";
inline const std::string kEventTagAll = "TagAll";
inline const std::string kEventTagAllCharacters = "TagAllCharacters";
inline const std::string kEventDeleteTag = "DeleteTag";
inline const std::string kEventDeleteTagDefScript = "DeleteTagDefScript";
inline const std::string kEventDeleteTagDefScene = "DeleteTagDefScene";
inline const std::string kEventLinkTag = "LinkTag";
inline const std::string kEventEditTagDef = "EditTagDef";
inline const std::string kEventEditCategory = "EditCategory";
inline const std::string kEventReorderCategory = "ReorderCategory";
inline const std::string kEventAddTagColumn = "AddTagColumn";
inline const std::string kEventAddCategoryColumn = "AddCategoryColumn";
inline const std::string kEventAddCategory = "AddCategory";
inline const std::string kEventDeleteCategory = "DeleteCategory";
inline const std::string kEventTagsModeOn = "TagsModeOn";
inline const std::string kEventTagsModeOff = "TagsModeOff";
// "Tags Report", spelled with a space in the script document group, is a third event and not the
// sum of this one and the next.
inline const std::string kEventTagsReportByScene = "TagsReportByScene";
inline const std::string kEventTagsReportByTag = "TagsReportByTag";
inline const std::string kEventImportCategories = "ImportCategories";

// With the empty category: Core foundation.
inline const std::string kEventUndo = "Undo";
// No constant stands for the empty category. TrackAnalyticsEvent has no default arguments, so the
// caller passes an empty string for the category and another for the text.
inline const std::string kEventRedo = "Redo";

// With the empty category: Script text.
inline const std::string kEventSendBeat = "SendBeat";

// With the empty category: Paragraph runs.
inline const std::string kEventChangeElementTo = "Change Element To";
inline const std::string kEventOutlineElement = "OutlineElement";
inline const std::string kEventInScriptAddAlt = "InScriptAddAlt";
inline const std::string kEventInScriptDelAlt = "InScriptDelAlt";
inline const std::string kEventAltsTable = "AltsTable";
inline const std::string kEventNextAlt = "NextAlt";
inline const std::string kEventPreviousAlt = "PreviousAlt";
inline const std::string kEventDDOpen = "DDOpen";

// With the empty category: Script document.
inline const std::string kEventClose = "Close";
inline const std::string kEventSave = "Save";
inline const std::string kEventSaveAs = "Save As";
inline const std::string kEventSaveAsPDF = "Save As PDF";
inline const std::string kEventRevert = "Revert";
inline const std::string kEventPrintPreview = "Print Preview";
inline const std::string kEventScriptNotes = "ScriptNotes";
inline const std::string kEventLabel = "Label";
inline const std::string kEventSceneReport = "Scene Report";
inline const std::string kEventLocationReport = "Location Report";
inline const std::string kEventCharacterReport = "Character Report";
inline const std::string kEventCastReport = "Cast Report";
inline const std::string kEventScriptReport = "Script Report";
// Not built from the note's own event name: "Script Note" plus " Report" would give a different
// text with one more space.
inline const std::string kEventScriptNoteReport = "ScriptNote Report";
inline const std::string kEventStatisticsReport = "Statistics Report";
inline const std::string kEventTagsReport = "Tags Report";
inline const std::string kEventRevisionMode = "Revision Mode";
inline const std::string kEventMarkRevised = "Mark Revised";
inline const std::string kEventClearRevised = "Clear Revised";
inline const std::string kEventLockPages = "Lock Pages";
// The quotes are plain ASCII apostrophes. Typographic ones would be other bytes, and so another
// event.
inline const std::string kEventUnlockAPages = "Unlock 'A' Pages";
inline const std::string kEventUnlockAllPages = "Unlock All Pages";
// Capitals vary among the page-lock names: this one and "Adjust locked page" go on in lower case,
// "Lock Pages" does not. String comparison is case-sensitive, so evening them out would split the
// counts.
inline const std::string kEventRelockPages = "Relock pages";
inline const std::string kEventAdjustLockedPage = "Adjust locked page";
// The "#" is the last character of the text; no page number is added after it.
inline const std::string kEventEditLockedPage = "Edit Locked Page #";
inline const std::string kEventLockNewPage = "Lock New Page";
inline const std::string kEventUnlockPage = "Unlock Page";
inline const std::string kEventExportQSXT = "ExportQSXT";
// Each format has its own name, so a new format needs a new constant. The plain "Export" of the
// document windows is counted apart from all of these.
inline const std::string kEventExportFCF = "ExportFCF";
inline const std::string kEventExportHTML = "ExportHTML";
inline const std::string kEventExportRTF = "ExportRTF";
inline const std::string kEventExportTXT = "ExportTXT";
inline const std::string kEventExportSchedExp = "ExportSchedExp";
inline const std::string kEventExportTXTLayout = "ExportTXTLayout";
inline const std::string kEventExportAvid = "ExportAvid";
inline const std::string kEventExportTabDial = "ExportTabDial";

// With the empty category: Editing commands.
inline const std::string kEventInvisibles = "Invisibles";
inline const std::string kEventHideOutline = "HideOutline";
inline const std::string kEventFontDialog = "Font Dialog";
inline const std::string kEventFont = "Font";
// Like "Font" and "Color", this records that the command was used. The size chosen is not in the
// name, and the free text is empty.
inline const std::string kEventSize = "Size";
inline const std::string kEventPlainText = "Plain Text";
inline const std::string kEventBold = "Bold";
inline const std::string kEventItalic = "Italic";
inline const std::string kEventUnderline = "Underline";
// Each kind of underline is its own event, and none adds to the plain "Underline"; a total needs
// all four.
inline const std::string kEventDoubleUnderline = "Double Underline";
inline const std::string kEventDottedUnderline = "Dotted Underline";
inline const std::string kEventWordUnderline = "Word underline";
inline const std::string kEventStrikeOut = "Strike Out";
inline const std::string kEventSuperscript = "Superscript";
inline const std::string kEventSubcript = "Subcript";
inline const std::string kEventALLCAPS = "ALL CAPS";
inline const std::string kEventAllLowerCase = "All Lower Case";
inline const std::string kEventSmallCaps = "Small Caps";
inline const std::string kEventColor = "Color";
inline const std::string kEventHighlight = "Highlight";
// The inverted capitals are literal and are reported as written. "Inverted" occurs in the
// identifier only, not in the text.
inline const std::string kEventToggleCaseInverted = "tOGGLE cASE";
inline const std::string kEventAlignmentLeft = "Alignment Left";
inline const std::string kEventAlignmentRight = "Alignment Right";
inline const std::string kEventAlignmentCenter = "Alignment Center";
inline const std::string kEventSpacing1 = "Spacing 1";
// The identifier cannot hold the decimal point: 15 here means 1.5, and the text reported is
// "Spacing 1.5".
inline const std::string kEventSpacing15 = "Spacing 1.5";
inline const std::string kEventSpacing2 = "Spacing 2";
inline const std::string kEventSpaceBefore0 = "Space Before 0";
inline const std::string kEventSpaceBefore1 = "Space Before 1";
inline const std::string kEventSpaceBefore2 = "Space Before 2";
inline const std::string kEventSpaceBefore3 = "Space Before 3";
// For a space that has no name of its own: 0 to 3 are named above. A value of 4 would be counted
// here, and the 4 itself would be lost.
inline const std::string kEventSpaceBeforeOther = "Space Before Other";
inline const std::string kEventLeadingVeryTight = "Leading Very Tight";
inline const std::string kEventLeadingTight = "Leading Tight";
inline const std::string kEventLeadingRegular = "Leading Regular";
inline const std::string kEventLeadingLoose = "Leading Loose";
inline const std::string kEventDualDialogue = "Dual Dialogue";
inline const std::string kEventPageBreak = "Page Break";
inline const std::string kEventNonSpeakingChar = "Non-Speaking Char";
inline const std::string kEventWatermark = "Watermark";
inline const std::string kEventSampleScript = "Sample Script";
inline const std::string kEventSampleShooting = "Sample Shooting";
inline const std::string kEventSampleProduction = "Sample Production";
inline const std::string kEventSendOutline = "SendOutline";
// Its counterpart "TCAccept" is listed under Revisions. Both take the empty category, so the two
// groups differ in this header's comments but not in what is reported.
inline const std::string kEventTCReject = "TCReject";

// With the empty category: Application shell.
inline const std::string kEventRegisterScript = "Register script";
inline const std::string kEventNew = "New";
inline const std::string kEventNewFromTemplate = "New From Template";
// Opening is spread over several names: this one, and "File Open", "OpenRTF", "OpenTXT" and
// "OpenPDF" among the document windows.
inline const std::string kEventOpenRecent = "Open Recent";
inline const std::string kEventSpelling = "Spelling";
inline const std::string kEventShowNavigator = "Show Navigator";
inline const std::string kEventQSUserGuide = "QS User Guide";
inline const std::string kEventCheckForUpdates = "Check for Updates";
inline const std::string kEventSubmitFeedback = "Submit Feedback";
inline const std::string kEventGetHelp = "Get Help";
inline const std::string kEventSelectSpeakChar = "SelectSpeakChar";
inline const std::string kEventSelectNSChar = "SelectNSChar";
inline const std::string kEventBeatCollab = "BeatCollab";
inline const std::string kEventHideAlts = "HideAlts";
inline const std::string kEventShowAlts = "ShowAlts";
// The caller chooses this or the next by the state just entered. A wrong choice goes unnoticed,
// because both are valid strings.
inline const std::string kEventNightModeOn = "NightModeOn";
inline const std::string kEventNightModeOff = "NightModeOff";
inline const std::string kEventWelcWhatNew = "WelcWhatNew";
inline const std::string kEventWelcResource = "WelcResource";
inline const std::string kEventWelcLearn = "WelcLearn";
inline const std::string kEventWelcStart = "WelcStart";
inline const std::string kEventWelcNoShow = "WelcNoShow";
inline const std::string kEventWelcShow = "WelcShow";
inline const std::string kEventSprintTimer = "SprintTimer";
inline const std::string kEventTweetSprint = "TweetSprint";

// With the empty category: Document windows.
inline const std::string kEventOpenRTF = "OpenRTF";
inline const std::string kEventOpenTXT = "OpenTXT";
inline const std::string kEventOpenPDF = "OpenPDF";
inline const std::string kEventFileOpen = "File Open";
inline const std::string kEventExport = "Export";
inline const std::string kEventBackup = "Backup";
inline const std::string kEventPrint = "Print";
inline const std::string kEventReplaceCharacter = "Replace Character";
inline const std::string kEventIndexCardsSummary = "Index Cards Summary";
inline const std::string kEventIndexCardsScript = "Index Cards Script";
inline const std::string kEventSceneView = "Scene View";
inline const std::string kEventSplitVertically = "Split Vertically";
inline const std::string kEventSplitHorizontally = "Split Horizontally";
inline const std::string kEventSwapPanels = "Swap Panels";
inline const std::string kEventUnsplitPanels = "Unsplit Panels";
inline const std::string kEventEnterFullScreen = "Enter Full Screen";
// A space follows "ShowHide" here, but not in "ShowHideTrait".
inline const std::string kEventShowHideToolbar = "ShowHide Toolbar";
inline const std::string kEventCustomizeToolbar = "Customize Toolbar";
inline const std::string kEventPageLayout = "Page Layout";
inline const std::string kEventHeaderAndFooter = "Header and Footer";
inline const std::string kEventTitlePage = "Title Page";
inline const std::string kEventMacros = "Macros";
inline const std::string kEventSpeechControl = "Speech Control";
inline const std::string kEventFormatAssistant = "Format Assistant";
inline const std::string kEventScriptCompare = "ScriptCompare";
inline const std::string kEventEditSceneNumber = "Edit Scene Number";
// The prefix tells the route. "AddAlt" and "DelAlt" also occur after "InScript", and "TargetSL"
// after "DblClk"; those are other events.
inline const std::string kEventMenuAddAlt = "MenuAddAlt";
inline const std::string kEventMenuDelAlt = "MenuDelAlt";
inline const std::string kEventMenuTargetSL = "MenuTargetSL";
inline const std::string kEventHideRozovEdo = "HideRozovEdo";
inline const std::string kEventShowRozovEdo = "ShowRozovEdo";
inline const std::string kEventFocusModeOn = "FocusModeOn";

// With the empty category: Script text views.
inline const std::string kEventScriptNormalView = "Script Normal View";
inline const std::string kEventScriptPageView = "Script Page View";
inline const std::string kEventScriptSpeedView = "Script Speed View";
inline const std::string kEventRuler = "Ruler";
// A complete name with no trailing space. The names made per call begin with "Zoom " and a suffix,
// so appending a suffix directly to this constant would lose the space and report a different
// event.
inline const std::string kEventZoom = "Zoom";
inline const std::string kEventThesaurusContextMenu = "ThesaurusContextMenu";
// Context menu, menu and toolbar are counted separately; use of the thesaurus as a whole is the
// sum of the three.
inline const std::string kEventThesaurusMenu = "ThesaurusMenu";
inline const std::string kEventThesaurusToolbar = "ThesaurusToolbar";
inline const std::string kEventNamesDatabase = "Names Database";

// With the empty category: Board kinds and views.
inline const std::string kEventConnectBeat = "ConnectBeat";
inline const std::string kEventDblClkTargetSL = "DblClkTargetSL";
// The leading "SM" separates it from "RtClickAddBeat", which also carries the category "RuruRired"
// where this one goes with the empty one.
inline const std::string kEventSMRtClickAddBeat = "SMRtClickAddBeat";
inline const std::string kEventRemoveBeat = "RemoveBeat";
inline const std::string kEventRemoveSP = "RemoveSP";
inline const std::string kEventDragBeattoOE = "DragBeattoOE";
// What is dragged stands before "to" and where it lands after it, so each combination of the two
// needs its own constant.
inline const std::string kEventDragBeattoSM = "DragBeattoSM";
inline const std::string kEventDragSPtoSM = "DragSPtoSM";
inline const std::string kEventDblSceneNavig = "DblSceneNavig";
inline const std::string kEventSMBeatNavigate = "SMBeatNavigate";
inline const std::string kEventSMSPNavigate = "SMSPNavigate";

// With the empty category: Navigator.
inline const std::string kEventArcBeatEdited = "Arc Beat Edited";
inline const std::string kEventSceneTitle = "Scene Title";
inline const std::string kEventSceneColor = "Scene Color";
inline const std::string kEventSceneSummary = "Scene Summary";
inline const std::string kEventAddNSChar = "AddNSChar";
inline const std::string kEventRemoveNSChar = "RemoveNSChar";

// With the empty category: Outline and index cards.
inline const std::string kEventSelectScene = "Select Scene";
inline const std::string kEventCardsAcross = "Cards Across";
inline const std::string kEventNewBookmark = "New Bookmark";
inline const std::string kEventMoresAndContinueds = "Mores and Continueds";
inline const std::string kEventBookmarks = "Bookmarks";

// With the empty category: Characters and cast list.
inline const std::string kEventCastListOptions = "Cast List Options";
inline const std::string kEventHighlightCharacters = "Highlight Characters";

// With the empty category: Revisions.
inline const std::string kEventTrackChangesON = "TrackChangesON";
inline const std::string kEventRevisions = "Revisions";
inline const std::string kEventTCAccept = "TCAccept";

// With the empty category: Script notes.
inline const std::string kEventScriptNote = "Script Note";
inline const std::string kEventGeneralNote = "General Note";
// The title, colour and text events join "ScriptNote" into one word, while the event for the note
// itself is "Script Note".
inline const std::string kEventScriptNoteTitle = "ScriptNote Title";
inline const std::string kEventScriptNoteColor = "ScriptNote Color";
inline const std::string kEventScriptNoteText = "ScriptNote Text";

// With the empty category: RavuzAraz, macros and names.
inline const std::string kEventRavuzAraz = "RavuzAraz";
inline const std::string kEventReformat = "Reformat";
inline const std::string kEventClkAltinTable = "ClkAltinTable";

// With the empty category: Spelling and find.
inline const std::string kEventFind = "Find";
inline const std::string kEventGoTo = "Go To";
inline const std::string kEventFindSelection = "Find Selection";
inline const std::string kEventLearnWord = "Learn Word";
inline const std::string kEventUnlearnWord = "Unlearn Word";
// QSSpellCheckEngineImp::IgnoreInAllCases reports no event itself and asks the engine four times
// for one word, so the ignore event belongs at the call site, once per user action.
inline const std::string kEventIgnoreWord = "Ignore Word";
inline const std::string kEventIgnoreAll = "Ignore All";

// With the empty category: Collaboration.
inline const std::string kEventCHost = "CHost";
inline const std::string kEventCJoin = "CJoin";
inline const std::string kEventCChatMsg = "CChatMsg";
// The leading "C" is part of the text throughout this group and keeps short words such as
// "Control" or "Share" from coinciding with an event of another group.
inline const std::string kEventCControl = "CControl";
inline const std::string kEventCShare = "CShare";
inline const std::string kEventCRefresh = "CRefresh";
inline const std::string kEventCDisconnect = "CDisconnect";
inline const std::string kEventCLost = "CLost";
inline const std::string kEventCReconnect = "CReconnect";
inline const std::string kEventCTimeOut = "CTimeOut";
// Begins with the whole of "CTimeOut", so select events by equality: a prefix match would count
// this one twice.
inline const std::string kEventCTimeOutCont = "CTimeOutCont";
inline const std::string kEventCStatusMsg = "CStatusMsg";

// With the empty category: Dialogs.
inline const std::string kEventElements = "Elements...";
inline const std::string kEventNewCustomElement = "New custom element";
inline const std::string kEventApplyATemplate = "Apply a Template";
inline const std::string kEventNewPageCheckbox = "New Page checkbox";
// The identifier carries "Dialogs" because kEventSetFont already exists in this namespace with the
// text "SetFont", and a second definition of that name would not compile.
inline const std::string kEventDialogsSetFont = "Set Font";
inline const std::string kEventApplyFontSizeAll = "Apply Font/Size all";
inline const std::string kEventFontTab = "Font Tab";
inline const std::string kEventParagraphTab = "Paragraph Tab";
inline const std::string kEventAssignVoices = "Assign Voices";
inline const std::string kEventStartSprint = "StartSprint";
// Start and completion are separate events, so the difference of their counts gives the sprints
// that were not reported as completed.
inline const std::string kEventCompleteSprint = "CompleteSprint";

// With the empty category: Usage analytics.
inline const std::string kEventTrackingOn = "Tracking On";
// The tracker is gated by consent, so the order at the call site matters: sent after consent has
// been withdrawn, this event may be dropped.
inline const std::string kEventTrackingOff = "Tracking Off";
} // namespace QSUsageEvents
