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

namespace {

// The letter that the item's first title marks as its key, kept while the title changes.
constexpr const char* kMnemonicProperty = "qsMnemonic";

QChar MarkedLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// Where the title shows the letter: the first word that starts with it, else its first place.
qsizetype PlaceOfLetter(const QString& title, QChar letter) {
    if (letter.isNull())
        return -1;
    qsizetype first = -1;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i].toLower() != letter)
            continue;
        if (i == 0 || title[i - 1].isSpace())
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

} // namespace

void QKMenuCommandUIObject::SetItemTitle(QAction& item, const std::string& title) {
    QVariant mnemonic = item.property(kMnemonicProperty);
    if (!mnemonic.isValid()) {
        mnemonic = QVariant::fromValue(MarkedLetter(item.text()));
        item.setProperty(kMnemonicProperty, mnemonic);
    }
    const QString plain = QString::fromStdString(title);
    // A title marks its key with its first "&" before a letter or digit; without one the item
    // keeps the key its first title marked. Any other "&" is shown.
    qsizetype mark = -1;
    for (qsizetype i = 0; i + 1 < plain.size() && mark < 0; ++i) {
        if (plain[i] == u'&' && plain[i + 1].isLetterOrNumber())
            mark = i;
    }
    const qsizetype marked = mark >= 0 ? -1 : PlaceOfLetter(plain, mnemonic.value<QChar>());
    QString text;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i == mark) {
            text += u'&';
            continue;
        }
        if (i == marked)
            text += u'&';
        text += plain[i];
        // Qt reads a single "&" as the mark of the item's key.
        if (plain[i] == u'&')
            text += u'&';
    }
    item.setText(text);
}

void QKMenuCommandUIObject::SetTitle(const std::string& title) {
    if (mItem != nullptr)
        SetItemTitle(*mItem, title);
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
    // Only a ticked item shows a mark: an item that is not a toggle, which every command
    // reports as unchecked, shows no empty box.
    mItem->setCheckable(checked);
    mItem->setChecked(checked);
}

int32_t QKMenuCommandUIObject::GetTag() const {
    return mItem ? TagOf(*mItem) : 0;
}
