#include "views/qt/validation/QKMenuCommandUIObject.h"

#include "views/qt/widgets/QKNSWindow.h"

#include <QAction>
#include <QVariant>

QKMenuCommandUIObject::QKMenuCommandUIObject(QAction* item, bool* result)
    : mItem(item), mResult(result) {}

int32_t QKMenuCommandUIObject::TagOf(const QAction& item) {
    const QVariant tag = item.property(QKNSWindow::kTagProperty);
    return tag.isValid() ? tag.toInt() : 0;
}

void QKMenuCommandUIObject::SetTitle(const std::string& title) {
    if (mItem == nullptr)
        return;
    QString text = QString::fromStdString(title);
    const qsizetype first = text.indexOf(u'&');
    if (first >= 0)
        text.remove(first, 1);
    // Qt reads a single "&" as the mark of the item's key.
    mItem->setText(text.replace(u'&', QStringLiteral("&&")));
}

std::string QKMenuCommandUIObject::GetTitle() const {
    if (mItem == nullptr)
        return std::string();
    const QString text = mItem->text();
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 >= text.size() || text[i + 1] != u'&')
                continue;
            ++i;
        }
        shown += text[i];
    }
    return shown.toStdString();
}

void QKMenuCommandUIObject::SetChecked(bool checked) {
    if (mItem == nullptr)
        return;
    mItem->setCheckable(true);
    mItem->setChecked(checked);
}

int32_t QKMenuCommandUIObject::GetTag() const {
    return mItem ? TagOf(*mItem) : 0;
}
