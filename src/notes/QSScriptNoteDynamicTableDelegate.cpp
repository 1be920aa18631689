/*
 * Turns a script's notes into table rows, filters and orders them, and ties the table's selection
 * to the rest of the program through messages. GetRowCount and GetRowAt read the note manager by
 * position, MakeRow builds the cells, and IsAfter and the notification methods read them back by
 * column name. Besides the columns a user can show, a row carries "UniqueId", "Date Data" and
 * "Modified Date Data", which identify the note and hold its times in a form that can be parsed.
 * No notes are kept here: the manager is looked up from the script whenever it is needed.
 */
#include "notes/QSScriptNoteDynamicTableDelegate.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/text/QSRozavText.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/tables/QSDynamicTableDelegatePrefs.h"
#include "notes/QSNotesLookups.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <boost/date_time/posix_time/posix_time.hpp>

namespace {

using QSTableLookups::GetCellText;

// These are also the cell names MakeRow writes and IsAfter tests, so renaming a column means
// changing all three. The helper cells are left out and so are not offered to the user.
const std::vector<std::string>& OfferedColumns() {
    static const std::vector<std::string> columns = {
        "Order", "Color", "Date Created", "Date Modified", "Title",
        "Page",  "Scene #", "Type",      "Writer"};
    return columns;
}

// A name added here belongs in OfferedColumns too, or a default column would be missing from the
// menu. "Date Modified" and "Scene #" are offered but not shown by default.
const std::vector<std::string>& DefaultColumns() {
    static const std::vector<std::string> columns = {"Order",        "Title", "Type",  "Color",
                                                     "Date Created", "Page",  "Writer"};
    return columns;
}

// A missing or unreadable time counts as now, so that such notes sort with the newest.
boost::posix_time::ptime ReadTime(const std::string& text) {
    const boost::posix_time::ptime time = QSStringUtils::ParseTime(text);
    return time.is_special() ? boost::posix_time::second_clock::universal_time() : time;
}

std::string BodyText(const QSScriptNote& note) {
    QSRozavText* body = note.GetBody();
    return body != nullptr ? body->GetText(QSDocumentRangeSpec(), 0) : std::string();
}

void Dispatch(const QSMessage& message) {
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
}

} // namespace

QSScriptNoteDynamicTableDelegate::QSScriptNoteDynamicTableDelegate() {
    SetPrefs(std::make_unique<QSDynamicTableDelegatePrefsScriptNotes>());
}

QSTableTypes::Columns QSScriptNoteDynamicTableDelegate::LoadColumns(QSScript*) {
    return LoadUserColumns();
}

void QSScriptNoteDynamicTableDelegate::SaveColumns(QSScript*, const QSTableTypes::Columns& shown) {
    SaveUserColumns(shown);
}

QSTableTypes::Columns QSScriptNoteDynamicTableDelegate::GetAllColumns() {
    QSTableTypes::Columns columns;
    // MakeColumn requires this output flag; its value plays no part in the list.
    bool unused = false;
    for (const std::string& name : OfferedColumns())
        columns.push_back(MakeColumn(name, unused));
    return columns;
}

QSTableTypes::Columns QSScriptNoteDynamicTableDelegate::GetDefaultColumns(QSScript*) {
    QSTableTypes::Columns columns;
    bool unused = false;
    for (const std::string& name : DefaultColumns())
        columns.push_back(MakeColumn(name, unused));
    return columns;
}

