/*
 * Shows the template chooser as a modal dialog and carries out what the writer picks. Building a
 * controller makes the window, reads the template categories and selects the one that holds the
 * default template. Choosing a category reads its folder again into the name list, and that list,
 * the table rows and the details panel are then kept in step by row number. The primary button
 * either opens the selected template or, in apply mode, stores its file for the caller. The two
 * functions at the end each make a fresh controller and run it, so nothing but the default
 * template preference carries over between showings.
 */
#include "dialogs/qt/templates/QKNewDocDialog.h"

#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSDialogFactory.h"
#include "dialogs/qt/base/QKHyperLinkLabel.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <filesystem>

namespace {
constexpr const char* kShowingNotification = "new doc dialog is being shown";
constexpr const char* kNoSelection = "Select a template, then click";

// Drops the folder and only the last extension: "Play.v2.ext" is shown as "Play.v2".
QString Stem(const std::string& fileName) {
    return QString::fromStdString(std::filesystem::path(fileName).stem().string());
}

// The style's standard icon stands in where the desktop theme lacks the named one. An icon name
// that matches neither test gets the plain document icon.
QIcon CategoryIcon(const std::string& iconName) {
    QStyle* style = QApplication::style();
    if (iconName == QSTemplateChooser::kUserTemplatesIcon)
        return QIcon::fromTheme("folder-documents", style->standardIcon(QStyle::SP_DirHomeIcon));
    if (iconName == "appicon")
        return QIcon::fromTheme("folder", style->standardIcon(QStyle::SP_DirIcon));
    return QIcon::fromTheme("x-office-document", style->standardIcon(QStyle::SP_FileIcon));
}

QIcon TemplateIcon() { return QApplication::style()->standardIcon(QStyle::SP_FileIcon); }
QIcon DeleteIcon() {
    return QIcon::fromTheme("edit-delete",
                            QApplication::style()->standardIcon(QStyle::SP_DialogDiscardButton));
}

// The picture of a preview's bytes; null for broken bytes or a picture too large to show.
QPixmap PreviewPicture(const std::string& bytes) {
    // The bytes are copied into data. It and the buffer are declared before the reader because the
    // reader works on them until the picture is decoded.
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // The size is asked for before the picture is decoded, so an oversized one is turned down
    // without allocating its pixels. 4096 by 4096 still passes, about 64 MB at four bytes a pixel;
    // 4097 by 10 does not. Data whose size cannot be told ends here as well.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > QKNewDocDialogController::kLargestPreviewSide ||
        size.height() > QKNewDocDialogController::kLargestPreviewSide)
        return QPixmap();
    return QPixmap::fromImageReader(&reader);
}
} // namespace

// The dialog exists before the body runs because BuildWindow parents the models and the layout to
// it. Without a directory factory, or without categories, the window stays empty and no category
// is selected, so mIndexSelected keeps its -1.
QKNewDocDialogController::QKNewDocDialogController() : mDialog(std::make_unique<QDialog>()) {
    BuildWindow();
    QSDirectoryFactory* folders = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (folders == nullptr)
        return;
    mCategories = QSTemplateChooser::BuildCategories(
        folders->GetTemplatesDirectory().GetSpec().GetPath(),
        folders->GetUserTemplatesDirectory().GetSpec().GetPath());
    // Items are appended in the order of mCategories, so a row of the category list is also an
    // index into that vector. SelectCategory depends on this.
    for (const QSTemplateCategory& category : mCategories)
        mCategoryItems->appendRow(new QStandardItem(CategoryIcon(category.iconName),
                                                    QString::fromStdString(category.name)));
    if (mCategories.empty())
        return;
    // A negative answer means that no category matches the default template; the first one is then
    // taken.
    const int preferred =
        QSTemplateChooser::DefaultCategory(mCategories, QSAppPrefs::The().GetDefaultTemplate());
    SelectCategory(preferred >= 0 ? preferred : 0);
}

// mDialog is the first data member and would otherwise be destroyed last. Resetting it here takes
// the widgets down while the name lists and this object, which the table and the signal handlers
// refer to, still exist.
QKNewDocDialogController::~QKNewDocDialogController() { mDialog.reset(); }

