/*
 * Edits a tag's name, category and links on copies held by the dialog, so Cancel leaves the tag as
 * it was. The links popover lists the other tags with check boxes; ticking one changes the link
 * set through setLinked, which redraws the table of linked tags. OK passes the identifier, name,
 * category and whole link set to the callback and closes only if it accepts. The display manager
 * is held by reference and read throughout, so it must outlive the dialog.
 */
#include "tags/qt/QKTagDefinitionDialog.h"

#include "script/tags/QSTagManager.h"
#include "tags/qt/QKTagDisplayMgr.h"
#include "tags/qt/QKTagIcons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

// The popover is the parent of the search field and the list, so it has to be initialised before
// them; members are initialised in the order of their declaration, not of this list.
QKTagDefinitionDialog::QKTagDefinitionDialog(QKTagDisplayMgr& manager, const QSTagDefinition& tag,
                                             Submit submit, QWidget* parent)
    : QDialog(parent), mManager(manager), mID(tag.GetID()), mCategoryID(tag.GetCategoryID()),
      mLinks(tag.GetLinks()), mSubmit(std::move(submit)), mLabelField(new QLineEdit(this)),
      mCategoryChooser(new QComboBox(this)), mLinkedTable(new QTableView(this)),
      mLinkedModel(new QStandardItemModel(this)), mAddLink(new QPushButton(tr("Links…"), this)),
      mOk(nullptr), mPopover(new QFrame(this)), mSearch(new QLineEdit(mPopover)),
      mAddLinks(new QListWidget(mPopover)) {
    setWindowTitle(tr("Edit Tag"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr("Name:"), mLabelField);
    form->addRow(tr("Category:"), mCategoryChooser);
    column->addLayout(form);
    mLinkedTable->setModel(mLinkedModel);
    mLinkedTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mLinkedTable->verticalHeader()->hide();
    mLinkedTable->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(mLinkedTable);
    column->addWidget(mAddLink);
    auto* buttons = new QDialogButtonBox(this);
    mOk = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    column->addWidget(buttons);

    // The links popover: closed until the button opens it.
    mPopover->setFrameShape(QFrame::StyledPanel);
    mPopover->setAutoFillBackground(true);
    auto* popoverColumn = new QVBoxLayout(mPopover);
    mSearch->setPlaceholderText(tr("Search"));
    popoverColumn->addWidget(mSearch);
    popoverColumn->addWidget(mAddLinks);
    mPopover->hide();

    // Categories in display order; a category the tag names that no longer exists leaves the
    // first one chosen.
    for (int index = 0; index < mManager.GetCategoryCount(); ++index) {
        const QSTagCategory* category = mManager.GetCategoryAt(index);
        // A missing category still gets an entry, with an empty name, so that chooser rows and
        // category indexes stay equal; onOk relies on that to look the category up.
        const std::string name = category != nullptr ? category->GetName() : std::string();
        const QKTagDisplayMgr::StyledLabel label = QKTagDisplayMgr::MakeStyledLabel(name, category);
        mCategoryChooser->addItem(label.mText);
        if (label.mFormat.hasProperty(QTextFormat::ForegroundBrush))
            mCategoryChooser->setItemData(index, label.mFormat.foreground(), Qt::ForegroundRole);
        if (category != nullptr && category->GetID() == mCategoryID)
            mCategoryIndex = index;
    }
    // Set before textChanged is connected, so filling in the name does not run the handler that
    // switches OK on and off.
    mLabelField->setText(QString::fromStdString(tag.GetName()));
    mCategoryChooser->setCurrentIndex(mCategoryIndex);
    updateLinks();

    connect(mLabelField, &QLineEdit::textChanged, this,
            [this](const QString& text) { mOk->setEnabled(!text.isEmpty()); });
    connect(mAddLink, &QPushButton::clicked, this, [this] { showLinksPopover(); });
    connect(mSearch, &QLineEdit::textChanged, this,
            [this](const QString& text) { filterPotentialLinks(text); });
    connect(mAddLinks, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = mAddLinks->row(item);
        // List rows and mPotentialLinks are filled together, so the row number picks the
        // identifier.
        if (row >= 0 && row < static_cast<int>(mPotentialLinks.size()))
            setLinked(mPotentialLinks[static_cast<size_t>(row)], item->checkState() == Qt::Checked);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { onOk(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(0); });
}

void QKTagDefinitionDialog::updateLinks() {
    // Clearing the model drops its header too, so the header label is set again on each rebuild.
    mLinkedModel->clear();
    mLinkedModel->setHorizontalHeaderLabels({tr("Linked Tags")});
    const QSTagManager* tags = mManager.GetTagManager();
    if (tags == nullptr)
        return;
    // In the set's order, which is the identifiers' order.
    for (const QSUUID& id : mLinks) {
        const QSTagDefinition* linked = tags->FindDefinition(id);
        const QSTagCategory* category =
            linked != nullptr ? tags->FindCategory(linked->GetCategoryID()) : nullptr;
        // A link whose tag or category cannot be found gets no row, but it stays in mLinks and is
        // passed on by OK.
        if (category == nullptr)
            continue;
        auto* item = new QStandardItem;
        QKTagDisplayMgr::ApplyStyledLabel(
            *item, QKTagDisplayMgr::MakeStyledLabel(linked->GetName(), category));
        // The icon marks a linked tag that has links of its own; its tooltip describes them.
        if (!linked->GetLinks().empty()) {
            item->setIcon(QKTagIcons::LinkIcon());
            item->setToolTip(QString::fromStdString(tags->GetLinksDescription(*linked)));
        }
        mLinkedModel->appendRow(item);
    }
}

void QKTagDefinitionDialog::showLinksPopover() {
    // Refilled at each opening with the search text left from last time, so the ticks match the
    // current links.
    filterPotentialLinks(mSearch->text());
    const QRect button = mAddLink->geometry();
    mPopover->resize(260, 240);
    // Coordinates are the dialog's, as the popover is its child. It sits 4 to the right of the
    // button unless that would overrun the right edge: with a dialog 400 wide and the button
    // ending at 380, the smaller of 384 and 140 is taken. A button centred at 50 would give a top
    // of -70, which is raised to 0.
    mPopover->move(std::min(button.right() + 4, width() - mPopover->width()),
                   std::max(0, button.center().y() - mPopover->height() / 2));
    mPopover->show();
    mPopover->raise();
    mSearch->setFocus();
}

void QKTagDefinitionDialog::filterPotentialLinks(const QString& text) {
    mPotentialLinks.clear();
    // Signals are off while rows are built; otherwise setting flags and check states would fire
    // itemChanged, whose handler could read a row not yet ticked and drop its link.
    mAddLinks->blockSignals(true);
    mAddLinks->clear();
    for (int row = 0; row < mManager.GetListCount(QSTagDisplayMgr::kAllTags); ++row) {
        const QSTagDefinition* tag = mManager.GetDefinitionAt(row, QSTagDisplayMgr::kAllTags);
        // The edited tag is left out, so it cannot be linked to itself.
        if (tag == nullptr || tag->GetID() == mID)
            continue;
        const QString name = QString::fromStdString(tag->GetName());
        // An empty search keeps every other tag; "car" keeps both "Red Car" and "Scarf".
        if (!text.isEmpty() && !name.contains(text, Qt::CaseInsensitive))
            continue;
        mPotentialLinks.push_back(tag->GetID());
        auto* item = new QListWidgetItem(name, mAddLinks);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(isLinked(tag->GetID()) ? Qt::Checked : Qt::Unchecked);
    }
    mAddLinks->blockSignals(false);
}

// Changes only the dialog's copy. As mLinks is a set, adding a link twice or removing an absent
// one does no harm.
void QKTagDefinitionDialog::setLinked(const QSUUID& id, bool linked) {
    if (linked)
        mLinks.insert(id);
    else
        mLinks.erase(id);
    updateLinks();
}

void QKTagDefinitionDialog::onOk() {
    const std::string name = mLabelField->text().toStdString();
    const QSTagCategory* category = mManager.GetCategoryAt(mCategoryChooser->currentIndex());
    // If the chooser yields no category, the tag keeps the category identifier it came with.
    const QSUUID categoryID = category != nullptr ? category->GetID() : mCategoryID;
    if (mSubmit && mSubmit(mID, name, categoryID, mLinks))
        done(1);
}
