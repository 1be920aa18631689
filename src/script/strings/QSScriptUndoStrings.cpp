#include "script/strings/QSScriptUndoStrings.h"

namespace {
constexpr const char* kTable = "Script Undo";
} // namespace

// Each identifier takes the next index of the table, so they stand here in the order of the
// table file's entries, and all in this one unit, so that no order of initialisation between
// units can change their numbers.
namespace QSScriptUndoStrings {
// 0
const QSStringResourceID kClear(kTable);
const QSStringResourceID kCut(kTable);
const QSStringResourceID kDrop(kTable);
const QSStringResourceID kMarginChange(kTable);
const QSStringResourceID kCapitalization(kTable);
const QSStringResourceID kPageBreak(kTable);
const QSStringResourceID kEdit(kTable);
const QSStringResourceID kScriptChange(kTable);
const QSStringResourceID kPaste(kTable);
const QSStringResourceID kDualDialogue(kTable);
// 10
const QSStringResourceID kElementChange(kTable);
const QSStringResourceID kRevertParagraph(kTable);
const QSStringResourceID kAcceptChange(kTable);
const QSStringResourceID kRejectChange(kTable);
const QSStringResourceID kAcceptAllChanges(kTable);
const QSStringResourceID kRejectAllChanges(kTable);
const QSStringResourceID kOmitScene(kTable);
const QSStringResourceID kTrackingOn(kTable);
const QSStringResourceID kTrackingOff(kTable);
const QSStringResourceID kNewBeat(kTable);
// 20
const QSStringResourceID kDeleteBeat(kTable);
const QSStringResourceID kCutBeat(kTable);
const QSStringResourceID kConnect(kTable);
const QSStringResourceID kDisconnect(kTable);
const QSStringResourceID kConnectionColor(kTable);
const QSStringResourceID kSet(kTable);
const QSStringResourceID kOutlineGoal(kTable);
const QSStringResourceID kMove(kTable);
const QSStringResourceID kTyping(kTable);
const QSStringResourceID kColorChange(kTable);
// 30
const QSStringResourceID kArrange(kTable);
const QSStringResourceID kMakeColumn(kTable);
const QSStringResourceID kMakeRow(kTable);
const QSStringResourceID kSize(kTable);
const QSStringResourceID kDropImage(kTable);
const QSStringResourceID kUnhandled(kTable);
// 36: the tags' steps
const QSStringResourceID kAddTagCategory(kTable);
const QSStringResourceID kEditTagCategory(kTable);
const QSStringResourceID kReorderTagCategory(kTable);
const QSStringResourceID kDeleteTagCategory(kTable);
const QSStringResourceID kImportTagCategories(kTable);
const QSStringResourceID kEditTag(kTable);
const QSStringResourceID kDeleteTag(kTable);
const QSStringResourceID kMergeTags(kTable);
const QSStringResourceID kAddTag(kTable);
const QSStringResourceID kTagAll(kTable);
const QSStringResourceID kTagCharacters(kTable);
} // namespace QSScriptUndoStrings