void QKNewDocDialogController::BuildWindow() {
    mDialog->setObjectName("NewDocDialog");
    mDialog->setWindowTitle(tr("New from Template"));
    // Both models belong to the dialog. The widgets below are made without a parent and get theirs
    // when the outer layout, set on the dialog, takes in the inner ones.
    mCategoryItems = new QStandardItemModel(mDialog.get());
    mImageBrowser = new QListView;
    mImageBrowser->setObjectName("imageBrowser");
    mImageBrowser->setViewMode(QListView::IconMode);
    mImageBrowser->setResizeMode(QListView::Adjust);
    mImageBrowser->setMovement(QListView::Static);
    mImageBrowser->setIconSize(QSize(48, 48));
    mImageBrowser->setModel(mCategoryItems);
    mImageBrowser->setEditTriggers(QAbstractItemView::NoEditTriggers);

    mTemplateItems = new QStandardItemModel(mDialog.get());
    mTemplateItemsTable = new QKHoverTableView(this);
    mTemplateItemsTable->setObjectName("templateItemsTable");
    mTemplateItemsTable->setModel(mTemplateItems);
    mTemplateItemsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTemplateItemsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTemplateItemsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTemplateItemsTable->horizontalHeader()->hide();
    mTemplateItemsTable->verticalHeader()->hide();

    mSelectedTemplateTitle = new QLabel;
    mSelectedTemplateTitle->setObjectName("selectedTemplateTitle");
    mSelectedTemplateDesc = new QLabel;
    mSelectedTemplateDesc->setObjectName("selectedTemplateDesc");
    mSelectedTemplateDesc->setWordWrap(true);
    mSelectedTemplatePreviewImage = new QLabel;
    mSelectedTemplatePreviewImage->setObjectName("selectedTemplatePreviewImage");
    mSelectedTemplatePreviewImage->setMinimumSize(160, 200);
    mSelectedTemplatePreviewImage->setAlignment(Qt::AlignCenter);
    mNewTemplateItemButton = new QPushButton(tr("Open"));
    mNewTemplateItemButton->setObjectName("newTemplateItemButton");
    mNewTemplateItemButton->setDefault(true);
    mCancelButton = new QPushButton(tr("Cancel"));
    mCancelButton->setObjectName("cancelButton");

    auto* details = new QVBoxLayout;
    details->addWidget(mSelectedTemplatePreviewImage);
    details->addWidget(mSelectedTemplateTitle);
    details->addWidget(mSelectedTemplateDesc);
    details->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(mImageBrowser);
    columns->addWidget(mTemplateItemsTable, 1);
    columns->addLayout(details);
    // The link only opens the page in the web browser; nothing is downloaded here.
    mTemplatesLink = new QKHyperLinkLabel;
    mTemplatesLink->setObjectName("templatesLink");
    mTemplatesLink->setupWithText(tr("Download more templates"),
                                  QString::fromStdString(
                                      QSStringResource(kTemplatesPageAddress).GetString()));
    mTemplatesLink->setVisible(!mTemplatesLink->targetUrl().isEmpty());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mTemplatesLink);
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mNewTemplateItemButton);
    auto* layout = new QVBoxLayout(mDialog.get());
    layout->addLayout(columns);
    layout->addLayout(buttons);
    mDialog->resize(760, 420);

    // Selection models are connected only after setModel, which gives a view a new one. Later
    // changes must refill the existing models rather than set others, or these connections would
    // be lost. The row test keeps a category that is already shown from being read again.
    connect(mImageBrowser->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid() && index.row() != mIndexSelected)
                    SelectCategory(index.row());
            });
    connect(mTemplateItemsTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                // The button depends on the list having entries, not on a selected row, so
                // newTemplate has to cope with being called while nothing is selected.
                mNewTemplateItemButton->setEnabled(!mTemplateNames.empty());
                UpdateSelectedTemplateUI();
                RefreshDeleteIcons();
            });
    connect(mTemplateItemsTable, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) {
                if (index.isValid() && !mTemplateNames.empty())
                    newTemplate();
            });
    connect(mNewTemplateItemButton, &QPushButton::clicked, this, [this] { newTemplate(); });
    connect(mCancelButton, &QPushButton::clicked, this, [this] { cancel(); });
}

// There is no way back to open mode; the flag is set before the dialog runs and lasts as long as
// the controller.
void QKNewDocDialogController::SetApplyToCurrentDoc() { mApplyToCurrentDoc = true; }
void QKNewDocDialogController::SetApplyButtonTitle() {
    mNewTemplateItemButton->setText(tr("Apply"));
}

// The user's own category is recognised by its icon name, not by its folder. Deleting is allowed
// only where this is true, so a change to that icon name changes what can be deleted. Before a
// category is selected the index is -1 and the answer is false.
bool QKNewDocDialogController::ShowingUserTemplates() const {
    return mIndexSelected >= 0 && mIndexSelected < static_cast<int>(mCategories.size()) &&
           mCategories[mIndexSelected].iconName == QSTemplateChooser::kUserTemplatesIcon;
}

