// What the template chooser shows, apart from its window: the categories made from the program's
// template folders and the writer's own, the templates of a category, which to preselect, and
// the delete question.
#pragma once

#include "core/files/QSFileSpec.h"

#include <filesystem>
#include <string>
#include <vector>

struct QSTemplateCategory {
    std::string name;
    std::string iconName;
    std::filesystem::path folder;
    // -1 for a folder the program does not know.
    int sortOrder = -1;
};

namespace QSTemplateChooser {

// The icon name that marks the writer's own templates.
constexpr const char* kUserTemplatesIcon = "MyTemplate";

// The sub-folders of the built-in folder by the known names ("Educational" shows as
// "Structure"), then the writer's folder (created when missing) under the text of string 61603,
// ordered by sort order. None when the built-in folder does not exist.
std::vector<QSTemplateCategory> BuildCategories(const std::filesystem::path& builtIn,
                                                const std::filesystem::path& user);
// The ".qsxt" files of the folder by file name, in case-insensitive order.
std::vector<std::string> ListTemplates(const std::filesystem::path& folder);
// The category of the default template's folder when the template exists (none matching: -1),
// else the third category; -1 when there are fewer.
int DefaultCategory(const std::vector<QSTemplateCategory>& categories,
                    const QSFileSpec& defaultTemplate);
// The row of the default template among the names of the folder, or -1.
int DefaultTemplateRow(const std::filesystem::path& folder, const std::vector<std::string>& names,
                       const QSFileSpec& defaultTemplate);
// "Are you sure you want to delete", a line break and the file name, shortened to 30
// characters, in double quotation marks followed by "?".
std::string DeleteQuestion(const std::string& fileName);
// The row to select after the row was deleted from a list that now has count rows; -1 for an
// empty list.
int RowAfterDeletion(int selected, int deleted, int count);

} // namespace QSTemplateChooser
