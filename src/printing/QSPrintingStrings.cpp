#include "printing/QSPrintingStrings.h"

namespace {
constexpr const char* kTable = "Printing";
} // namespace

// Each identifier takes the next index of the table, so they stand here in the order of the
// table file's entries, and all in this one unit, so that no order of initialisation between
// units can change their numbers.
namespace QSPrintingStrings {
// 0
const QSStringResourceID kInvalidPageRangeCharacter(kTable);
const QSStringResourceID kPageNotFoundStart(kTable);
const QSStringResourceID kPageNotFoundEnd(kTable);
const QSStringResourceID kTextPrintName(kTable);
const QSStringResourceID kScriptPrintName(kTable);
// 5
const QSStringResourceID kTallDualDialogue(kTable);
const QSStringResourceID kTallDualDialogueExplanation(kTable);
const QSStringResourceID kScenePageLabel(kTable);
const QSStringResourceID kCardsPrintName(kTable);
const QSStringResourceID kOutlinePrintName(kTable);
} // namespace QSPrintingStrings