void QKNewDocDialogController::SelectCategory(int index) {
    if (index < 0 || index >= static_cast<int>(mCategories.size()))
        return;
    // The index is stored first because RebuildFileBrowser takes the folder from it.
    mIndexSelected = index;
    {
        // The list is moved to the new row without running the currentChanged handler, as the
        // rebuild is done directly below.
        const QSignalBlocker quiet(mImageBrowser->selectionModel());
        mImageBrowser->selectionModel()->setCurrentIndex(mCategoryItems->index(index, 0),
                                                         QItemSelectionModel::ClearAndSelect);
    }
    RebuildFileBrowser();
}

// Needs a valid mIndexSelected: SelectCategory checks the range, and mouseDownInTable gets here
// only while the user's category is shown. The hover row is forgotten because it counted rows of
// the old list.
void QKNewDocDialogController::RebuildFileBrowser() {
    mHoverRow = -1;
    mTemplateNames = QSTemplateChooser::ListTemplates(mCategories[mIndexSelected].folder);
    {
        // Until the loop ends the names are new but the rows are not complete, so the selection
        // handler must not run in between.
        const QSignalBlocker quiet(mTemplateItemsTable->selectionModel());
        mTemplateItems->clear();
        for (const std::string& name : mTemplateNames) {
            auto* text = new QStandardItem(Stem(name));
            text->setData("TextCell", Qt::UserRole);
            // The items follow the order of the Column enum. The blank third one is needed too:
            // RefreshDeleteIcons sets an icon on it without checking that it exists.
            mTemplateItems->appendRow({new QStandardItem(TemplateIcon(), QString()), text,
                                       new QStandardItem()});
        }
        mTemplateItemsTable->horizontalHeader()->setSectionResizeMode(kTextColumn,
                                                                      QHeaderView::Stretch);
    }
    const int row = QSTemplateChooser::DefaultTemplateRow(
        mCategories[mIndexSelected].folder, mTemplateNames, QSAppPrefs::The().GetDefaultTemplate());
    SelectRow(row);
    // SelectRow may leave the selection unchanged, as with an empty list, and then no signal
    // arrives. The button, details and icons are therefore brought up to date here in any case.
    mNewTemplateItemButton->setEnabled(!mTemplateNames.empty());
    mTemplateItemsTable->setFocus();
    UpdateSelectedTemplateUI();
    RefreshDeleteIcons();
}

