/*
 * Ties a table of data source rows to one set of font controls, with edits going into the selected
 * row's working description at once. Selecting a row fills the controls through
 * UpdateDisplayWithItem; a control change goes through UpdateSampleText, which stores the controls
 * in the row and restyles the sample from it. mUpdating keeps the first path from setting off the
 * second while the controls are half filled. Each style has a style bit and a valid bit, and a
 * cleared valid bit means mixed. Nothing is applied until DoFontDialog sees the window accepted.
 */
#include "dialogs/qt/fonts/QKFontDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSDialogFactory.h"
#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "dialogs/qt/colors/QKColorSwatch.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontFamilyProvider.h"
#include "text/qt/QKStyleBridge.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKColorPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Parallel to mStyleBoxes and to the titles in the constructor: one index names the bit, the box
// and its label, so all three must keep the same order.
constexpr std::array<uint64_t, 4> kStyleBits = {QSFontSpec::kBold, QSFontSpec::kItalic,
                                                QSFontSpec::kUnderline, QSFontSpec::kStrikeout};
constexpr std::array<int, 13> kSizes = {8, 9, 10, 11, 12, 13, 14, 16, 18, 24, 36, 48, 72};
// Serves both as the menu text and as the value compared with the current text, so the two uses
// must stay the same string.
constexpr const char* kMixed = "Mixed";
constexpr int kMinimumSize = 1;
constexpr int kMaximumSize = 200;
constexpr int kSampleWidth = 550;
constexpr int kSampleHeight = 70;

// Reads the text rather than the index, because the size box is editable. " 12 " gives 12, while
// "12.5", "abc" and an empty box give 0, which callers treat as no size.
int SizeOf(const QComboBox& sizes) {
    bool number = false;
    const int value = sizes.currentText().trimmed().toInt(&number);
    return number ? value : 0;
}

} // namespace

// The position in this array is the index in the capitalisation menu, 0 being the entry that sets
// neither bit. The "Mixed" entry, added later at index 3, has no bit here.
const std::array<uint64_t, 3>& QKFontDialog::GetCapStyleBits() {
    static constexpr std::array<uint64_t, 3> kBits = {0, QSFontSpec::kAllCaps,
                                                      QSFontSpec::kAllLower};
    return kBits;
}

