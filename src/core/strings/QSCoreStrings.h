// The identifiers of the string table "Core", the texts of the core: style names, undo and
// redo titles, progress captions and the auto-save status.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSCoreStrings {
// The style names, in the order of their style bits.
extern const QSStringResourceID kPlain;
extern const QSStringResourceID kBold;
extern const QSStringResourceID kItalic;
extern const QSStringResourceID kUnderline;
extern const QSStringResourceID kDoubleUnderline;
extern const QSStringResourceID kWordUnderline;
extern const QSStringResourceID kDottedUnderline;
extern const QSStringResourceID kStrikethrough;
extern const QSStringResourceID kAllCaps;
extern const QSStringResourceID kAllLowerCase;
extern const QSStringResourceID kSmallCaps;
extern const QSStringResourceID kSuperscript;
extern const QSStringResourceID kSubscript;
// The titles of Undo and Redo, and the names of the undo steps of texts.
extern const QSStringResourceID kCantUndo;
extern const QSStringResourceID kCantRedo;
extern const QSStringResourceID kUndo;
extern const QSStringResourceID kRedo;
extern const QSStringResourceID kTyping;
extern const QSStringResourceID kStyleChange;
extern const QSStringResourceID kDeleteWord;
extern const QSStringResourceID kDelete;
extern const QSStringResourceID kPaste;
extern const QSStringResourceID kFormat;
extern const QSStringResourceID kInsert;
extern const QSStringResourceID kDrag;
extern const QSStringResourceID kCut;
extern const QSStringResourceID kCopy;
extern const QSStringResourceID kClear;
extern const QSStringResourceID kReplace;
extern const QSStringResourceID kParagraphFormat;
extern const QSStringResourceID kTabStops;
extern const QSStringResourceID kInsertPicture;
extern const QSStringResourceID kDeletePicture;
extern const QSStringResourceID kMove;
extern const QSStringResourceID kResize;
extern const QSStringResourceID kAcceptChange;
extern const QSStringResourceID kRejectChange;
extern const QSStringResourceID kChangeRevision;
// The captions of the progress of reading and writing a stream.
extern const QSStringResourceID kReading;
extern const QSStringResourceID kWriting;
// The names of the undo steps of tracked changes and revisions.
extern const QSStringResourceID kTrackedDeletion;
extern const QSStringResourceID kActiveRevision;
// The status text while a document is saved automatically; "%s" stands for its name.
extern const QSStringResourceID kSavingAutomatically;
} // namespace QSCoreStrings
