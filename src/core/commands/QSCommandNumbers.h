// The command numbers: the tag of every menu item, toolbar item and segment, and the id a command
// factory makes its command for. The numbers are stored in documents and menus and sent to
// collaborators, so they never change: a new command takes a new number.
//
// An item whose command has not landed yet is known here by its place in the menus only: it is
// named by its menu family and its number, and gets a name of its own when its command lands.
#pragma once

#include <cstdint>

enum : int32_t {
    // Document
    kQSSaveCommand = 5,
    kQSRevertCommand = 7,
    kQSPrintCommand = 9,
    kQSMenuItem18 = 18,
    kQSSaveToTemplateCommand = 416,
    // File ▸ Export…: a copy in one of the document's formats.
    kQSExportCommand = 1004,
    kQSMenuItem1005 = 1005,
    kQSMenuItem1006 = 1006,
    // Starts the save panel for an export that records no usage event.
    kQSSaveToCommand = 1007,
    kQSMenuItem1655 = 1655,

    // Edit
    kQSUndoCommand = 11,
    kQSCutCommand = 12,
    kQSCopyCommand = 13,
    kQSPasteCommand = 14,
    kQSClearCommand = 15,
    kQSSelectAllCommand = 16,
    kQSRedoCommand = 28,
    // The find window on its find page and on its go-to page.
    kQSFindCommand = 1400,
    kQSGoToCommand = 1406,

    // Tracked changes: the switch has a menu item and a toolbar item.
    kQSMenuItem1101 = 1101,
    kQSMenuItem1103 = 1103,
    kQSTrackChangesMenuCommand = 1104,
    kQSAcceptAllChangesCommand = 1105,
    kQSRejectAllChangesCommand = 1106,
    kQSAcceptChangeCommand = 1107,
    kQSRejectChangeCommand = 1108,
    kQSTrackChangesToolbarCommand = 1109,

    // Format and script
    kQSMenuItem1201 = 1201,
    kQSMenuItem1203 = 1203,
    kQSMenuItem1204 = 1204,
    kQSPageLayoutCommand = 1205,
    kQSMenuItem1206 = 1206,
    kQSInsertNonSpeakingCharacterCommand = 1211,
    // The context menus' Thesaurus: the meanings of the selected word.
    kQSLookUpWordCommand = 1272,
    kQSToggleRulerCommand = 1300,
    kQSMenuItem1301 = 1301,
    kQSMenuItem1302 = 1302,
    kQSMenuItem1304 = 1304,
    kQSMenuItem1306 = 1306,
    kQSMenuItem1308 = 1308,
    kQSMenuItem1313 = 1313,
    kQSMenuItem1412 = 1412,
    kQSMenuItem1414 = 1414,
    kQSMenuItem1415 = 1415,
    kQSMenuItem1421 = 1421,
    kQSMenuItem1423 = 1423,
    kQSHideRozovEdoCommand = 1441,
    kQSMenuItem1449 = 1449,
    kQSMenuItem1450 = 1450,
    kQSShowHideImagesCommand = 1471,
    kQSMenuItem1501 = 1501,
    // The character extensions a cue takes: "cont'd", "O.S.", "o.s.", "V.O.", "v.o.".
    kQSAddContinuedExtensionCommand = 1505,
    kQSAddOSExtensionCommand = 1506,
    kQSAddLowerOSExtensionCommand = 1507,
    kQSAddVOExtensionCommand = 1508,
    kQSAddLowerVOExtensionCommand = 1509,
    kQSToggleDualDialogueCommand = 5009,
    kQSInsertImageCommand = 5013,
    // The context menu's "Change Element To" entry; its elements follow it, one each from 52001
    // in the order of the script's element list.
    kQSChangeElementMenuCommand = 52000,

    // Fonts and colours: each item's title names its value.
    kQSFontSizeCommand = 1800,
    kQSFontDialogCommand = 1801,
    kQSFontSizeMenuCommand = 50011,
    kQSTextColorMenuCommand = 50061,
    kQSCustomTextColorCommand = 50062,
    kQSHighlightColorMenuCommand = 50101,
    kQSCustomHighlightColorCommand = 50103,

    // Revisions
    kQSMarkRevisedCommand = 2200,
    kQSClearRevisedCommand = 2201,
    kQSRevisionsDialogCommand = 2202,
    kQSRevisionModeCommand = 2203,
    kQSRevisionItem2204 = 2204,
    kQSNextRevisionCommand = 2205,
    kQSPreviousRevisionCommand = 2206,
    kQSRevisionItem2207 = 2207,
    kQSTagAllCharactersCommand = 2208,

    // Bookmarks: the segments of the bookmark control run from add to previous; selecting the
    // scene at the caret sits among them, an action of the script text's pane as they are.
    kQSAddBookmarkCommand = 2300,
    kQSSelectSceneCommand = 2301,
    kQSNextBookmarkCommand = 2302,
    kQSPreviousBookmarkCommand = 2303,
    // The bookmark control's Edit Bookmarks… entry.
    kQSEditBookmarksCommand = 32931,

