/*
 * Turns template folders into ordered categories and file names, and picks positions within those
 * lists. The indexes DefaultCategory returns refer to the order BuildCategories made, and those of
 * DefaultTemplateRow to the names passed in, so a caller must not reorder either list in between.
 * Nothing is kept between calls. A folder that cannot be opened lists as empty instead of
 * throwing.
 */
#include "dialogs/templates/QSTemplateChooser.h"

#include "core/files/QSFileKind.h"
#include "core/strings/QSStringResource.h"
#include "core/strings/QSStringUtils.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace QSTemplateChooser {

namespace {
constexpr unsigned kUserTemplatesName = 61603;

struct KnownFolder {
    const char* folder;
    const char* shown;
    const char* icon;
    int sortOrder;
};

// Known folders start at 1, which leaves 0 for the writer's own folder and puts unknown folders,
// at -1, ahead of both.
constexpr std::array<KnownFolder, 5> kKnownFolders = {{
    {"Educational", "Structure", "Educational_Template", 1},
    {"Script", "Script", "Film_Template", 2},
    {"TV", "TV", "TV_Template", 3},
    {"Graphic Novel", "Graphic Novel", "GraphicNovel_Template", 4},
    {"Text", "Text", "Text_Template", 5},
}};

QSTemplateCategory MakeCategory(const std::filesystem::path& folder) {
    const std::string name = folder.filename().string();
    // The match is exact, case included: a folder named "script" is treated as unknown and keeps
    // its own name.
    for (const KnownFolder& known : kKnownFolders)
        if (name == known.folder)
            return {known.shown, known.icon, folder, known.sortOrder};
    return {name, "appicon", folder, -1};
}
} // namespace

std::vector<QSTemplateCategory> BuildCategories(const std::filesystem::path& builtIn,
                                                const std::filesystem::path& user) {
    std::error_code error;
    // Returns before the writer's folder is created, so a missing built-in folder leaves the disk
    // untouched.
    if (!std::filesystem::is_directory(builtIn, error))
        return {};
    std::vector<QSTemplateCategory> categories;
    for (const auto& entry : std::filesystem::directory_iterator(builtIn, error))
        if (entry.is_directory(error))
            categories.push_back(MakeCategory(entry.path()));
    // Folders list in no fixed order; names keep equal sort orders apart the same way each time.
    std::sort(categories.begin(), categories.end(),
              [](const QSTemplateCategory& a, const QSTemplateCategory& b) {
                  return a.name < b.name;
              });
    // A failure here is ignored: the category is still added, and its template list is then empty.
    std::filesystem::create_directories(user, error);
    categories.push_back({QSStringResource(kUserTemplatesName).GetString(), kUserTemplatesIcon,
                          user, 0});
    // Must be stable to keep the name order among equals. Unknown folders "Alpha" and "Beta" (-1)
    // come first in that order, then the writer's folder (0), "Structure" (1) and "Script" (2).
    std::stable_sort(categories.begin(), categories.end(),
                     [](const QSTemplateCategory& a, const QSTemplateCategory& b) {
                         return a.sortOrder < b.sortOrder;
                     });
    return categories;
}

std::vector<std::string> ListTemplates(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (!entry.is_directory(error) &&
            QSFileKind::FromFileName(entry.path().string()) == QSFileKind::kXMLTemplate)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = QSStringUtils::CompareNoCase(a, b);
        // Names that differ only in case fall back to a byte comparison, so "A.qsxt" always
        // precedes "a.qsxt".
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

int DefaultCategory(const std::vector<QSTemplateCategory>& categories,
                    const QSFileSpec& defaultTemplate) {
    if (!defaultTemplate.GetPath().empty() && defaultTemplate.Exists()) {
        // Only the name of the immediate parent folder counts. It is compared with the shown
        // names, so "Educational" has to be translated first; the other known folders are shown
        // under their own names.
        std::string folder =
            std::filesystem::path(defaultTemplate.GetPath()).parent_path().filename().string();
        if (folder == "Educational")
            folder = "Structure";
        for (size_t index = 0; index < categories.size(); ++index)
            if (categories[index].name == folder)
                return static_cast<int>(index);
        return -1;
    }
    // With all known folders present and no unknown ones, index 2 is "Script", after the writer's
    // folder and "Structure".
    return categories.size() > 2 ? 2 : -1;
}

int DefaultTemplateRow(const std::filesystem::path& folder, const std::vector<std::string>& names,
                       const QSFileSpec& defaultTemplate) {
    std::error_code error;
    for (size_t row = 0; row < names.size(); ++row) {
        const std::filesystem::path path = folder / names[row];
        // The plain comparison avoids a disk access; equivalent also finds the same file under
        // another spelling or through a link, and yields false on an error.
        if (path == defaultTemplate.GetPath() ||
            std::filesystem::equivalent(path, defaultTemplate.GetPath(), error))
            return static_cast<int>(row);
    }
    return -1;
}

std::string DeleteQuestion(const std::string& fileName) {
    return "Are you sure you want to delete\n\"" + QSStringUtils::AbbreviateMiddle(fileName, 30) +
           "\"?";
}

int RowAfterDeletion(int selected, int deleted, int count) {
    // Also keeps clamp valid, since its upper bound would be -1 for an empty list.
    if (count <= 0)
        return -1;
    // Deleting row 1 with row 3 selected gives 2, the same template as before. Deleting the
    // selected row 3 and leaving 3 rows gives 2, the new last row.
    const int row = deleted < selected ? selected - 1 : selected;
    return std::clamp(row, 0, count - 1);
}

} // namespace QSTemplateChooser
