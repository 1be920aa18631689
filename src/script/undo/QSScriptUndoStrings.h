// The identifiers of the string table "Script Undo", the names of the script text's undo steps.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSScriptUndoStrings {
// Each name is only declared here, with external linkage, so every file that includes it shares
// one object. The initialiser of another static object must not rely on it, as the order between
// source files is not fixed.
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
// QSTrackChangesUndoObject::GetName answers this for the start action and kTrackingOff for the
// stop action.
extern const QSStringResourceID kTrackingOn;
extern const QSStringResourceID kTrackingOff;
} // namespace QSScriptUndoStrings
