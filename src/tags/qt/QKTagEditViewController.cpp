/*
 * Runs the tag popover from its delayed opening to the tagging itself. The controller sets
 * rectangle and selection and starts the timer; on expiry show fills the tables, places the frame
 * and takes the focus. Buttons, keys and double clicks then pass the name field and the chosen
 * category to the controller. The set of overlapping tags backs its table row by row, so after a
 * change it is fetched again before the table is rebuilt and the frame resized.
 */
#include "tags/qt/QKTagEditViewController.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "tags/qt/QKTagDisplayMgr.h"
#include "tags/qt/QKTagEditController.h"
#include "tags/qt/QKTagTextField.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/script/QSScriptDisplay.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// One row block of the overlapping tags' table.
constexpr int kRowBlockHeight = 24;
constexpr int kTableHeight = 120;
constexpr int kWidth = 420;
// Columns of the overlapping table; the third, index 2, holds the tagged text.
constexpr int kDeleterColumn = 0;
constexpr int kLabelColumn = 1;

QString TextOf(QSRozavText& text, const QSResolvedRange& range) {
    return QString::fromStdString(text.GetText(QSRangeSpec(range.start, range.end), 0));
}

} // namespace

QKTagEditViewController::QKTagEditViewController(QKTagEditController& controller, QWidget* window)
    : QFrame(window), mController(controller), mLabelField(new QKTagTextField(this)),
      mOkButton(new QPushButton(tr("OK"), this)),
      mTagAllButton(new QPushButton(tr("Tag All"), this)), mCatTable(new QTableView(this)),
      mExistingDefsTable(new QTableView(this)), mOverlappingTable(new QTableView(this)),
      mOverlappingLabel(new QLabel(tr("Tags on the selected text"), this)),
      mOverlappingModel(new QStandardItemModel(this)), mTagging(nullptr) {
    mInputHeld = [] {
        return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0 ||
               (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
    };
    setObjectName(QStringLiteral("TagPopover"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // An explicit hide keeps the frame from appearing along with its parent window.
    hide();
    // One shot per start: while input is held, expirePopupTimer has to start it again.
    mTimer.setSingleShot(true);
    mTimer.setInterval(kPopupDelayMs);
    connect(&mTimer, &QTimer::timeout, this, [this] { expirePopupTimer(); });

    auto* column = new QVBoxLayout(this);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(new QLabel(tr("Tag:"), this));
    labelRow->addWidget(mLabelField, 1);
    column->addLayout(labelRow);
    auto* tables = new QHBoxLayout;
    mCatTable->setFixedHeight(kTableHeight);
    mExistingDefsTable->setFixedHeight(kTableHeight);
    tables->addWidget(mCatTable);
    tables->addWidget(mExistingDefsTable);
    column->addLayout(tables);
    column->addWidget(mOverlappingLabel);
    mOverlappingTable->setModel(mOverlappingModel);
    mOverlappingTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mOverlappingTable->setSelectionMode(QAbstractItemView::NoSelection);
    mOverlappingTable->verticalHeader()->hide();
    mOverlappingTable->horizontalHeader()->hide();
    mOverlappingTable->horizontalHeader()->setStretchLastSection(true);
    mOverlappingTable->verticalHeader()->setDefaultSectionSize(kRowBlockHeight);
    column->addWidget(mOverlappingTable);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mTagAllButton);
    buttons->addWidget(mOkButton);
    column->addLayout(buttons);
    mOkButton->setDefault(true);

    // Created after the widgets, since it gets this frame as its delegate and reaches the tables,
    // field and button through it.
    mTagging = new QKTaggingViewController(*this, this);
    connect(mOkButton, &QPushButton::clicked, this, [this] { onSubmit(); });
    connect(mTagAllButton, &QPushButton::clicked, this, [this] { onClickTagAll(); });
    connect(mLabelField, &QLineEdit::returnPressed, this, [this] {
        // returnPressed comes whatever the button's state, so the check made by updateControls is
        // repeated here.
        if (mOkButton->isEnabled())
            onSubmit();
    });
    connect(mLabelField, &QKTagTextField::shiftReturnPressed, this, [this] { onShiftReturn(); });
    for (QTableView* table : {mCatTable, mExistingDefsTable})
        connect(table, &QTableView::doubleClicked, this,
                [this, table](const QModelIndex& index) { doubleClick(table, index.row()); });
    // A view has a selection model only once it has a model, so this must come after the category
    // table was given one. Setting another model later would bring a new selection model without
    // this connection.
    connect(mCatTable->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (QKTagDisplayMgr* manager = tagDispMgr())
            manager->RebuildLists();
    });

    // The frame fits one overlapping tag; each further one adds a row block.
    mOverlappingTable->setFixedHeight(kRowBlockHeight + 2);
    resize(kWidth, sizeHint().height());
    // The baseline for extendOrRetractPopoverSize, taken with a table one row high; change the
    // layout above and this height follows.
    mOriginalSize = size();
    mRowBlock = kRowBlockHeight;
}

QKTagEditViewController::~QKTagEditViewController() {
    // A window closed at quit may go after the application object.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

QLineEdit* QKTagEditViewController::tagLabelField() const {
    return mLabelField;
}

QKTagDisplayMgr* QKTagEditViewController::tagDispMgr() const {
    return &mController.GetQKDisplayMgr();
}

void QKTagEditViewController::startPopupTimer() {
    clearTimer();
    mTimer.start();
}

void QKTagEditViewController::clearTimer() {
    mTimer.stop();
}

void QKTagEditViewController::expirePopupTimer() {
    // With Shift held for 500 ms from the start, the expiries at 200 and 400 ms only restart the
    // wait, and the popover opens at 600 ms.
    if (mInputHeld()) {
        startPopupTimer();
        return;
    }
    clearTimer();
    show();
}

void QKTagEditViewController::show() {
    auto* pane = dynamic_cast<QKRozavTextPP*>(tagDispMgr()->GetScriptDisplay());
    QWidget* view = pane != nullptr ? pane->GetView() : nullptr;
    // Opening moves the focus into the name field, so a popover that falls due after the user went
    // elsewhere is dropped, not postponed.
    if (view == nullptr || !view->hasFocus())
        return;
    if (isShown())
        closePopover();
    // Filling comes before placing because it sets the frame's height, which Place reads.
    popoverWillShow();
    Place();
    // QWidget::show is not virtual and this method hides it, so the base version is named; a plain
    // show() would call itself.
    QFrame::show();
    raise();
    // Presses outside the frame go to other widgets, so they can be seen only through the
    // application. The filter stays just while the popover is open; closePopover removes it.
    qApp->installEventFilter(this);
    mLabelField->setFocus();
    mLabelField->selectAll();
}

void QKTagEditViewController::Place() {
    const QWidget* window = parentWidget();
    if (window == nullptr)
        return;
    int top = mRect.bottom() + 1;
    // In a window 600 high, a rectangle from 500 to 519 and a frame 200 high give 520 + 200 = 720,
    // too low, so the frame goes above at 300. If it fits neither way it stays below.
    if (top + height() > window->height() && mRect.top() - height() >= 0)
        top = mRect.top() - height();
    // Shifted left to fit: in a window 800 wide, a frame 420 wide for a rectangle at 500 lands at
    // 380. A window narrower than the frame gives 0.
    const int left = std::max(0, std::min(mRect.left(), window->width() - width()));
    move(left, std::max(0, top));
}

void QKTagEditViewController::closePopover() {
    // Hide calls this even when nothing is open; returning early leaves the focus where it is.
    if (!isVisible())
        return;
    qApp->removeEventFilter(this);
    hide();
    // The text the popover was opened from takes the keys again.
    auto* pane = dynamic_cast<QKRozavTextPP*>(tagDispMgr()->GetScriptDisplay());
    if (QWidget* view = pane != nullptr ? pane->GetView() : nullptr)
        view->setFocus();
}

void QKTagEditViewController::popoverWillShow() {
    QKTagDisplayMgr* manager = tagDispMgr();
    QSScript* script = manager->GetScript();
    if (script == nullptr || !script->GetSPText())
        return;
    populateOverlappingDefs();
    // Kept untrimmed: Tag All passes it on and updateControls measures it, while only the proposed
    // name is trimmed and flattened.
    mTargetText = TextOf(*script->GetSPText(), mSelection);
    const std::string trimmed = QSStringUtils::Trim(mTargetText.toStdString(), "\t\r ");
    mLabelField->setText(flattenString(QString::fromStdString(trimmed)));
    // Read before the reload, so the same row can be selected again whatever the reload does to
    // the table's selection.
    const int row = manager->GetCategoryRow();
    mTagging->reloadCategories();
    selectRow(row, mCatTable);
    if (row == 0)
        mOkButton->setEnabled(false);
    // Follows the category selection, since a change of it makes the manager rebuild its lists.
    mTagging->reloadTags();
    ReloadOverlapping();
    selectMatchingDefinition(mLabelField->text());
    extendOrRetractPopoverSize();
    // Last, as it settles both buttons from the label, the category row and the target text set
    // above.
    updateControls();
}

void QKTagEditViewController::populateOverlappingDefs() {
    QSTagManager* manager = tagDispMgr()->GetTagManager();
    // Cleared first, so that without a tag manager no tags of an earlier selection remain.
    mOverlapping.clear();
    if (manager != nullptr)
        mOverlapping = manager->GetDefinitionRangesInRange(mSelection);
}

// Rebuilds from the overlapping set as it stands; callers whose tags changed run
// populateOverlappingDefs first.
void QKTagEditViewController::reloadTables() {
    mTagging->reloadTags();
    ReloadOverlapping();
}

void QKTagEditViewController::ReloadOverlapping() {
    // Emptied before the checks, so a window without script or tags shows no old rows.
    mOverlappingModel->clear();
    QKTagDisplayMgr* manager = tagDispMgr();
    QSScript* script = manager->GetScript();
    QSTagManager* tags = manager->GetTagManager();
    if (script == nullptr || tags == nullptr || !script->GetSPText())
        return;
    // An entry whose definition is not found still gets a row, with an empty label. Skipping it
    // would shift the later rows against the set, and onDeleteTag would remove the wrong tag.
    for (const QSTagDefinitionRange& entry : mOverlapping) {
        QList<QStandardItem*> row{new QStandardItem, new QStandardItem, new QStandardItem};
        if (const QSTagDefinition* definition = tags->FindDefinition(entry.mDefinitionID)) {
            const QSTagCategory* category = manager->GetCategoryOfDefinition(*definition);
            const std::string label =
                definition->GetName() + " : " + (category != nullptr ? category->GetName() : "");
            QKTagDisplayMgr::ApplyStyledLabel(*row[kLabelColumn],
                                              QKTagDisplayMgr::MakeStyledLabel(label, category));
        }
        row[2]->setText(flattenString(TextOf(*script->GetSPText(), entry.mRange)));
        mOverlappingModel->appendRow(row);
    }
    // The buttons need model indexes, so they come after the rows. Each captures its row number,
    // which holds because a change to the tags rebuilds the whole table.
    for (int row = 0; row < mOverlappingModel->rowCount(); ++row) {
        auto* deleter = new QToolButton(mOverlappingTable);
        deleter->setText(QStringLiteral("×"));
        deleter->setToolTip(tr("Remove this tag from the text"));
        connect(deleter, &QToolButton::clicked, this, [this, row] { onDeleteTag(row); });
        mOverlappingTable->setIndexWidget(mOverlappingModel->index(row, kDeleterColumn), deleter);
    }
    mOverlappingTable->resizeColumnToContents(kDeleterColumn);
}

void QKTagEditViewController::extendOrRetractPopoverSize() {
    const int n = std::min(static_cast<int>(mOverlapping.size()), kMaxRowBlocks);
    mOverlappingLabel->setVisible(n > 0);
    mOverlappingTable->setVisible(n > 0);
    // The original height includes one row block. With blocks of 24, three tags add 48, none takes
    // 24 away, and seven count as five and add 96, the table scrolling for the rest.
    const int height = n >= 1 ? mOriginalSize.height() + mRowBlock * (n - 1)
                              : mOriginalSize.height() - mRowBlock;
    mOverlappingTable->setFixedHeight(std::max(1, n) * mRowBlock + 2);
    setFixedSize(mOriginalSize.width(), height);
    // A frame above the text has to move when its height changes, or it would cover the selection
    // or leave a gap.
    if (isVisible())
        Place();
}

void QKTagEditViewController::selectRow(int row, QTableView* table) {
    // A row of -1 clears the selection; lower rows and rows past the end are ignored.
    if (table == nullptr || row < -1)
        return;
    if (row == -1) {
        table->clearSelection();
        return;
    }
    if (row >= table->model()->rowCount())
        return;
    table->selectRow(row);
    table->scrollTo(table->model()->index(row, 0));
}

void QKTagEditViewController::updateControls() {
    const bool filled = !mLabelField->text().trimmed().isEmpty();
    // Row 0 of the category list offers no category to tag with, so it disables both buttons.
    const bool ok = filled && tagDispMgr()->GetCategoryRow() != 0;
    mOkButton->setEnabled(ok);
    QSScript* script = tagDispMgr()->GetScript();
    const int half = script != nullptr && script->GetSPText()
                         ? static_cast<int>(script->GetSPText()->GetTextLength() / 2)
                         : 0;
    // Tag All needs a target shorter than half the script: with 1000 characters, 499 enable it and
    // 500 do not. Without a script the half is 0 and it stays off.
    mTagAllButton->setEnabled(ok && mTargetText.size() < half);
}

void QKTagEditViewController::selectMatchingDefinition(const QString& label) {
    // Cleared up front, so a label without a match leaves no tag selected.
    mExistingDefsTable->clearSelection();
    const QAbstractItemModel* model = mExistingDefsTable->model();
    if (tagDispMgr()->GetCategoryRow() == 0 || model == nullptr)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The whole name must match, ignoring case: "red" finds "Red" but not "Red car". The first
        // match wins.
        if (model->index(row, 0).data().toString().compare(label, Qt::CaseInsensitive) == 0) {
            selectRow(row, mExistingDefsTable);
            return;
        }
    }
}

QString QKTagEditViewController::flattenString(const QString& text) {
    QString flat = text;
    // One character for one, so a selection across paragraphs fits a single line at unchanged
    // length.
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return flat;
}

QSUUID QKTagEditViewController::ChosenCategory() const {
    const QModelIndexList rows = mCatTable->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? -1 : rows.front().row();
    // The table has one row ahead of the manager's categories, so row 3 is category 2. Row 0 asks
    // for -1 and no selection for -2.
    return tagDispMgr()->GetCategoryIDAt(row - 1);
}

bool QKTagEditViewController::tagSelection(const QString& label, const QSUUID& categoryID) {
    return mController.AddTag(mSelection, label.toStdString(), categoryID);
}

void QKTagEditViewController::RefreshAfterChange() {
    populateOverlappingDefs();
    reloadTables();
    extendOrRetractPopoverSize();
}

void QKTagEditViewController::tagAndUpdate(const QString& label, const QSUUID& categoryID) {
    // The popover stays open here, so its tables must show the new tag; if none was added they are
    // left alone.
    if (tagSelection(label, categoryID))
        RefreshAfterChange();
}

void QKTagEditViewController::onSubmit() {
    // Category and name are read while the popover is still open. It is closed before tagging, so
    // unlike tagAndUpdate this needs no refresh.
    const QSUUID category = ChosenCategory();
    const QString label = mLabelField->text();
    closePopover();
    tagSelection(label, category);
}

void QKTagEditViewController::onClickTagAll() {
    // The name comes from the field, which the user may have edited; the target is the selected
    // text as read on opening.
    mController.TagAll(mLabelField->text().toStdString(), ChosenCategory(),
                       mTargetText.toStdString());
}

void QKTagEditViewController::onShiftReturn() {
    tagAndUpdate(mLabelField->text(), ChosenCategory());
}

void QKTagEditViewController::doubleClick(QTableView* table, int row) {
    // Selecting comes first because ChosenCategory reads the category table's selection.
    selectRow(row, table);
    tagAndUpdate(mLabelField->text(), ChosenCategory());
}

void QKTagEditViewController::onDeleteTag(int row) {
    if (row < 0 || row >= static_cast<int>(mOverlapping.size()))
        return;
    // A copy, because a table refresh during or after the removal clears the set that holds the
    // entry.
    const QSTagDefinitionRange entry = *std::next(mOverlapping.begin(), row);
    mController.RemoveTag(entry.mRange, entry.mDefinitionID);
    RefreshAfterChange();
}

bool QKTagEditViewController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The application also filters events sent to objects that are not widgets, such as the
        // native window object, which gets a press before the widget does. Those are passed over;
        // otherwise a press inside the popover would close it.
        if (widget != nullptr && widget != this && !isAncestorOf(widget))
            closePopover();
    }
    // The press is not consumed, so the click that closes the popover also acts on what was
    // clicked.
    return QFrame::eventFilter(watched, event);
}

void QKTagEditViewController::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        closePopover();
        return;
    }
    QFrame::keyPressEvent(event);
}
