// The names of the commands that the script text and the boards send to collaborators, as the
// wire carries them: exact, case-sensitive byte strings.
#pragma once

#include <array>
#include <string_view>

namespace QSCommandNames {

// A new name also needs an entry in kAll, and one in kScriptTextCommands or kBoardCommands if that
// side is to apply it, with the count of each array raised to match. Too small a count fails to
// compile, but too large a one compiles and leaves an empty name at the end. The 52 names from
// here to kResizeImage are exactly those of kScriptTextCommands, though that list orders them
// differently.
inline constexpr std::string_view kChangePanelType = "ChangePanelType";
// Positions differ between the lists: this name is kAll[1] but kScriptTextCommands[25], because
// there the four undo names follow kEndEditDualDialogue. An index found in one list must not be
// used in another.
inline constexpr std::string_view kRedo = "Redo";
// QSBaseToken takes its name as a std::string, to which a string_view does not convert implicitly,
// so a token for this command needs std::string(kUndo). The view itself refers to a literal and
// stays valid for the whole run.
inline constexpr std::string_view kUndo = "Undo";
inline constexpr std::string_view kStartUndoRecording = "StartUndoRecording";
inline constexpr std::string_view kStopUndoRecording = "StopUndoRecording";
inline constexpr std::string_view kCharTyped = "CharTyped";
inline constexpr std::string_view kTypeText = "TypeText";
inline constexpr std::string_view kParagraphDesc = "ParagraphDesc";
inline constexpr std::string_view kBackgroundColor = "BackgroundColor";
// Ends in the complete text of kFontDesc, so the two are told apart only by comparing whole names;
// a search for "FontDesc" inside a name finds both.
inline constexpr std::string_view kTheFontDesc = "TheFontDesc";
inline constexpr std::string_view kFontDesc = "FontDesc";
inline constexpr std::string_view kForegroundColor = "ForegroundColor";
inline constexpr std::string_view kInvisiblesColor = "InvisiblesColor";
inline constexpr std::string_view kSmartQuotes = "SmartQuotes";
inline constexpr std::string_view kShowInvisibles = "ShowInvisibles";
inline constexpr std::string_view kScrapMemoryPaste = "ScrapMemoryPaste";
inline constexpr std::string_view kScrapPaste = "ScrapPaste";
// Belongs to kScriptTextCommands despite the list item in its name; the entry in kBoardCommands is
// kSetListItemScrap.
inline constexpr std::string_view kListItemScrapPaste = "ListItemScrapPaste";
inline constexpr std::string_view kSetText = "SetText";
inline constexpr std::string_view kScrollTo = "ScrollTo";
inline constexpr std::string_view kPasteText = "PasteText";
inline constexpr std::string_view kSetStyleSheetID = "SetStyleSheetID";
inline constexpr std::string_view kApplyElement = "ApplyElement";
inline constexpr std::string_view kRavuzArazEnabled = "RavuzArazEnabled";
inline constexpr std::string_view kDeleteText = "DeleteText";
inline constexpr std::string_view kInsertDualDialogue = "InsertDualDialogue";
inline constexpr std::string_view kExpandDualDialogue = "ExpandDualDialogue";
inline constexpr std::string_view kBeginEditDualDialogue = "BeginEditDualDialogue";
inline constexpr std::string_view kEndEditDualDialogue = "EndEditDualDialogue";
inline constexpr std::string_view kSelectionChanged = "SelectionChanged";
inline constexpr std::string_view kDirectSelectionChanged = "DirectSelectionChanged";
// The one name with spaces and a lower-case word. Elsewhere the wire text is the constant without
// its k, as kUndo gives "Undo", so this one cannot be derived from its identifier.
inline constexpr std::string_view kHideOutlineInScript = "Hide Outline in Script";
inline constexpr std::string_view kTrackChangesStateChanged = "TrackChangesStateChanged";
// Differs from the next name only by the final s: 20 bytes against 19. Equality of string views
// compares the length too and keeps them apart, whereas a prefix test for the singular would
// accept both. The same holds for the reject pair, kAddItem with kAddItems, and kPasteItem with
// kPasteItems.
inline constexpr std::string_view kAcceptTrackedChanges = "AcceptTrackedChanges";
inline constexpr std::string_view kAcceptTrackedChange = "AcceptTrackedChange";
inline constexpr std::string_view kRejectTrackedChanges = "RejectTrackedChanges";
inline constexpr std::string_view kRejectTrackedChange = "RejectTrackedChange";
inline constexpr std::string_view kChooseAlt = "ChooseAlt";
inline constexpr std::string_view kAddAlt = "AddAlt";
inline constexpr std::string_view kRemoveAlt = "RemoveAlt";
inline constexpr std::string_view kNextAlt = "NextAlt";
inline constexpr std::string_view kPrevAlt = "PrevAlt";
inline constexpr std::string_view kInsertScriptNote = "InsertScriptNote";
inline constexpr std::string_view kChangeScriptNoteTitle = "ChangeScriptNoteTitle";
inline constexpr std::string_view kChangeScriptNoteBody = "ChangeScriptNoteBody";
inline constexpr std::string_view kChangeScriptNoteColor = "ChangeScriptNoteColor";
inline constexpr std::string_view kChangeScriptNoteType = "ChangeScriptNoteType";
inline constexpr std::string_view kDeleteScriptNote = "DeleteScriptNote";
inline constexpr std::string_view kLockScriptNote = "LockScriptNote";
inline constexpr std::string_view kUnlockScriptNote = "UnlockScriptNote";
inline constexpr std::string_view kInsertImage = "InsertImage";
// The last script-text name, at kAll[51]. Inserting another after it would move
// kRavuzArazPreCharTyped from index 52 to 53 and shift the names behind it too, changing the
// protocol order; appending at the end of kAll moves none.
inline constexpr std::string_view kResizeImage = "ResizeImage";
// This name and the next stand in kAll alone, while kRavuzArazEnabled, which shares their prefix,
// is also in kScriptTextCommands.
inline constexpr std::string_view kRavuzArazPreCharTyped = "RavuzArazPreCharTyped";
inline constexpr std::string_view kRavuzArazPostCharTyped = "RavuzArazPostCharTyped";
inline constexpr std::string_view kAddListItem = "AddListItem";
// Listed in kAll but in neither narrower list, so a filter on kBoardCommands passes over it
// although it accepts the neighbours kAddListItem and kRemoveListItem.
inline constexpr std::string_view kUpdateListItem = "UpdateListItem";
inline constexpr std::string_view kRemoveListItem = "RemoveListItem";
inline constexpr std::string_view kSetListItemColor = "SetListItemColor";
inline constexpr std::string_view kSetListItemString = "SetListItemString";
inline constexpr std::string_view kSetListItemScrap = "SetListItemScrap";
inline constexpr std::string_view kSetListItemPageGoal = "SetListItemPageGoal";
inline constexpr std::string_view kUpdateDisplayBoardSelections = "UpdateDisplayBoardSelections";
// The board has four undo names of its own because kRedo, kUndo and the two recording names are in
// kScriptTextCommands. The two narrower lists share no name, so the name alone tells which of them
// a command belongs to.
inline constexpr std::string_view kDisplayBoardRedo = "DisplayBoardRedo";
inline constexpr std::string_view kDisplayBoardUndo = "DisplayBoardUndo";
inline constexpr std::string_view kDisplayBoardStartUndoRecording =
    "DisplayBoardStartUndoRecording";
inline constexpr std::string_view kDisplayBoardStopUndoRecording = "DisplayBoardStopUndoRecording";
inline constexpr std::string_view kSelectItem = "SelectItem";
// The S is a capital here, while kUnlockScriptNote has a small l after its "Un". Names match byte
// for byte, so "UnselectItem" would equal none of them.
inline constexpr std::string_view kUnSelectItem = "UnSelectItem";
inline constexpr std::string_view kAddItem = "AddItem";
inline constexpr std::string_view kAddItems = "AddItems";
inline constexpr std::string_view kRemoveItem = "RemoveItem";
inline constexpr std::string_view kPasteItems = "PasteItems";
inline constexpr std::string_view kPasteItem = "PasteItem";
inline constexpr std::string_view kSetItemRect = "SetItemRect";
inline constexpr std::string_view kMoveItemRect = "MoveItemRect";
inline constexpr std::string_view kToggleSnapToGrid = "ToggleSnapToGrid";
inline constexpr std::string_view kShowHideRozovEdo = "ShowHideRozovEdo";
inline constexpr std::string_view kSetTargetScriptLength = "SetTargetScriptLength";
// Another name found only in kAll: in kBoardCommands, kSetTargetScriptLength at index 22 is
// followed directly by kRozovEdoHandleCommand at 23.
inline constexpr std::string_view kSetZoomLevel = "SetZoomLevel";
inline constexpr std::string_view kRozovEdoHandleCommand = "RozovEdoHandleCommand";
// Last in kAll, at index 80, and in kBoardCommands, at index 24. A board name appended after it
// raises those counts to 82 and 26 and leaves the 52 of kScriptTextCommands as it is.
inline constexpr std::string_view kDisplayBoardAddImage = "DisplayBoardAddImage";

// Every name, in the order the wire protocol lists them: the text commands come first.
inline constexpr std::array<std::string_view, 81> kAll = {
    kChangePanelType,
    kRedo,
    kUndo,
    kStartUndoRecording,
    kStopUndoRecording,
    kCharTyped,
    kTypeText,
    kParagraphDesc,
    kBackgroundColor,
    kTheFontDesc,
    kFontDesc,
    kForegroundColor,
    kInvisiblesColor,
    kSmartQuotes,
    kShowInvisibles,
    kScrapMemoryPaste,
    kScrapPaste,
    kListItemScrapPaste,
    kSetText,
    kScrollTo,
    kPasteText,
    kSetStyleSheetID,
    kApplyElement,
    kRavuzArazEnabled,
    kDeleteText,
    kInsertDualDialogue,
    kExpandDualDialogue,
    kBeginEditDualDialogue,
    kEndEditDualDialogue,
    kSelectionChanged,
    kDirectSelectionChanged,
    kHideOutlineInScript,
    kTrackChangesStateChanged,
    kAcceptTrackedChanges,
    kAcceptTrackedChange,
    kRejectTrackedChanges,
    kRejectTrackedChange,
    kChooseAlt,
    kAddAlt,
    kRemoveAlt,
    kNextAlt,
    kPrevAlt,
    kInsertScriptNote,
    kChangeScriptNoteTitle,
    kChangeScriptNoteBody,
    kChangeScriptNoteColor,
    kChangeScriptNoteType,
    kDeleteScriptNote,
    kLockScriptNote,
    kUnlockScriptNote,
    kInsertImage,
    kResizeImage,
    kRavuzArazPreCharTyped,
    kRavuzArazPostCharTyped,
    kAddListItem,
    kUpdateListItem,
    kRemoveListItem,
    kSetListItemColor,
    kSetListItemString,
    kSetListItemScrap,
    kSetListItemPageGoal,
    kUpdateDisplayBoardSelections,
    kDisplayBoardRedo,
    kDisplayBoardUndo,
    kDisplayBoardStartUndoRecording,
    kDisplayBoardStopUndoRecording,
    kSelectItem,
    kUnSelectItem,
    kAddItem,
    kAddItems,
    kRemoveItem,
    kPasteItems,
    kPasteItem,
    kSetItemRect,
    kMoveItemRect,
    kToggleSnapToGrid,
    kShowHideRozovEdo,
    kSetTargetScriptLength,
    kSetZoomLevel,
    kRozovEdoHandleCommand,
    kDisplayBoardAddImage,
};

// The names the board command delegates handle; a received board command of another name is
// ignored.
inline constexpr std::array<std::string_view, 25> kBoardCommands = {
    kUpdateDisplayBoardSelections,
    kSelectItem,
    kUnSelectItem,
    kAddItem,
    kAddItems,
    kRemoveItem,
    kPasteItems,
    kPasteItem,
    kSetItemRect,
    kMoveItemRect,
    kToggleSnapToGrid,
    kDisplayBoardRedo,
    kDisplayBoardUndo,
    kDisplayBoardStartUndoRecording,
    kDisplayBoardStopUndoRecording,
    kAddListItem,
    kRemoveListItem,
    kSetListItemColor,
    kSetListItemString,
    kSetListItemScrap,
    kSetListItemPageGoal,
    kShowHideRozovEdo,
    kSetTargetScriptLength,
    kRozovEdoHandleCommand,
    kDisplayBoardAddImage,
};

// The script-text commands a collaboration delegate applies when they come from another writer.
inline constexpr std::array<std::string_view, 52> kScriptTextCommands = {
    kChangePanelType,
    kCharTyped,
    kTypeText,
    kParagraphDesc,
    kBackgroundColor,
    kTheFontDesc,
    kFontDesc,
    kForegroundColor,
    kInvisiblesColor,
    kSmartQuotes,
    kShowInvisibles,
    kScrapMemoryPaste,
    kScrapPaste,
    kListItemScrapPaste,
    kSetText,
    kScrollTo,
    kPasteText,
    kSetStyleSheetID,
    kApplyElement,
    kRavuzArazEnabled,
    kDeleteText,
    kInsertDualDialogue,
    kExpandDualDialogue,
    kBeginEditDualDialogue,
    kEndEditDualDialogue,
    kRedo,
    kUndo,
    kStartUndoRecording,
    kStopUndoRecording,
    kSelectionChanged,
    kDirectSelectionChanged,
    kTrackChangesStateChanged,
    kAcceptTrackedChanges,
    kAcceptTrackedChange,
    kRejectTrackedChanges,
    kRejectTrackedChange,
    kChooseAlt,
    kAddAlt,
    kRemoveAlt,
    kNextAlt,
    kPrevAlt,
    kInsertScriptNote,
    kChangeScriptNoteTitle,
    kChangeScriptNoteBody,
    kChangeScriptNoteColor,
    kChangeScriptNoteType,
    kDeleteScriptNote,
    kLockScriptNote,
    kUnlockScriptNote,
    kInsertImage,
    kResizeImage,
    kHideOutlineInScript,
};

} // namespace QSCommandNames
