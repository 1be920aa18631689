// One table of the navigator's upper half ("Sc", "SN", "Char" or "Tags"): its rows of cells, its
// filter text, and the export of its rows. The table delegates that fill the rows and the
// platform table that shows them derive from it; the base holds no rows of its own making.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/notify/QSSubject.h"
#include "text/tables/QSDynamicTableCell.h"

#include <memory>
#include <string>
#include <vector>

class QSDynamicTableExporter;
class QSNotification;
class QSScript;
class QSScriptPaneInterface;

using QSDynamicTableRows = std::vector<QSDynamicTableRow>;

struct QSExportResult {
    // False when the caller must report the message as an error; a cancelled export succeeds.
    bool mSuccess = false;
    std::string mMessage;
    bool operator==(const QSExportResult&) const = default;
};

class QSDynamicTable : public QSSubject {
public:
    static constexpr const char* kScenes = "Sc";
    static constexpr const char* kScriptNotes = "SN";
    static constexpr const char* kCharacters = "Char";
    static constexpr const char* kTags = "Tags";
    // The column of a context menu shown for no column.
    static constexpr int kNoColumn = -1;
    // The selected row when none is.
    static constexpr int kNoRow = -1;

    QSDynamicTable(std::string name, std::shared_ptr<QSDynamicTableExporter> exporter);
    ~QSDynamicTable() override;

    const std::string& GetName() const { return mName; }

    // Rebuilds every row.
    virtual void RebuildRows() {}
    // Updates the rows the notification's name and parameter touch.
    virtual void UpdateForNotification(const std::string& /*name*/, const std::string& /*param*/) {}
    // Selects and shows the row that fits the notification and pane, clears the selection, or
    // leaves it, as the table's delegate decides. The notification and pane may be null.
    virtual void SelectRowForNotification(const QSNotification* /*notification*/,
                                          QSScriptPaneInterface* /*pane*/) {}
    virtual bool IsForScript(const QSScript* /*script*/) const { return false; }
    // Whether the window that shows the table is visible.
    virtual bool IsVisible() const { return false; }
    virtual void ShowContextMenu(int /*column*/, const QSGenericPoint<int>& /*where*/) {}
    virtual void ApplySavedSortAndLoad() { RebuildRows(); }
    virtual int GetSelectedRow() const { return kNoRow; }

    // The rows as shown, in the table's sort order.
    virtual QSDynamicTableRows GetRows() const { return {}; }
    // The rows of every scene, whatever the filter; the scenes table exports these.
    virtual QSDynamicTableRows GetAllSceneRows() { return GetRows(); }

    // Stored lower-cased.
    void SetFilterText(const std::string& text);
    const std::string& GetFilterText() const { return mFilterText; }

    // Hands the rows to the exporter: {false, "No export handler."} without one.
    QSExportResult Export();

private:
    std::string mName;
    std::shared_ptr<QSDynamicTableExporter> mExporter;
    std::string mFilterText;
};
