/*
 * Asks for one tag or category in a modal combo box and answers with the chosen label as text. The
 * factory takes the active manager, builds styled labels from its tags or categories and passes
 * them to RunPicker, which runs the dialog. An empty string stands for a cancelled dialog as well
 * as for a missing manager or script, so callers cannot tell these apart.
 */
#include "tags/qt/QKTagsPicker.h"

#include "core/strings/QSStringUtils.h"
#include "script/tags/QSTagManager.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <set>

QKTagsPicker::QKTagsPicker(const std::string& title, const std::string& prompt,
                           const std::vector<QKTagDisplayMgr::StyledLabel>& items, QWidget* parent)
    : QDialog(parent), mPrompt(new QLabel(QString::fromStdString(prompt), this)),
      mList(new QComboBox(this)), mOk(nullptr) {
    setWindowTitle(QString::fromStdString(title));
    auto* column = new QVBoxLayout(this);
    column->addWidget(mPrompt);
    column->addWidget(mList);
    auto* buttons = new QDialogButtonBox(this);
    mOk = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    column->addWidget(buttons);
    // Items are kept apart by their place, so equal labels stay separate items.
    for (const QKTagDisplayMgr::StyledLabel& item : items) {
        // The count before adding is the index that the new item gets, and the role data below is
        // attached to that index.
        const int index = mList->count();
        mList->addItem(item.mText);
        // Colours are set only when the format carries them; otherwise the item keeps the combo
        // box's own colours.
        if (item.mFormat.hasProperty(QTextFormat::ForegroundBrush))
            mList->setItemData(index, item.mFormat.foreground(), Qt::ForegroundRole);
        if (item.mFormat.hasProperty(QTextFormat::BackgroundBrush))
            mList->setItemData(index, item.mFormat.background(), Qt::BackgroundRole);
        // Starts from the combo box's font, so an item differs from it only in bold, italic and
        // underline, not in family or size.
        QFont font = mList->font();
        font.setBold(item.mFormat.fontWeight() >= QFont::Bold);
        font.setItalic(item.mFormat.fontItalic());
        font.setUnderline(item.mFormat.fontUnderline());
        mList->setItemData(index, font, Qt::FontRole);
    }
    // With no items there is nothing to confirm, and only Cancel closes the dialog through its
    // buttons.
    mOk->setEnabled(!items.empty());
    if (!items.empty())
        mList->setCurrentIndex(0);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Stored before done, because done ends exec and RunPicker then reads the value.
        mSelected = mList->currentText().toStdString();
        done(1);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(0); });
}

std::vector<QKTagDisplayMgr::StyledLabel>
QKTagsPickerDlgFactory::TagItems(const QSTagDisplayMgr& manager) {
    const QSTagDefList* list = manager.GetList(QSTagDisplayMgr::kAllTags);
    std::vector<QKTagDisplayMgr::StyledLabel> items;
    if (list == nullptr)
        return items;
    const std::vector<QSTagDefSortable> entries(list->begin(), list->end());
    // Compares every pair without regard to case and keeps the earlier spelling: "Prop" and "prop"
    // put "Prop" in the set, which is enough for both to match below.
    std::set<std::string> repeated;
    for (size_t a = 0; a < entries.size(); ++a)
        for (size_t b = a + 1; b < entries.size(); ++b)
            if (QSStringUtils::EqualsNoCase(entries[a].GetName(), entries[b].GetName()))
                repeated.insert(entries[a].GetName());
    for (const QSTagDefSortable& entry : entries) {
        std::string label = entry.GetName();
        for (const std::string& name : repeated)
            if (QSStringUtils::EqualsNoCase(name, label)) {
                // Both tags of such a pair get their category, as in "Prop : Sound" and "prop :
                // Stage". The suffix is part of the label, so it is also part of the picker's
                // answer.
                label += " : " + entry.GetCategoryName();
                break;
            }
        items.push_back(QKTagDisplayMgr::MakeStyledLabel(label, entry.GetCategory()));
    }
    return items;
}

std::vector<QKTagDisplayMgr::StyledLabel>
QKTagsPickerDlgFactory::CategoryItems(const QSTagDisplayMgr& manager) {
    std::vector<QKTagDisplayMgr::StyledLabel> items;
    // An index without a category is skipped, so an item's place may differ from its category
    // index; the answer is the label, not the place.
    for (int index = 0; index < manager.GetCategoryCount(); ++index)
        if (const QSTagCategory* category = manager.GetCategoryAt(index))
            items.push_back(QKTagDisplayMgr::MakeStyledLabel(category->GetName(), category));
    return items;
}

std::string QKTagsPickerDlgFactory::RunPicker(
    const std::string& title, const std::string& prompt,
    const std::vector<QKTagDisplayMgr::StyledLabel>& items) {
    // Lives on the stack with the active window as parent; exec blocks until done, and its 1 is
    // the value that the OK handler passes.
    QKTagsPicker picker(title, prompt, items, QApplication::activeWindow());
    return picker.exec() == 1 ? picker.stringValue() : std::string();
}

std::string QKTagsPickerDlgFactory::ChooseTag() {
    const QSTagDisplayMgr* manager = QSTagDisplayMgr::GetActive();
    // Returns before any dialog opens when there is no active manager or it has no script.
    if (manager == nullptr || manager->GetScript() == nullptr)
        return std::string();
    return RunPicker("Show Tag", "Choose a Tag", TagItems(*manager));
}

std::string QKTagsPickerDlgFactory::ChooseCategory() {
    const QSTagDisplayMgr* manager = QSTagDisplayMgr::GetActive();
    if (manager == nullptr || manager->GetScript() == nullptr)
        return std::string();
    return RunPicker("Show Category", "Choose a Category", CategoryItems(*manager));
}