int QKNewDocDialogController::GetSelectedRow() const {
    const QModelIndexList rows = mTemplateItemsTable->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// A row outside the list, such as -1, clears the selection instead of being ignored.
void QKNewDocDialogController::SelectRow(int row) {
    if (row < 0 || row >= static_cast<int>(mTemplateNames.size())) {
        mTemplateItemsTable->selectionModel()->clearSelection();
        return;
    }
    mTemplateItemsTable->selectionModel()->setCurrentIndex(
        mTemplateItems->index(row, kTextColumn),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    mTemplateItemsTable->scrollTo(mTemplateItems->index(row, kTextColumn),
                                  QAbstractItemView::PositionAtCenter);
}

// Does no range check. Callers test the row against mTemplateNames first, and that list has
// entries only once a category is selected.
QSFileSpec QKNewDocDialogController::TemplateFileSpec(int row) const {
    return QSFileSpec(mCategories[mIndexSelected].folder / mTemplateNames[row]);
}

void QKNewDocDialogController::UpdateSelectedTemplateUI() {
    const int row = GetSelectedRow();
    if (row < 0 || row >= static_cast<int>(mTemplateNames.size())) {
        mSelectedTemplateTitle->clear();
        mSelectedTemplateDesc->clear();
        mSelectedTemplatePreviewImage->clear();
        return;
    }
    const std::string path = TemplateFileSpec(row).GetPath();
    mSelectedTemplateTitle->setText(Stem(mTemplateNames[row]));
    mSelectedTemplateDesc->setText(QString::fromStdString(mPreviewMgr.GetDescription(path)));
    QPixmap picture;
    if (const std::shared_ptr<const std::string> image = mPreviewMgr.GetPreviewImage(path))
        picture = PreviewPicture(*image);
    // One fallback serves a template without a picture, broken bytes and a picture that is too
    // large.
    if (picture.isNull())
        picture = (ShowingUserTemplates() ? CategoryIcon(QSTemplateChooser::kUserTemplatesIcon)
                                          : TemplateIcon())
                      .pixmap(96, 96);
    // Fits the picture into the label's minimum size of 160 by 200 and keeps its proportions: 300
    // by 600 becomes 100 by 200, and a square becomes 160 by 160, smaller ones being enlarged.
    mSelectedTemplatePreviewImage->setPixmap(
        picture.scaled(mSelectedTemplatePreviewImage->minimumSize(), Qt::KeepAspectRatio,
                       Qt::SmoothTransformation));
}

// The mark appears on the hovered row and on the selected one, so two rows can carry it at once.
// It is only a picture; mouseDownInTable makes its own checks before deleting.
void QKNewDocDialogController::RefreshDeleteIcons() {
    const bool user = ShowingUserTemplates();
    const int selected = GetSelectedRow();
    for (int row = 0; row < mTemplateItems->rowCount(); ++row)
        mTemplateItems->item(row, kDeleteColumn)
            ->setIcon(user && (row == mHoverRow || row == selected) ? DeleteIcon() : QIcon());
}

void QKNewDocDialogController::hoverChanged(int row) {
    if (!ShowingUserTemplates() || row == mHoverRow)
        return;
    mHoverRow = row;
    RefreshDeleteIcons();
}

// False leaves the press to the table. Once the press is on a delete cell the result is true, even
// if the writer declines or the question cannot be asked, and in those cases nothing is deleted.
bool QKNewDocDialogController::mouseDownInTable(int row, int column) {
    if (!ShowingUserTemplates() || column != kDeleteColumn || row < 0 ||
        row >= static_cast<int>(mTemplateNames.size()))
        return false;
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (dialogs == nullptr)
        return true;
    const QSDialogType caution(std::make_unique<QSDialogTypeImp>(1));
    const int answer = dialogs->Alert(QSTemplateChooser::DeleteQuestion(mTemplateNames[row]),
                                      "This template will be moved to Trash.", 1, caution,
                                      nullptr, "Delete", "Cancel");
    if (answer != 0)
        return true;
    // Read before the rebuild, which selects the default template's row and would overwrite it.
    // The SelectRow below then replaces that selection, using the length of the list as just read
    // again.
    const int selected = GetSelectedRow();
    // A template that cannot be moved stays listed when the list is read again.
    QFile::moveToTrash(QString::fromStdString(TemplateFileSpec(row).GetPath()));
    RebuildFileBrowser();
    SelectRow(QSTemplateChooser::RowAfterDeletion(selected, row,
                                                  static_cast<int>(mTemplateNames.size())));
    return true;
}

void QKNewDocDialogController::newTemplate() {
    const int row = GetSelectedRow();
    const bool chosen = row >= 0 && row < static_cast<int>(mTemplateNames.size()) &&
                        !mCategories.empty();
    // Apply mode closes even when no row is selected. The stored spec then stays empty, which the
    // caller sees just as it sees Cancel.
    if (mApplyToCurrentDoc) {
        mDialog->hide();
        if (chosen)
            mTemplateFileSpec = TemplateFileSpec(row);
        mDialog->done(0);
        return;
    }
    if (!chosen) {
        if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
            const QSDialogType note(std::make_unique<QSDialogTypeImp>(0));
            dialogs->Alert(std::string(kNoSelection) + " \"OK\"", std::string(), 0, note, nullptr,
                           std::string(), std::string());
        }
        return;
    }
    const QSFileSpec file = TemplateFileSpec(row);
    // The next chooser starts at this template's category and row. Apply mode returns earlier and
    // leaves the preference alone.
    QSAppPrefs::The().SetDefaultTemplate(file);
    // Hidden first, so the chooser is off the screen while the template is being opened.
    mDialog->hide();
    if (QSApp* app = QSApp::Instance())
        app->OpenTemplate(file);
    mDialog->done(0);
}

// Ends with the same result code as newTemplate, so the value of exec tells nothing; only the
// stored spec shows whether a template was chosen.
void QKNewDocDialogController::cancel() {
    mDialog->hide();
    mDialog->done(0);
}

void QKShowNewDocDialog() {
    // Posted before the controller is built, so observers run before the template folders are
    // read.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->PostNotification(kShowingNotification, nullptr);
    QKNewDocDialogController controller;
    controller.GetDialog().exec();
}

QSFileSpec QKChooseTemplateToApply() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->PostNotification(kShowingNotification, nullptr);
    QKNewDocDialogController controller;
    controller.SetApplyToCurrentDoc();
    controller.SetApplyButtonTitle();
    controller.GetDialog().exec();
    // The getter gives a reference into the local controller; returning by value copies the spec
    // before the controller is destroyed.
    return controller.GetTemplateFileSpec();
}