QSTableTypes::Row QSScriptNoteDynamicTableDelegate::MakeRow(const QSScriptNote& note) {
    const auto cell = [](const char* column, std::string text) {
        return QSTableTypes::Cell(column, std::move(text), QSTableTypes::Cell::kNoSortValue);
    };
    // "UniqueId" leads from a row back to its note in the update, click and lookup methods. The
    // two date columns hold text for display, while the two "Data" cells hold the ISO text that
    // IsAfter parses. "Order" is empty for a note without a number.
    return {cell("UniqueId", std::to_string(note.GetId())),
            cell("Order", note.HasNumber() ? std::to_string(note.GetNumber()) : std::string()),
            cell("Title", note.GetName()),
            cell("Type", note.GetType()),
            cell("Date Created", note.GetCreatedText()),
            cell("Date Modified", note.GetModifiedText()),
            cell("Date Data", QSStringUtils::ToIsoString(note.GetCreated())),
            cell("Modified Date Data", QSStringUtils::ToIsoString(note.GetModified())),
            cell("Page", note.GetPageText()),
            cell("Scene #", note.GetSceneText()),
            cell("Color", note.GetColor().ToHexString()),
            cell("Writer", note.GetWriter().GetName())};
}

bool QSScriptNoteDynamicTableDelegate::Matches(const std::string& search, int index,
                                               const QSScriptNote& note) {
    if (search.empty())
        return true;
    // The separator keeps a match inside one field: with the body "fix" and the title "act two",
    // the search "fix act" finds nothing, because this byte stands between them.
    const char separator = kSearchSeparator;
    // This is the note's position in the manager, counted from 0, and not the number shown under
    // "Order".
    std::string text = std::to_string(index);
    for (const std::string& field :
         {BodyText(note), note.GetName(), note.GetType(), note.GetCreatedText(),
          note.GetModifiedText(), note.GetPageText()}) {
        text += separator;
        text += field;
    }
    text += separator;
    text += note.GetSceneText() + note.GetWriter().GetName();
    text += separator;
    // Only the assembled text is lowered here; a search passed in as "Act" would find nothing.
    QSStringUtils::ToLower(text);
    return text.find(search) != std::string::npos;
}

// Counts the notes before filtering. A note that the search excludes keeps its position, and
// GetRowAt answers it with an empty row.
int QSScriptNoteDynamicTableDelegate::GetRowCount(QSScript* script) const {
    const std::shared_ptr<QSScriptNoteMgr> notes = QSNotesLookups::NoteMgrOf(script);
    return notes ? notes->GetNoteCount() : 0;
}

QSTableTypes::Row QSScriptNoteDynamicTableDelegate::GetRowAt(int index, QSScript* script,
                                                             QSDynamicTable* table, bool) {
    const std::shared_ptr<QSScriptNoteMgr> notes = QSNotesLookups::NoteMgrOf(script);
    const std::shared_ptr<QSScriptNote> note = notes ? notes->GetNoteAt(index) : nullptr;
    if (!note)
        return {};
    // Without a table there is no filter text, and the empty search lets the note through.
    const std::string search = table != nullptr ? table->GetFilterText() : std::string();
    return Matches(search, index, *note) ? MakeRow(*note) : QSTableTypes::Row();
}

// The chosen column decides first, then "Order", then "UniqueId". Sorting by "Type" with both rows
// "General" and orders 4 and 7, the text comparison gives 0, 4 > 7 is false, and the note with
// order 4 stays in front.
bool QSScriptNoteDynamicTableDelegate::IsAfter(const QSTableTypes::Row& a,
                                               const QSTableTypes::Row& b,
                                               const std::string& sortColumn) const {
    const std::string column = sortColumn.empty() ? "Order" : sortColumn;
    if (column == "Date Created" || column == "Date Modified") {
        // The helper cell replaces the visible date, whose display text need not sort by time.
        const char* data = column == "Date Created" ? "Date Data" : "Modified Date Data";
        const boost::posix_time::ptime first = ReadTime(GetCellText(a, data));
        const boost::posix_time::ptime second = ReadTime(GetCellText(b, data));
        if (first != second)
            return first > second;
    } else if (column == "Scene #") {
        // Compared as numbers, scene 9 precedes scene 10; as text, "10" would come first.
        const int first = QSStringUtils::ToInt(GetCellText(a, column));
        const int second = QSStringUtils::ToInt(GetCellText(b, column));
        if (first != second)
            return first > second;
    } else if (column != "Order" && column != "Page") {
        // "Order" and "Page" skip this text comparison and go straight to the one below, so for
        // "Page" the note's number stands in for the page.
        const int order =
            QSStringUtils::CompareNoCase(GetCellText(a, column), GetCellText(b, column));
        if (order != 0)
            return order > 0;
    }
    const int first = QSStringUtils::ToInt(GetCellText(a, "Order"));
    const int second = QSStringUtils::ToInt(GetCellText(b, "Order"));
    if (first != second)
        return first > second;
    return QSStringUtils::ToInt(GetCellText(a, "UniqueId")) >
           QSStringUtils::ToInt(GetCellText(b, "UniqueId"));
}