// The widgets are children of mWindow and go with it, so the raw pointers kept here own nothing.
// The controls are filled before their signals are connected, and the first row is selected last,
// so that its selection reaches UpdateDisplayWithItem.
QKFontDialog::QKFontDialog(std::shared_ptr<QSFontDialogDataSource> dataSource, QWidget* parent)
    : mDataSource(std::move(dataSource)),
      mSampleText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true)),
      mWindow(std::make_unique<QDialog>(parent)) {
    mWindow->setObjectName("FontDialog");
    mWindow->setWindowTitle(tr("Font"));
    mTable = new QTableView(mWindow.get());
    mModel = new QStandardItemModel(mTable);
    mTable->setModel(mModel);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->horizontalHeader()->hide();
    mTable->horizontalHeader()->setStretchLastSection(true);
    mTable->verticalHeader()->hide();
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One model row is appended for each data source item, headers included, so a table row number
    // is also the index for GetItem.
    for (size_t index = 0; index < mDataSource->GetItemCount(); ++index) {
        const QSFontDialogItem& row = mDataSource->GetItem(index);
        auto* item = new QStandardItem(QString::fromStdString(row.GetName()));
        // Only editable rows can be selected, with the mouse or the keyboard.
        item->setFlags(row.GetType() == QSFontDialogItemType::Editable
                           ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                           : Qt::NoItemFlags);
        if (row.GetType() == QSFontDialogItemType::Header) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        mModel->appendRow(item);
    }

    auto* fontLabel = new QLabel(tr("Font:"), mWindow.get());
    mFontPopup = new QComboBox(mWindow.get());
    // Without a provider the font menu simply stays empty.
    if (const QSFontFamilyProvider* families =
            QSAbstractSingleton<QSFontFamilyProvider>::Instance())
        for (const std::string& family : families->GetAvailableFontFamilies())
            mFontPopup->addItem(QString::fromStdString(family));
    auto* sizeLabel = new QLabel(tr("Size:"), mWindow.get());
    mSizePopup = new QComboBox(mWindow.get());
    mSizePopup->setEditable(true);
    for (const int size : kSizes)
        mSizePopup->addItem(QString::number(size));
    auto* colorLabel = new QLabel(tr("Text Colour:"), mWindow.get());
    mColorWell = new QPushButton(mWindow.get());
    auto* highlightLabel = new QLabel(tr("Highlight:"), mWindow.get());
    mHighlightWell = new QPushButton(mWindow.get());
    const char* styleTitles[] = {"Bold", "Italic", "Underline", "Strike-out"};
    for (size_t index = 0; index < mStyleBoxes.size(); ++index) {
        mStyleBoxes[index] = new QCheckBox(tr(styleTitles[index]), mWindow.get());
        mStyleBoxes[index]->setTristate(true);
    }
    auto* capitalizationLabel = new QLabel(tr("Capitalisation:"), mWindow.get());
    mCapitalization = new QComboBox(mWindow.get());
    mCapitalization->addItems({"As Typed", "All Caps", "All Lowercase"});
    // The text wraps at the view's width.
    mSampleText->Drawing().SetFitPageAreaToSurface(true);
    mSampleView = new QKRozavTextView(mWindow.get());
    mSampleView->setObjectName("sample");
    mSampleView->setFixedSize(kSampleWidth, kSampleHeight);
    mSampleView->setTheRozavText(mSampleText);
    mSampleText->InsertText(tr("The quick brown fox jumps over the lazy dog.").toStdString(),
                            qs::textinterface::range::SELECTION, false, false);
    // UpdateDisplayWithItem casts the index in this array to QSFontDialogControlID, so the order
    // must follow that enumeration. Labels have entries of their own and are enabled separately
    // from their controls.
    mControls = {fontLabel,          mFontPopup,          sizeLabel,       mSizePopup,
                 colorLabel,         mColorWell,          highlightLabel,  mHighlightWell,
                 mStyleBoxes[0],     mStyleBoxes[1],      mStyleBoxes[2],  mStyleBoxes[3],
                 mCapitalization};

    auto* form = new QFormLayout;
    form->addRow(fontLabel, mFontPopup);
    form->addRow(sizeLabel, mSizePopup);
    form->addRow(colorLabel, mColorWell);
    form->addRow(highlightLabel, mHighlightWell);
    auto* styles = new QHBoxLayout;
    for (QCheckBox* box : mStyleBoxes)
        styles->addWidget(box);
    form->addRow(styles);
    form->addRow(capitalizationLabel, mCapitalization);
    auto* columns = new QHBoxLayout;
    columns->addWidget(mTable);
    columns->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         mWindow.get());
    auto* layout = new QVBoxLayout(mWindow.get());
    layout->addLayout(columns);
    layout->addWidget(mSampleView);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QKFontDialog::Ok);
    connect(buttons, &QDialogButtonBox::rejected, mWindow.get(), &QDialog::reject);
    connect(mTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    UpdateDisplayWithItem(mDataSource->GetItem(current.row()));
            });
    connect(mFontPopup, &QComboBox::currentIndexChanged, this,
            [this] { UpdateSampleText(mFontPopup); });
    connect(mSizePopup, &QComboBox::currentTextChanged, this,
            [this] { UpdateSampleText(mSizePopup); });
    connect(mCapitalization, &QComboBox::currentIndexChanged, this,
            [this] { UpdateSampleText(mCapitalization); });
    // The clicked signal is not emitted by setCheckState, so filling the boxes from a row, or
    // correcting a mixed box in UpdateSampleText, does not come back through here.
    for (QCheckBox* box : mStyleBoxes)
        connect(box, &QCheckBox::clicked, this, [this, box] { UpdateSampleText(box); });
    connect(mColorWell, &QPushButton::clicked, this,
            [this] { PickColor(*mColorWell, mTextColor); });
    connect(mHighlightWell, &QPushButton::clicked, this,
            [this] { PickColor(*mHighlightWell, mHighlightColor); });

    // The row the caller named, else the first that can be edited.
    int first = static_cast<int>(mDataSource->IndexForIdentifier(mDataSource->GetIdentifier()));
    // A negative index, or a row that is not editable, starts a search from the top. With a header
    // at 0 and editable rows at 1 and 2, an unknown identifier selects row 1; with no editable row
    // nothing is selected.
    if (first < 0 || mDataSource->GetItem(first).GetType() != QSFontDialogItemType::Editable) {
        first = -1;
        for (size_t index = 0; index < mDataSource->GetItemCount() && first < 0; ++index)
            if (mDataSource->GetItem(index).GetType() == QSFontDialogItemType::Editable)
                first = static_cast<int>(index);
    }
    if (first >= 0)
        SelectRow(first);
}

QKFontDialog::~QKFontDialog() = default;

