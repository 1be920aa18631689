#include "characters/qt/QKHighlightCharactersDlg.h"

#include "characters/qt/QKCastHighlightingTableViewController.h"
#include "characters/qt/QKCharacterIcons.h"
#include "core/prefs/QSColorMenuMgr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCursor>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

QKHighlightCharactersDlg::QKHighlightCharactersDlg(QSScript& script, QWidget* parent)
    : QDialog(parent), mDialog(script), mChooser(&QKChooseHighlightColor) {
    setObjectName(QStringLiteral("HighlightCharacters"));
    setWindowTitle(tr("Highlight Characters"));
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    mTable = new QTableView(this);
    mModel = new QKCastHighlightingTableViewController(mDialog, this);
    mTable->setModel(mModel);
    mTable->setSelectionMode(QAbstractItemView::NoSelection);
    mTable->verticalHeader()->hide();
    mTable->horizontalHeader()->setStretchLastSection(true);
    mTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    mTable->setMinimumSize(280, 220);
    column->addWidget(mTable);
    mDisplayAll = new QCheckBox(tr("Display all"), this);
    column->addWidget(mDisplayAll);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    UpdateDisplayAll();

    connect(buttons, &QDialogButtonBox::accepted, this, &QKHighlightCharactersDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QKHighlightCharactersDlg::reject);
    connect(mModel, &QKCastHighlightingTableViewController::HighlightToggled, this,
            [this] { UpdateDisplayAll(); });
    connect(mDisplayAll, &QAbstractButton::clicked, this, [this](bool on) {
        mDialog.DisplayAll(on);
        mModel->Reload();
    });
    connect(mTable, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == QKCastHighlightingTableViewController::kColorColumn)
            ClickColor(index.row(), QCursor::pos());
    });
}

QKHighlightCharactersDlg::~QKHighlightCharactersDlg() {
    mTable->setModel(nullptr);
}

void QKHighlightCharactersDlg::UpdateDisplayAll() {
    mDisplayAll->setChecked(mDialog.IsDisplayAllOn());
}

void QKHighlightCharactersDlg::ClickColor(int row, const QPoint& at) {
    if (row < 0 || row >= mModel->rowCount())
        return;
    const QSColor current =
        mDialog.GetCharacterHighlight().At(static_cast<std::size_t>(row)).mHighlightColor;
    QSColor chosen = current;
    if (!mChooser || !mChooser(this, at, current, chosen))
        return;
    // The colour the row has changes nothing.
    mDialog.ChooseColor(static_cast<std::size_t>(row), chosen);
    mModel->Reload();
    UpdateDisplayAll();
}

void QKHighlightCharactersDlg::accept() {
    mDialog.OK();
    QDialog::accept();
}

void QKHighlightCharactersDlgFactory::RunHighlightCharactersDialog(QSScript& script) {
    auto* dialog = new QKHighlightCharactersDlg(script, QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

bool QKChooseHighlightColor(QWidget* owner, const QPoint& at, const QSColor& current,
                            QSColor& chosen) {
    QMenu menu(owner);
    for (const auto& item : QSColorMenuMgr::BuildColorMenuItems(0, &current)) {
        const QSColor color = QSColorMenuMgr::GetColorOfName(item->mTitle);
        // No colour is no highlight.
        if (item->mKind == "color" && color == QSColorMenuMgr::GetDefaultColor())
            continue;
        QAction* action = menu.addAction(QString::fromStdString(item->mTitle));
        action->setData(QString::fromStdString(item->mKind));
        if (item->mKind == "color") {
            action->setIcon(QKCharacterIcons::ColorPill(color));
            action->setCheckable(true);
            action->setChecked(item->mChecked);
        }
    }
    const QAction* picked = menu.exec(at);
    if (picked == nullptr)
        return false;
    if (picked->data().toString() != QLatin1String("color")) {
        const QColor custom = QColorDialog::getColor(QKCharacterIcons::ToQColor(current), owner,
                                                     QObject::tr("Highlight Colour"));
        if (!custom.isValid())
            return false;
        chosen = QKCharacterIcons::FromQColor(custom);
        return true;
    }
    chosen = QSColorMenuMgr::GetColorOfName(picked->text().toStdString());
    return true;
}
