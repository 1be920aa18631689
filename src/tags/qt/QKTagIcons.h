// The small images of the tag tables, drawn here: the link mark of a tag with links, the import
// mark of the category header and the drop mark of the script-tag header.
#pragma once

#include <QIcon>

namespace QKTagIcons {
QIcon LinkIcon();
QIcon ImportIcon();
QIcon DropIcon();
} // namespace QKTagIcons