int QSScriptNoteDynamicTableDelegate::UpdateRowForNotification(const std::string& name,
                                                               QSSortedRows& rows,
                                                               const std::string& param,
                                                               QSScript* script,
                                                               QSDynamicTable&) {
    if (name != QSScriptNote::kDataUpdatedNotification)
        return kNothingToDo;
    // The parameter is the note's id in decimal, as the undo steps post it.
    const int id = QSStringUtils::ToInt(param);
    const std::shared_ptr<QSScriptNoteMgr> notes = QSNotesLookups::NoteMgrOf(script);
    const std::shared_ptr<QSScriptNote> note = notes ? notes->GetNote(id) : nullptr;
    // The row is searched by id and not by its sorted place, because the changed value may be the
    // one the rows are sorted by.
    for (int at = 0; at < rows.Count(); ++at) {
        if (QSStringUtils::ToInt(GetCellText(rows.At(at), "UniqueId")) != id)
            continue;
        // The stale row goes first, or the note would be listed twice. The new row may land
        // elsewhere, so Find supplies the position to report. Returning straight after the change
        // also keeps the loop from running on over shifted rows.
        rows.EraseAt(at);
        if (!note)
            return kRebuildAll;
        // The search text is not consulted again: a listed note keeps its row even if the edit
        // means it no longer matches.
        QSTableTypes::Row row = MakeRow(*note);
        rows.Insert(row);
        return rows.Find(row);
    }
    return kNothingToDo;
}

void QSScriptNoteDynamicTableDelegate::DoubleClicked(const QSTableTypes::Row& row,
                                                     const QSTableTypes::ColumnDesc&) {
    Dispatch(QSNavigateScriptNoteMessage(QSStringUtils::ToInt(GetCellText(row, "UniqueId"))));
}

void QSScriptNoteDynamicTableDelegate::Selected(const QSTableTypes::Row& row,
                                                const QSTableTypes::ColumnDesc&) {
    Dispatch(QSSelectScriptNoteMessage(QSStringUtils::ToInt(GetCellText(row, "UniqueId"))));
}

int QSScriptNoteDynamicTableDelegate::FindRowForNotification(const QSSortedRows& rows,
                                                             const QSNotification* notification,
                                                             QSScriptPaneInterface*,
                                                             QSDynamicTable& table) {
    QSScript* script = table.GetScript();
    if (script == nullptr || rows.IsEmpty())
        return kNothingToDo;
    int id = -1;
    // The cast gives null for a null message or one of another kind, so other notifications go on
    // to the dialog and the notes pane.
    const auto* select = notification != nullptr
                             ? dynamic_cast<const QSSelectScriptNoteMessage*>(
                                   notification->GetMessage())
                             : nullptr;
    if (select != nullptr) {
        // The message's id is final. For -1, which an undone insertion sends, the result is
        // kNothingToDo, without asking the dialog or the notes pane.
        id = select->GetNote();
    } else {
        id = QSNotesLookups::ShownNoteId(script);
        if (id == -1)
            id = QSNotesLookups::NotesPaneNoteId();
    }
    const int row = id >= 0 ? table.FindRowByUniqueId(id) : -1;
    return row >= 0 ? row : kNothingToDo;
}
