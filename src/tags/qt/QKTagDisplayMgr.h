// The tag display manager of a Qt script window: the core manager with the window's popover
// controller, and the look a category gives the labels of the tag tables.
#pragma once

#include "tags/QSTagDisplayMgr.h"

#include <QString>
#include <QTextCharFormat>

#include <string>

class QStandardItem;
class QWidget;

class QKTagDisplayMgr : public QSTagDisplayMgr {
public:
    struct StyledLabel {
        QString mText;
        QTextCharFormat mFormat;
    };

    explicit QKTagDisplayMgr(QSSPWindow& window);

    // The script window's own widget; null while it has none.
    QWidget* GetWindowWidget() const;

    // The text with the category's valid colours and styles (bold, italic, underline) over the
    // system font; none without a category.
    static StyledLabel MakeStyledLabel(const std::string& text, const QSTagCategory* category);
    // A table item showing the label: its text, font and colours.
    static void ApplyStyledLabel(QStandardItem& item, const StyledLabel& label);
};