int QKFontDialog::GetSelectedRow() const {
    const QModelIndex current = mTable->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Moving the current index to another row emits currentRowChanged, which loads that row into the
// controls. ClearAndSelect keeps the highlighted row and the current row the same.
void QKFontDialog::SelectRow(int row) {
    mTable->selectionModel()->setCurrentIndex(mModel->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect);
}

// The edits stay in the data source's rows while the window runs, and Apply is reached only when
// it was accepted.
bool QKFontDialog::DoFontDialog() {
    if (mWindow->exec() != QDialog::Accepted)
        return false;
    mDataSource->Apply();
    return true;
}

void QKFontDialog::Ok() {
    // Text that is not a whole number reads as 0 and is therefore refused along with sizes out of
    // range.
    const int size = SizeOf(*mSizePopup);
    if (size >= kMinimumSize && size <= kMaximumSize) {
        mWindow->accept();
        return;
    }
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance())
        dialogs->Alert("Enter a font size between 1 and 200", std::string(), QSAlertType::OK,
                       QSDialogTypeStop, nullptr, std::string(), std::string());
}

// Expects the row that is current in the table, since the closing UpdateSampleText stores the
// controls in the selected row, not in the argument.
void QKFontDialog::UpdateDisplayWithItem(QSFontDialogItem& row) {
    const QSFontDesc desc = row.GetFontDesc();
    // Setting the menus emits their change signals. Without the flag, the first of them would
    // write the controls still showing the previous row into this one.
    mUpdating = true;
    mFontPopup->setCurrentText(QString::fromStdString(desc.GetName()));
    mSizePopup->setCurrentText(desc.IsSizeValid() ? QString::number(desc.GetSize()) : QString());
    mTextColor = desc.GetTextColor();
    mHighlightColor = desc.GetBackgroundColor();
    ShowColor(*mColorWell, mTextColor);
    ShowColor(*mHighlightWell, mHighlightColor);
    UpdateStyleOptionsWithFontDesc(desc);
    mUpdating = false;
    // Called with the flag down again, or it would return at once and leave the sample in the
    // previous row's font.
    UpdateSampleText(nullptr);
    for (size_t id = 0; id < mControls.size(); ++id)
        mControls[id]->setEnabled(row.IsControlEnabled(static_cast<QSFontDialogControlID>(id)));
}

// Each box shows mixed when its valid bit is clear, whatever the style bit says. The
// capitalisation menu stands for two bits at once, so its entry has to be worked out from both.
void QKFontDialog::UpdateStyleOptionsWithFontDesc(const QSFontDesc& desc) {
    const uint64_t style = desc.GetStyle();
    const uint64_t valid = desc.GetValidStyleMask();
    for (size_t index = 0; index < mStyleBoxes.size(); ++index) {
        const uint64_t bit = kStyleBits[index];
        mStyleBoxes[index]->setCheckState(!(valid & bit) ? Qt::PartiallyChecked
                                          : (style & bit) ? Qt::Checked
                                                          : Qt::Unchecked);
    }
    mCapitalization->setCurrentIndex(0);
    // The candidate is a menu index, -1 until one fits. With only kAllCaps set and both bits
    // valid, index 0 is passed over, index 1 becomes the candidate and index 2 changes nothing, so
    // "All Caps" is shown.
    int candidate = -1;
    bool mixed = false;
    const std::array<uint64_t, 3>& caps = GetCapStyleBits();
    for (size_t index = 0; index < caps.size(); ++index) {
        const uint64_t bit = caps[index];
        if (bit == 0) {
            if ((style & (QSFontSpec::kAllCaps | QSFontSpec::kAllLower)) == 0)
                candidate = static_cast<int>(index);
            continue;
        }
        if (!(valid & bit)) {
            mixed = true;
        } else if (style & bit) {
            // Both capitalisation bits are set: kAllCaps made the candidate 1 and kAllLower is
            // found as well, which no single entry can show.
            if (candidate > 0) {
                mixed = true;
                break;
            }
            candidate = static_cast<int>(index);
        }
    }
    if (mixed) {
        // The entry is added on first need and then stays, so the search keeps later mixed rows
        // from adding it again.
        if (mCapitalization->findText(kMixed) < 0)
            mCapitalization->addItem(kMixed);
        mCapitalization->setCurrentText(kMixed);
    } else if (candidate >= 0) {
        mCapitalization->setCurrentIndex(candidate);
    }
}

