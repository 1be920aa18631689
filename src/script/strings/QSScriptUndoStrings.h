// The identifiers of the string table "Script Undo", the names of the script text's undo steps.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSScriptUndoStrings {
extern const QSStringResourceID kClear;
extern const QSStringResourceID kCut;
extern const QSStringResourceID kDrop;
extern const QSStringResourceID kMarginChange;
extern const QSStringResourceID kCapitalization;
extern const QSStringResourceID kPageBreak;
extern const QSStringResourceID kEdit;
extern const QSStringResourceID kScriptChange;
extern const QSStringResourceID kPaste;
extern const QSStringResourceID kDualDialogue;
extern const QSStringResourceID kElementChange;
extern const QSStringResourceID kRevertParagraph;
extern const QSStringResourceID kAcceptChange;
extern const QSStringResourceID kRejectChange;
extern const QSStringResourceID kAcceptAllChanges;
extern const QSStringResourceID kRejectAllChanges;
extern const QSStringResourceID kOmitScene;
extern const QSStringResourceID kTrackingOn;
extern const QSStringResourceID kTrackingOff;
// The boards' steps.
extern const QSStringResourceID kNewBeat;
extern const QSStringResourceID kDeleteBeat;
extern const QSStringResourceID kCutBeat;
extern const QSStringResourceID kConnect;
extern const QSStringResourceID kDisconnect;
extern const QSStringResourceID kConnectionColor;
// "Set" and "Outline Goal" name the goal steps together: "Set Outline Goal".
extern const QSStringResourceID kSet;
extern const QSStringResourceID kOutlineGoal;
extern const QSStringResourceID kMove;
extern const QSStringResourceID kTyping;
extern const QSStringResourceID kColorChange;
extern const QSStringResourceID kArrange;
extern const QSStringResourceID kMakeColumn;
extern const QSStringResourceID kMakeRow;
extern const QSStringResourceID kSize;
extern const QSStringResourceID kDropImage;
extern const QSStringResourceID kUnhandled;
// The tags' steps.
extern const QSStringResourceID kAddTagCategory;
extern const QSStringResourceID kEditTagCategory;
extern const QSStringResourceID kReorderTagCategory;
extern const QSStringResourceID kDeleteTagCategory;
extern const QSStringResourceID kImportTagCategories;
extern const QSStringResourceID kEditTag;
extern const QSStringResourceID kDeleteTag;
extern const QSStringResourceID kMergeTags;
extern const QSStringResourceID kAddTag;
extern const QSStringResourceID kTagAll;
extern const QSStringResourceID kTagCharacters;
} // namespace QSScriptUndoStrings
