/*
 * Draws a writer's caret as a filled bar on the engine's drawing device. A session ID is resolved
 * to a colour and a selection end through the installed controller, and the resulting point goes
 * to the same bar routine that serves the local caret. That routine takes height and position from
 * the engine's caret geometry and keeps the bar's left edge within the page.
 */
#include "collabedit/carets/QSCollabCarets.h"

#include "core/collab/QSCollabController.h"
#include "core/collab/QSCollabFactory.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/layout/PgEngineLocate.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"

namespace {

constexpr double kCaretWidth = 2;

bool CanDrawOn(const rozav_rec* rec) {
    if (rec == nullptr || PgEngineDrawingDevice(rec) == nullptr)
        return false;
    QSRozavText* text = QSRozavText::OwnerOf(rec);
    return text == nullptr || !text->Drawing().IsPrinting();
}

} // namespace

void DrawCaretBar(rozav_rec* rec, t_select* point, int, const color_value& color) {
    if (!CanDrawOn(rec) || point == nullptr)
        return;
    const pg_device_rect caret = PgEngineCaretGeometry(rec, point);
    const pg_run_place place = PgEngineRunOf(rec, point);
    rectangle page;
    PgEngineGetPageRect(rec, rec->page_area, place.run.page_rect_index, &page);
    const pg_device_rect bounds = PgEngineDeviceRect(PgEngineDocumentToPort(rec, page));
    // The left edge is held between the page's sides. For a page from 100 to 500, a caret at 90
    // moves to 100, and one at 500 or beyond moves to 499.
    double x = caret.left;
    if (x >= bounds.right)
        x = bounds.right - 1;
    else if (x < bounds.left)
        x = bounds.left;
    PgEngineDrawingDevice(rec)->FillRect({x, caret.top, x + kCaretWidth, caret.bottom}, color);
}

void DrawWriterCaret(rozav_rec* rec, std::uint64_t sessionID) {
    if (!CanDrawOn(rec))
        return;
    const std::shared_ptr<QSCollabController> controller =
        QSCollabFactory::GetInstalledController();
    if (!controller)
        return;
    // This is a local copy of the table, so the iterators below stay valid for the whole function.
    const auto users = controller->GetUsersBySessionID();
    const auto user = users.find(sessionID);
    if (user == users.end() || !user->second.color)
        return;
    // Key 0 is the main script, the same key QSCollabCaretHooks.cpp looks up.
    const auto selection = user->second.selections.find(0);
    if (selection == user->second.selections.end() || !selection->second.set)
        return;
    // Only the offset is known here. The other fields stay zero, and the point is passed on with
    // kPgSelectRecompute set.
    t_select point{};
    point.offset = selection->second.end;
    point.flags = kPgSelectRecompute;
    DrawCaretBar(rec, &point, 0, ToRozavColor(*user->second.color));
}
