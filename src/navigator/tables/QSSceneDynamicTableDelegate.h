// The delegate of the navigator's Scenes table: its nine built-in columns and the character and
// character-arc columns the writer adds, kept in the script under "NavDynScenes" with the sort;
// its rows, one per scene, outline heading and act marker in document order, filtered by the
// table's search text; their order, and what selecting or double-clicking one announces.
#pragma once

#include "core/notify/QSSceneTableRow.h"
#include "navigator/tables/QSDynamicTableDelegate.h"
#include "navigator/tables/QSDynamicTableDelegatePrefs.h"
#include "navigator/tables/QSDynamicTableExporter.h"
#include "navigator/tables/QSRangeFilter.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QSListItem;
class QSScene;
class QSSPText;

namespace QSNavDynamicTableDelegateData {
using Data = QSSceneTableRow;
} // namespace QSNavDynamicTableDelegateData

class QSSceneDynamicTableDelegate : public QSDynamicTableDelegate {
public:
    static constexpr const char* kTableKey = "NavDynScenes";
    static constexpr const char* kCharacterType = "CharacterColumnType";
    static constexpr const char* kCharacterArcType = "CharacterArcColumnType";
    static constexpr const char* kShowCharacter = "Show Character...";
    static constexpr const char* kShowCharacterArc = "Show Character Arc...";
    static constexpr const char* kArcSuffix = "'S ARC";
    // Ends each part of a scene's search text, so that no filter text matches across two.
    static constexpr char kFilterSeparator = '\xC8';

    QSSceneDynamicTableDelegate();

    int GetColumnAlignment(const std::string& column) const override;
    int GetColumnValueKind(const std::string& column) const override;
    int GetColumnKind(const std::string& column) const override;
    // The two picker titles ask the writer for a character: a cancelled pick or one already
    // shown adds nothing.
    QSTableTypes::ColumnDesc MakeColumn(const std::string& column, bool& startEditing) override;
    void ColumnRemoved(const std::string& column) override;
    QSTableTypes::Columns LoadColumns(QSScript* script) override;
    void SaveColumns(QSScript* script, const QSTableTypes::Columns& shown) override;
    void RefreshData(QSScript* script) override;
    QSTableTypes::Columns GetAllColumns() override;
    QSTableTypes::Columns GetMenuColumns() override;
    QSTableTypes::Columns GetDefaultColumns(QSScript* script) override;
    bool IsAfter(const QSTableTypes::Row& a, const QSTableTypes::Row& b,
                 const std::string& column) const override;
    int GetRowCount(QSScript* script) const override;
    QSTableTypes::Row GetRowAt(int index, QSScript* script, QSDynamicTable* table,
                               bool forExport) override;
    // While the rows are built, every line of the text is measured once for all the lengths.
    void BeginBuildingRows() override;
    void EndBuildingRows() override;
    void DoubleClicked(const QSTableTypes::Row& row,
                       const QSTableTypes::ColumnDesc& column) override;
    void Selected(const QSTableTypes::Row& row, const QSTableTypes::ColumnDesc& column) override;
    int FindRowForNotification(const QSSortedRows& rows, const QSNotification* notification,
                               QSScriptPaneInterface* pane, QSDynamicTable& table) override;
    int GetItemKind(int item) const override;
    int FindRowForParagraph(QSDynamicTable& table, const QSSortedRows& rows,
                            int position) override;
    int GetItemIndex(int item) const override;

    // The cells of one item; empty when the item does not pass the filter.
    virtual QSTableTypes::Row GetRow(const QSNavDynamicTableDelegateData::Data& item,
                                     QSScript* script, QSDynamicTable* table, bool forExport);
    virtual bool PassesSceneFilter(const std::string& filter, QSScript* script,
                                   const QSScene& scene, QSDynamicTable* table);
    virtual bool PassesItemFilter(const std::string& filter, QSScript* script,
                                  const QSListItem& item, QSDynamicTable* table);
    virtual bool PassesRangeFilter(const std::string& filter, QSScript* script,
                                   const QSGenericRange<int>& range, QSDynamicTable* table);

    // The script's character renamed: its shown columns follow in their places, and its saved
    // records.
    void RenameCharacterColumn(const std::string& from, const std::string& to, QSScript* script,
                               QSDynamicTable& table);

    // The text a scene row is filtered on, lower-cased.
    static std::string GetSceneSearchText(QSScript& script, const QSScene& scene);
    // The export form of a length: rounded up to the next eighth, with three decimals.
    static std::string FormatExportLength(float pages);
    // "1 3/8" and the like in eighths of a page; 0 for what does not read.
    static int ParseLengthInEighths(const std::string& text);

    const std::vector<std::string>& GetCharacterColumns() const { return mCharacterColumns; }
    const std::vector<std::string>& GetCharacterArcColumns() const { return mArcColumns; }
    const std::vector<QSNavDynamicTableDelegateData::Data>& GetItems() const;

protected:
    // One shown column of a character, or of its arc, under the new title, which joins the
    // titles of its kind.
    void RenameShownColumn(const std::string& from, const std::string& to,
                           std::vector<std::string>& titles, QSDynamicTable& table);
    // The items of one forward walk over the script's paragraphs, or its scene headings only.
    void GatherItems(QSScript* script, bool scenesOnly);
    // The filter text the rows are built with: the table's.
    static std::string FilterOf(const QSDynamicTable* table);
    // The "Title" cell: indented by outline level, then the title or the paragraph's text.
    QSTableTypes::Cell BuildTitle(QSScript& script, const QSNavDynamicTableDelegateData::Data& item,
                                  const std::string& title) const;
    // The item whose row it is, or null.
    const QSNavDynamicTableDelegateData::Data* FindItem(const QSTableTypes::Row& row) const;
    // The length in pages and eighths of a range that starts a line, as the script measures it.
    std::string GetRangeLengthText(QSSPText& text, const QSGenericRange<int>& range);
    // The scene's length as the scene gives it, through the same measurements.
    std::string GetSceneLengthText(QSSPText& text, const QSScene& scene);

private:
    class DynamicTablePrefs : public QSDynamicTableDelegateXMLPrefs {
    public:
        DynamicTablePrefs() : QSDynamicTableDelegateXMLPrefs(kTableKey) {}
    };

    QSTableTypes::Row GetSceneRow(const QSNavDynamicTableDelegateData::Data& item,
                                  QSScript& script, QSDynamicTable* table, bool forExport);
    QSTableTypes::Row GetParagraphRow(const QSNavDynamicTableDelegateData::Data& item,
                                      QSScript& script, QSDynamicTable* table);
    QSTableTypes::Row GetActRow(const QSNavDynamicTableDelegateData::Data& item, QSScript& script,
                                QSDynamicTable* table);
    // The display row of the item at that index, -1 when it is filtered or gone.
    int FindDisplayRowOfItem(QSDynamicTable& table, const QSSortedRows& rows, int item);

    std::shared_ptr<QSSceneDynamicExporter> mExporter;
    std::vector<std::string> mCharacterColumns;
    std::vector<std::string> mArcColumns;
    std::shared_ptr<std::vector<QSNavDynamicTableDelegateData::Data>> mRows;
    QSRangeFilter mRangeFilter;
    // While rows are built: each measured line's end and height by its start.
    struct LineMeasure {
        int mEnd = 0;
        int mHeight = 0;
    };
    bool mMeasuring = false;
    std::unordered_map<int, LineMeasure> mLines;
    // Whether the text holds an omitted scene at all, once asked.
    std::optional<bool> mAnyOmitted;
};