// Starts from the bits the row already has, so style bits that no control here shows pass through
// unchanged.
void QKFontDialog::FontDescFromStyleOptions() {
    const int selected = GetSelectedRow();
    if (selected < 0)
        return;
    QSFontDialogItem& row = mDataSource->GetItem(selected);
    const QSFontDesc working = row.GetFontDesc();
    uint64_t style = working.GetStyle();
    uint64_t valid = working.GetValidStyleMask();
    for (size_t index = 0; index < mStyleBoxes.size(); ++index) {
        const uint64_t bit = kStyleBits[index];
        switch (mStyleBoxes[index]->checkState()) {
        case Qt::Checked:
            style |= bit;
            valid |= bit;
            break;
        case Qt::Unchecked:
            style &= ~bit;
            valid |= bit;
            break;
        default:
            // A mixed box only withdraws the valid bit; the style bit stays as the row had it.
            valid &= ~bit;
            break;
        }
    }
    const uint64_t capBits = QSFontSpec::kAllCaps | QSFontSpec::kAllLower;
    if (mCapitalization->currentText() != kMixed) {
        // Both bits are cleared before one is set, so going from "All Caps" to "All Lowercase"
        // cannot leave the two set together.
        style &= ~capBits;
        valid |= capBits;
        const int index = mCapitalization->currentIndex();
        if (index >= 0 && index < 3)
            style |= GetCapStyleBits()[index];
    } else {
        valid &= ~capBits;
    }
    // Built afresh, so a name or size that the controls cannot supply stays unset instead of being
    // carried over from the row.
    QSFontDesc desc;
    desc.SetStyle(style);
    desc.SetValidStyleMask(valid);
    if (mFontPopup->currentIndex() >= 0 || !mFontPopup->currentText().isEmpty())
        desc.SetName(mFontPopup->currentText().toStdString());
    const int size = SizeOf(*mSizePopup);
    if (size >= kMinimumSize && size <= kMaximumSize) {
        desc.SetSize(size);
    } else if (size != 0) {
        // A number out of range is replaced in the box by the size of the row's target. Typing 300
        // stores 3, then 30, and at the third digit the box returns to the target's size. An empty
        // box reads as 0 and is left alone, so that a new number can be typed.
        const int target = row.GetTargetFontDesc().GetSize();
        // The flag stops the corrected text from starting another store while this one is
        // unfinished.
        mUpdating = true;
        mSizePopup->setCurrentText(QString::number(target));
        mUpdating = false;
        desc.SetSize(target);
    }
    // Text always gets a colour, black in place of none, whereas a highlight of none is kept as it
    // is.
    desc.SetTextColor(mTextColor == QSColor::kNone ? QSColor::kBlack : mTextColor);
    desc.SetBackgroundColor(mHighlightColor);
    row.SetFontDesc(desc);
}

// Takes the control that changed, or null when a whole row was loaded; the sender matters only for
// check boxes. A tristate box steps from unchecked to mixed on a click, and the correction below
// turns that into checked.
void QKFontDialog::UpdateSampleText(QObject* sender) {
    if (mUpdating)
        return;
    // A click never leaves a box mixed.
    if (auto* box = qobject_cast<QCheckBox*>(sender);
        box && box->checkState() == Qt::PartiallyChecked)
        box->setCheckState(Qt::Checked);
    // Must come before the row is read below, since the sample is drawn from the stored
    // description and not from the controls.
    FontDescFromStyleOptions();
    const int selected = GetSelectedRow();
    if (selected < 0)
        return;
    const QSFontDesc& desc = mDataSource->GetItem(selected).GetWorkingFontDesc();
    mSampleText->Selection().SetSelection(QSRangeSpec(0, 0), false);
    {
        // The inner block limits the suspension to the font change, so it is over before the view
        // is asked to repaint.
        const StSuspendTextDrawing suspended(*mSampleText, true);
        mSampleText->SetFontSpec(desc, qs::textinterface::range::DOCUMENT, false);
    }
    mSampleText->Appearance().SetSampleTextMode(true);
    mSampleView->setNeedsDisplay();
}

// A colour of none and an invalid one are both handed to the swatch as an invalid QColor.
void QKFontDialog::ShowColor(QPushButton& well, const QSColor& color) {
    well.setIcon(QIcon(QKColorSwatch::Make(color == QSColor::kNone || !color.IsValid()
                                               ? QColor()
                                               : QKToQColor(color))));
}

// The colour is a reference to mTextColor or mHighlightColor. It has to be assigned before
// UpdateSampleText runs, because the stored description takes its colours from those members. A
// cancelled panel changes nothing.
void QKFontDialog::PickColor(QPushButton& well, QSColor& color) {
    QSColor chosen;
    if (!QKShowColorPanel(color, chosen))
        return;
    color = chosen;
    ShowColor(well, color);
    UpdateSampleText(&well);
}
