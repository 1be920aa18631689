// The names of the notifications that the core and the script application post and observe.
// Names compare exactly.
#pragma once

namespace QSNotificationNames {
// The registry keys its map by the text as a std::string, so two constants with equal text would
// be one notification, whatever their identifiers. None may be empty, because
// QSNotificationRegistry::Remove takes an empty name to mean every name.
inline constexpr const char* kTextChanged = "Text Changed";
// "Selection Changed", "Selection Did Change" and "User Changed Selection" are three separate
// names: a registration for one is not reached by a post of another.
inline constexpr const char* kSelectionChanged = "Selection Changed";
inline constexpr const char* kUpdateVisibleRect = "Update Visible Rect";
inline constexpr const char* kScrollPositionChanged = "Scroll Position Changed";
inline constexpr const char* kAppearanceChanged = "Appearance Changed";
inline constexpr const char* kFontChanged = "Font Changed";
inline constexpr const char* kParagraphStyleChanged = "Paragraph Style Changed";
// The text has "StyleId" as one word. Lookup takes the whole text, not a prefix, so an observer of
// "Paragraph Style Changed" does not hear this one.
inline constexpr const char* kParagraphStyleIdChanged = "Paragraph StyleId Changed";
inline constexpr const char* kParagraphRunsChanged = "Paragraph Runs Changed";
inline constexpr const char* kUndoOccurred = "Undo Occurred";
// The text is a phrase of its own and cannot be derived from the identifier. An observer on the
// platform's centre, which gets the same text, has to match the phrase.
inline constexpr const char* kCheckMaxScrollChanged = "Check to see if max scroll changed";
inline constexpr const char* kActiveDocumentMarkedDirty = "Active Document Was Marked Dirty";
inline constexpr const char* kActiveDocumentChanged = "Active Document Changed";
// The window and document texts from here to "document will save" are lower case, unlike "Active
// Document Changed" above. Case counts in the lookup: "Document Opened" would not find a
// registration made with kDocumentOpened.
inline constexpr const char* kDocumentWindowActivated = "document window activated";
inline constexpr const char* kDocumentWindowDeactivated = "document window deactivated";
inline constexpr const char* kDocumentOpened = "document opened";
inline constexpr const char* kDocumentClosed = "document closed";
inline constexpr const char* kDocumentRefreshed = "document refreshed";
inline constexpr const char* kDocumentWillSave = "document will save";
inline constexpr const char* kAdditionToUserDictionary = "Addition to User Dictionary";
inline constexpr const char* kDocumentPaginated = "Document was Paginated";
// Posted by ~QSSubject about the subject being destroyed. The destructor's body runs before the
// lifetime token goes, so registrations made for that subject still count as live and hear it. The
// derived parts are already gone by then: an observer may compare the pointer and drop what it
// holds under it, but must not use it as its former derived type.
inline constexpr const char* kClearAllNotifications = "Clear All Notifications";
// The spelling "toggeled" is part of the key. Changing it for the poster but not for an observer
// that spells the text out would part the two without any error.
inline constexpr const char* kRulerToggled = "Ruler toggeled";
inline constexpr const char* kInvalidateDisplay = "Invalidate Display";
inline constexpr const char* kActivePanelChanged = "Active Panel Changed";
inline constexpr const char* kPaneDeactivated = "Pane Deactivated";
inline constexpr const char* kPaneActivated = "Pane Activated";
inline constexpr const char* kTextPaneDestroyed = "Text Pane Destroyed";
inline constexpr const char* kTextAboutToDraw = "Text About To Draw";
inline constexpr const char* kChangeDisplayMode = "change display mode";
inline constexpr const char* kSwitchPanelType = "switch panel type";
// Posted by an undo manager when a recording became a new undo step.
inline constexpr const char* kUndoRedoChanged = "Undo Redo Changed";

// The names that the script application adds.
inline constexpr const char* kSceneHeadingChanged = "Scene Heading Changed";
inline constexpr const char* kNavigatorSelectedCharacter = "Navigator Selected Character";
inline constexpr const char* kSwitchDocumentPane = "Switch Document Pane";
inline constexpr const char* kDocumentBecomingActive = "Document Becoming Active";
inline constexpr const char* kSceneDoubleClick = "scene double click";
inline constexpr const char* kCharacterContinuedChanged = "character continued changed";
inline constexpr const char* kDocumentIsBeingSaved = "document is being saved";
// "document is being opened", "document has finished opening" and "document opened" are three
// names, so code that follows an opening from start to end registers for each one it needs.
inline constexpr const char* kDocumentIsBeingOpened = "document is being opened";
inline constexpr const char* kDocumentFinishedOpening = "document has finished opening";
inline constexpr const char* kNewDocDialogShown = "new doc dialog is being shown";
inline constexpr const char* kScriptLoaded = "Script is loaded";
inline constexpr const char* kDocModified = "Doc Modified";
inline constexpr const char* kPageSizeChanged = "Page Size has changed";
inline constexpr const char* kGeneralRefreshNavigator = "General Refresh Navigator";
inline constexpr const char* kSelectionDidChange = "Selection Did Change";
inline constexpr const char* kControlGainedFocus = "Control Gained Focus";
inline constexpr const char* kControlLostFocus = "Control Lost Focus";
inline constexpr const char* kReadInStream = "Read in Stream";
inline constexpr const char* kRuruRiredWasEdited = "Ruru Rired Was Edited";
// "Split View" is two words here but "SplitView" is one word in the two panel names further down.
inline constexpr const char* kSplitViewChanged = "Split View Changed";
inline constexpr const char* kBeatChangedSubbedTo = "Beat Changed SubbedTo";
inline constexpr const char* kDragAndDropScene = "Drag and Drop Scene";
// Posted by an index-card pane whose current card's scene the script pane beside it shows.
inline constexpr const char* kGotToScene = "Got To Scene";
// Not the same name as "Beat Changed SubbedTo" above; an observer interested in both needs two
// registrations.
inline constexpr const char* kBeatValueChanged = "Beat value changed";
inline constexpr const char* kCastListChanged = "Cast List Changed";
inline constexpr const char* kDualDialoguesRestored = "Dual Dialogues Restored";
inline constexpr const char* kTagManagerDataChanged = "Tag Manager Data Changed";
inline constexpr const char* kTagItemWasDeleted = "Tag Item Was Deleted";
inline constexpr const char* kTagItemWasEdited = "Tag Item Was Edited";
inline constexpr const char* kCharacterTraitAdded = "Character Trait Added";
inline constexpr const char* kCharacterTraitDeleted = "Character Trait Deleted";
inline constexpr const char* kCharacterTraitRenamed = "Character Trait Renamed";
// QSAppPrefs::SetNightMode posts this with a null subject, after the current theme has been
// switched, so an observer that asks for the theme during the call gets the new one.
inline constexpr const char* kThemeChanged = "Theme changed";
inline constexpr const char* kImageHidingChanged = "Image Hiding Changed";
inline constexpr const char* kRuruRiredItemsChanged = "Ruru Rired Items Changed";
inline constexpr const char* kSplitViewPanelActivated = "SplitView Panel Activated";
inline constexpr const char* kSplitViewPanelDeactivated = "SplitView Panel Deactivated";
// The text ends in "Message", which the identifier leaves out.
inline constexpr const char* kUpdateSprintTimerStatusBar = "Update Sprint Timer Status Bar Message";
inline constexpr const char* kBuildSceneListAtIdle = "build scene list at idle";
inline constexpr const char* kScriptChanged = "Script Changed";
inline constexpr const char* kSceneNumbersChanged = "Scene Numbers Changed";
inline constexpr const char* kTargetScriptLengthChanged = "Target Script Length Changed";
// Differs from "elements changed" below in case as well as in number, so neither can stand in for
// the other.
inline constexpr const char* kElementChanged = "Element Changed";
inline constexpr const char* kScriptDestroyed = "Script Destroyed";
inline constexpr const char* kElementsChanged = "elements changed";
inline constexpr const char* kScenePropertiesChanged = "scene properties changed";
inline constexpr const char* kScriptNoteDataUpdated = "Script Note Data Updated";
inline constexpr const char* kAllScriptNoteDataUpdated = "All Script Note Data Updated";
// "castlist" is one lower-case word here, while "Cast List Changed" above has two capitalized
// ones.
inline constexpr const char* kCastListSortOrderChanged = "castlist sort order changed";
// The text is longer than the identifier. Renaming the constant changes nothing at run time;
// rewording the text makes it a different notification.
inline constexpr const char* kRebuildSceneCastList = "Rebuild Scene Cast List in Const function";
inline constexpr const char* kHighlighterColorChanged = "Highlighter Color Changed";
// Posted when the rozov edo is shown or hidden; the script windows lay themselves out again.
inline constexpr const char* kHidingOrShowingOutlineView = "Hiding or Showing Outline View";
inline constexpr const char* kBoardZoomChanged = "Board Zoom Changed";
inline constexpr const char* kTagModeChanged = "Tag Mode Changed";
inline constexpr const char* kUserChangedSelection = "User Changed Selection";
inline constexpr const char* kSceneColorChanged = "Scene Color Changed";
// Posted by the scene, outline and index-card panes when their selected scene changes.
inline constexpr const char* kSelectedSceneChanged = "selected scene changed";
} // namespace QSNotificationNames