    // Script notes
    kQSInsertScriptNoteCommand = 2400,
    kQSScriptNoteItem2402 = 2402,
    kQSScriptNoteItem2405 = 2405,
    kQSScriptNoteItem2450 = 2450,
    kQSScriptNoteItem2451 = 2451,

    // Tagging: the tags items run from the first to the last.
    kQSFirstTaggingCommand = 2500,
    kQSTaggingItem2505 = 2505,
    kQSTaggingItem2506 = 2506,
    kQSLastTaggingCommand = 2507,

    // Reports (2606 is none)
    kQSSceneReportCommand = 2600,
    kQSScriptNoteReportCommand = 2601,
    kQSScriptReportCommand = 2602,
    kQSCharacterReportCommand = 2603,
    kQSLocationReportCommand = 2604,
    kQSCastReportCommand = 2605,
    kQSStatisticsReportCommand = 2607,
    kQSTagsReportCommand = 2608,

    // Alternates: enabled in dialogue, while the alternates can cycle, and the show/hide switch.
    // The first two are the Add and Remove Alternate items.
    kQSDialogueAlternatesCommand = 2700,
    kQSCycleAlternatesCommand = 2701,
    kQSToggleAlternatesCommand = 2702,

    // The Rozov Edo's toolbar item; its tag stands for kQSHideRozovEdoCommand.
    kQSRozovEdoItemCommand = 2901,

    // View
    kQSPageViewCommand = 7102,
    kQSSpeedViewCommand = 50308,
    kQSNormalViewCommand = 50309,
    // Selects normal view through a mode no pane reports, so it is never shown checked.
    kQSOtherViewCommand = 7101,
    // Enabled while the window shows one pane.
    kQSMenuItem7500 = 7500,
    kQSMenuItem7501 = 7501,
    kQSNightModeCommand = 50508,
    // The window's distraction-free mode; the toolbar shown or hidden.
    kQSDistractionFreeCommand = 90007,
    kQSToggleToolbarCommand = 90008,
    // The panes of a script window: what the active pane shows, splitting and swapping.
    kQSIndexCardsViewCommand = 7103,
    kQSIndexCardsScriptViewCommand = 1703,
    kQSOutlineViewCommand = 1705,
    kQSSplitStackedCommand = 50304,
    kQSSplitSideBySideCommand = 50305,
    kQSUnsplitCommand = 50306,
    kQSSwapPanelsCommand = 50307,

    // Zoom: in and out step along the ladder, the other items choose one of its steps.
    kQSZoomInCommand = 13119,
    kQSZoomOutCommand = 13120,
    kQSZoom75Command = 13121,
    kQSZoom90Command = 13122,
    kQSZoom100Command = 13123,
    kQSZoom125Command = 13124,
    kQSZoom150Command = 13125,
    kQSZoom175Command = 13126,
    kQSZoom200Command = 13127,
    kQSZoom250Command = 13128,
    kQSZoom300Command = 13129,

    // Saving a copy of the document as a PDF file.
    kQSSaveAsPDFCommand = 1012,
    // Script: the title page, omitting a scene and the locked pages.
    kQSTitlePageCommand = 1210,
    kQSOmitSceneCommand = 1212,
    // The number of the scene at the caret, and the label of the caret's paragraph.
    kQSEditSceneNumberCommand = 1213,
    kQSLabelCommand = 1214,
    // The paragraph at the caret given its element's look again.
    kQSRevertParagraphCommand = 1215,
    kQSLockPagesCommand = 2801,
    kQSUnlockAPagesCommand = 2802,
    kQSUnlockAllPagesCommand = 2803,
    kQSRelockPagesCommand = 2804,
    kQSAddLockedPageCommand = 2805,
    kQSUnlockPageCommand = 2806,
    kQSAdjustLockedPageCommand = 2807,
    kQSEditLockedPageNumberCommand = 2808,
    // The script's target length in pages, asked for by the script window and the strip.
    kQSTargetScriptLengthCommand = 2900,
    // View: the navigator shown or hidden, and one of its tabs brought up.
    kQSShowHideNavigatorCommand = 90201,
    kQSShowSceneNavigatorCommand = 90202,
    kQSShowNoteNavigatorCommand = 90203,
    kQSShowCharacterNavigatorCommand = 90204,
    kQSShowTagsNavigatorCommand = 90205,
    // Script: the characters' highlighting and the order of the cast lists.
    kQSHighlightCharactersCommand = 90221,
    kQSCastListDialogCommand = 90222,
    // Edit: the clipboard's plain text made a formatted script.
    kQSConvertClipboardToScriptCommand = 90231,
};
