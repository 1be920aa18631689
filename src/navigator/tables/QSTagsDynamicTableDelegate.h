// The delegate of the navigator's Tags table: one row per scene with the tags used in it and
// their categories, and the tag columns (how often one tag occurs in the scene) and category
// columns (which tags of one category it holds) the writer adds. A tag column's title ends in
// one space, a category column's in two, which keeps them apart from each other and from the
// built-in titles; the spaces are dropped for showing and saving. Columns and sort are kept in
// the script under "NavDynTags"; a tag or category that is deleted takes its column along.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/notify/QSObserver.h"
#include "navigator/tables/QSDynamicTableDelegatePrefs.h"
#include "navigator/tables/QSSceneDynamicTableDelegate.h"

#include <memory>
#include <string>
#include <vector>

class QSTagCategory;
class QSTagDefinition;

class QSDynamicTableDelegatePrefsTags : public QSDynamicTableDelegateXMLPrefs {
public:
    QSDynamicTableDelegatePrefsTags();
};

class QSTagsDynamicTableDelegate : public QSSceneDynamicTableDelegate, public QSObserver {
public:
    static constexpr const char* kTagType = "TagColumnType";
    static constexpr const char* kCategoryType = "CategoryColumnType";
    static constexpr const char* kShowTag = "Show Tag...";
    static constexpr const char* kShowCategory = "Show Category...";
    static constexpr const char* kTagsColumn = "Tags";
    static constexpr const char* kCategoriesColumn = "Categories";
    // Between the names of a "Tags" or "Categories" cell.
    static constexpr const char* kJoiner = " \xE2\x80\xA2 ";

    QSTagsDynamicTableDelegate();
    ~QSTagsDynamicTableDelegate() override;

    int GetColumnWidth(const std::string& column) const override;
    int GetColumnAlignment(const std::string& column) const override;
    // The two picker titles ask the writer for a tag or a category: a cancelled pick or one
    // already listed adds nothing.
    QSTableTypes::ColumnDesc MakeColumn(const std::string& column, bool& startEditing) override;
    std::string GetColumnTitle(const std::string& column) const override;
    QSTableTypes::Columns LoadColumns(QSScript* script) override;
    void SaveColumns(QSScript* script, const QSTableTypes::Columns& shown) override;
    void RefreshData(QSScript* script) override;
    QSTableTypes::Columns GetAllColumns() override;
    QSTableTypes::Columns GetMenuColumns() override;
    QSTableTypes::Columns GetDefaultColumns(QSScript* script) override;
    // Tag counts compare as numbers, an empty cell as 0; every other column as the scenes'.
    bool IsAfter(const QSTableTypes::Row& a, const QSTableTypes::Row& b,
                 const std::string& column) const override;
    QSTableTypes::Row GetRowAt(int index, QSScript* script, QSDynamicTable* table,
                               bool forExport) override;
    bool PassesSceneFilter(const std::string& filter, QSScript* script, const QSScene& scene,
                           QSDynamicTable* table) override;
    // "Tag Item Was Deleted" and "Tag Item Was Edited": the columns of tags and categories
    // that are gone leave the table.
    void Notify(const QSNotification& notification) override;

    // The table whose columns Notify removes; none until it is given.
    void SetTable(const std::weak_ptr<QSDynamicTable>& table) { mTable = table; }

    // How often the tag of the column occurs in the scene, counting touching runs once; "" for
    // none.
    static std::string GetCountOfDefInScene(QSScript& script, const QSScene& scene,
                                            const std::string& column);
    // The names of the column's category's tags used in the scene.
    static std::string GetCategoryDefsInScene(QSScript& script, const QSScene& scene,
                                              const std::string& column);

    const std::vector<std::string>& GetTagColumns() const { return mTagColumns; }
    const std::vector<std::string>& GetCategoryColumns() const { return mCategoryColumns; }

private:
    // The definitions used in the scene, each once, by name and then category name; and
    // their categories, each once, by sort order.
    struct SceneTags {
        std::vector<const QSTagDefinition*> mDefinitions;
        std::vector<const QSTagCategory*> mCategories;
    };
    // Of the scene's range, which each caller resolves once.
    static SceneTags GetSceneTags(QSScript& script, const QSGenericRange<int>& range);
    static std::string CountInRange(QSScript& script, const QSGenericRange<int>& range,
                                    const std::string& column);
    static std::string CategoryDefsInRange(QSScript& script, const QSGenericRange<int>& range,
                                           const std::string& column);
    bool PassesTagFilter(const std::string& filter, const SceneTags& tags,
                         QSDynamicTable* table) const;

    bool IsTagColumn(const std::string& column) const;
    bool IsCategoryColumn(const std::string& column) const;

    std::vector<std::string> mTagColumns;
    std::vector<std::string> mCategoryColumns;
    std::weak_ptr<QSDynamicTable> mTable;
};
