// The names of the notifications the core posts and observes. Names compare exactly.
#pragma once

namespace QSNotificationNames {
inline constexpr const char* kTextChanged = "Text Changed";
inline constexpr const char* kSelectionChanged = "Selection Changed";
inline constexpr const char* kUpdateVisibleRect = "Update Visible Rect";
inline constexpr const char* kScrollPositionChanged = "Scroll Position Changed";
inline constexpr const char* kAppearanceChanged = "Appearance Changed";
inline constexpr const char* kParagraphStyleChanged = "Paragraph Style Changed";
inline constexpr const char* kParagraphStyleIdChanged = "Paragraph StyleId Changed";
inline constexpr const char* kParagraphRunsChanged = "Paragraph Runs Changed";
inline constexpr const char* kUndoOccurred = "Undo Occurred";
inline constexpr const char* kCheckMaxScrollChanged = "Check to see if max scroll changed";
inline constexpr const char* kActiveDocumentMarkedDirty = "Active Document Was Marked Dirty";
inline constexpr const char* kActiveDocumentChanged = "Active Document Changed";
inline constexpr const char* kDocumentWindowActivated = "document window activated";
inline constexpr const char* kDocumentWindowDeactivated = "document window deactivated";
inline constexpr const char* kDocumentOpened = "document opened";
inline constexpr const char* kDocumentClosed = "document closed";
inline constexpr const char* kDocumentRefreshed = "document refreshed";
inline constexpr const char* kDocumentWillSave = "document will save";
inline constexpr const char* kAdditionToUserDictionary = "Addition to User Dictionary";
inline constexpr const char* kDocumentPaginated = "Document was Paginated";
inline constexpr const char* kClearAllNotifications = "Clear All Notifications";
inline constexpr const char* kRulerToggled = "Ruler toggeled";
inline constexpr const char* kInvalidateDisplay = "Invalidate Display";
inline constexpr const char* kActivePanelChanged = "Active Panel Changed";
inline constexpr const char* kPaneDeactivated = "Pane Deactivated";
inline constexpr const char* kPaneActivated = "Pane Activated";
inline constexpr const char* kChangeDisplayMode = "change display mode";
inline constexpr const char* kSwitchPanelType = "switch panel type";
// Posted by an undo manager when a recording became a new undo step.
inline constexpr const char* kUndoRedoChanged = "Undo Redo Changed";
} // namespace QSNotificationNames
