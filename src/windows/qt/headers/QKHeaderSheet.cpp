/*
 * Runs the sheet that edits a paged text's header and footer and the switches for showing them.
 * The constructor reads the current options and makes both editors before it builds the window,
 * because the tabs take their views, texts and check marks from them. OK collects the switches,
 * applies them and then the texts, and closes; Cancel goes straight to closing. Every way out ends
 * in closeSheet, which also deletes a sheet started through Open.
 */
#include "windows/qt/headers/QKHeaderSheet.h"

#include "core/documents/QSDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/headers/QKHeaderFooterViewController.h"
#include "views/qt/headers/QKHeaderSheetDialogController.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <climits>
#include <utility>
#include <optional>

namespace range = qs::textinterface::range;

namespace {
constexpr const char* kHeaderTab = "Header";
constexpr const char* kFooterTab = "Footer";
constexpr const char* kOptionsTab = "Options";

constexpr int kSheetWidth = 480;
constexpr int kSheetHeight = 315;
constexpr unsigned kLeastResolution = 96;

// At 96 units per inch and 72 points per inch, the sheet's 480 by 315 points become 640 by 420
// units.
int ScaledFrame(int points) {
    return static_cast<int>(QSGraphics::PointsToDeviceUnits(points, kLeastResolution));
}

// The number in the field, blanks around it and a sign allowed; nothing for an empty field or
// one that holds no 32-bit number.
std::optional<int32_t> FieldNumber(const QLineEdit& field) {
    // Parsing in 64 bits lets the range check see numbers that are too large: the start page field
    // accepts ten digits, so 9999999999 can be typed, and it gives nothing here instead of a
    // wrapped value. A lone sign fails the parse.
    bool ok = false;
    const qlonglong number = field.text().trimmed().toLongLong(&ok);
    if (!ok || number < INT_MIN || number > INT_MAX)
        return std::nullopt;
    return static_cast<int32_t>(number);
}
} // namespace

QKHeaderSheet::QKHeaderSheet(QWidget* window, QSDocument* document, QSMultiPageText& pagedText,
                             bool titlePage)
    : mDocument(document), mPagedText(pagedText), mTitlePage(titlePage) {
    // Without a document no dialog is made, and Open takes the null dialog as its sign to give up.
    if (mDocument == nullptr)
        return;
    Init();
    mOpened = ReadOptions();
    mDialog = new QDialog(window);
    // The dialog controller must exist before BuildWindow, which hands its plain pointer to both
    // editors.
    mController = std::make_unique<QKHeaderSheetDialogController>(this);
    mHeaderEditor = std::make_unique<QKHeaderFooterViewController>(GetHeaderText());
    mFooterEditor = std::make_unique<QKHeaderFooterViewController>(GetFooterText());
    BuildWindow();
}

QKHeaderSheet::~QKHeaderSheet() {
    // The editors take their views out of the tabs as they go, then the window goes.
    mFooterEditor.reset();
    mHeaderEditor.reset();
    // Deleting null does nothing, so a sheet that never got a dialog ends here as well.
    delete mDialog.data();
}

void QKHeaderSheet::Open(QWidget* window, QSDocument* document, QSMultiPageText& pagedText,
                         bool titlePage) {
    auto* sheet = new QKHeaderSheet(window, document, pagedText, titlePage);
    if (sheet->mDialog == nullptr) {
        delete sheet;
        return;
    }
    // The dialog's open returns at once, so the sheet must outlive this call. The window owns it
    // as a child and deletes it if the window goes first; otherwise closeSheet does.
    sheet->setParent(window);
    sheet->mDeleteOnClose = true;
    sheet->mDialog->open();
}

void QKHeaderSheet::BuildWindow() {
    mDialog->setWindowTitle(QStringLiteral("Header and Footer"));
    mDialog->setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(mDialog);
    mTabs = new QTabWidget(mDialog);
    mTabs->addTab(BuildEditorTab(*mHeaderEditor), QString::fromUtf8(kHeaderTab));
    mTabs->addTab(BuildEditorTab(*mFooterEditor), QString::fromUtf8(kFooterTab));
    mTabs->addTab(BuildOptionsTab(), QString::fromUtf8(kOptionsTab));
    column->addWidget(mTabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, mDialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { doOk(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { cancel(); });
    column->addWidget(buttons);
    // Escape and the window's close button arrive here. closeSheet hides the dialog and does not
    // reject it, so the signal is not raised a second time.
    connect(mDialog, &QDialog::rejected, this, [this] { closeSheet(); });
    // Connected after the tabs are added, because adding the first tab already changes the current
    // index and would run tabChanged while the window is half built.
    connect(mTabs, &QTabWidget::currentChanged, this, [this](int index) { tabChanged(index); });
    // The window's frame in points, at the screen's resolution and never below 96 per inch.
    mDialog->resize(ScaledFrame(kSheetWidth), ScaledFrame(kSheetHeight));
    if (QKRozavTextView* view = mHeaderEditor->rozavTextView())
        view->setFocus();
}

QWidget* QKHeaderSheet::BuildEditorTab(QKHeaderFooterViewController& editor) {
    SetUpDisplay(editor);
    if (mTitlePage)
        return BuildTitlePageEditorTab(editor);
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    column->addWidget(editor.view(), 1);
    column->addWidget(editor.buttonBar());
    return tab;
}

QWidget* QKHeaderSheet::BuildTitlePageEditorTab(QKHeaderFooterViewController& editor) {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    // The text ends a little above the row of buttons.
    constexpr int kGap = 8;
    editor.view()->setFixedHeight(kTitlePageButtonY - kGap);
    column->addWidget(editor.view());
    column->addStretch(1);
    // The bar keeps the hidden buttons; the shown ones stand where a title page puts them.
    editor.buttonBar()->setParent(tab);
    editor.buttonBar()->hide();
    const std::pair<QPushButton*, int> placed[] = {
        {editor.pageBtn(), kTitlePagePageButtonX},
        {editor.dateBtn(), kTitlePageDateButtonX},
        {editor.fileNameButton(), kTitlePageFileNameButtonX}};
    // The buttons leave the bar's layout so that it cannot move them again. Changing the parent
    // hides a widget, hence the show at the end.
    for (const auto& [button, x] : placed) {
        editor.buttonBar()->layout()->removeWidget(button);
        button->setParent(tab);
        button->setGeometry(x, kTitlePageButtonY, kTitlePageButtonWidth, kTitlePageButtonHeight);
        button->show();
    }
    // The tab's layout knows nothing of the buttons placed by hand, so the minimum size has to
    // make room for the rightmost one and the row's height.
    tab->setMinimumSize(kTitlePageFileNameButtonX + kTitlePageButtonWidth,
                        kTitlePageButtonY + kTitlePageButtonHeight);
    return tab;
}

void QKHeaderSheet::SetUpDisplay(QKHeaderFooterViewController& editor) {
    editor.setHeaderDialog(mController.get());
    // This leaves the page, date and file name buttons, the three that BuildTitlePageEditorTab
    // places.
    if (mTitlePage) {
        for (QPushButton* button : {editor.sceneBtn(), editor.labelBtn(),
                                    editor.activeRevisionBtn(), editor.collatedRevisionBtn()})
            button->hide();
    }
    // The editor's address decides which text it gets, so both editors must be stored in their
    // members before this runs.
    const std::shared_ptr<QSRozavText>& text =
        &editor == mHeaderEditor.get() ? GetHeaderText() : GetFooterText();
    // The editor shows the text from the top left of its page area.
    QSGenericRect<int> area = text->Pages().GetPageAreaBounds();
    // Only the origin changes: an area of 468 by 36 at (72, 30) becomes 468 by 36 at (0, 0).
    area.x = area.y = 0;
    text->Drawing().SetPageAreaBounds(area);
}

QWidget* QKHeaderSheet::BuildOptionsTab() {
    auto* tab = new QWidget;
    auto* form = new QFormLayout(tab);
    mShowHeader = new QCheckBox(QStringLiteral("Show header"), tab);
    mShowHeaderFirstPage = new QCheckBox(QStringLiteral("Show header on first page"), tab);
    mShowFooter = new QCheckBox(QStringLiteral("Show footer"), tab);
    mShowFooterFirstPage = new QCheckBox(QStringLiteral("Show footer on first page"), tab);
    for (QCheckBox* box : {mShowHeader, mShowHeaderFirstPage, mShowFooter, mShowFooterFirstPage})
        form->addRow(box);
    // The boxes are filled before the toggled connections exist, so the first-page boxes get their
    // enabled state explicitly here; afterwards the connections keep it in step.
    mShowHeader->setChecked(mOpened.mDrawHeader);
    mShowHeaderFirstPage->setChecked(mOpened.mHeaderOnFirstPage);
    mShowHeaderFirstPage->setEnabled(mOpened.mDrawHeader);
    mShowFooter->setChecked(mOpened.mDrawFooter);
    mShowFooterFirstPage->setChecked(mOpened.mFooterOnFirstPage);
    mShowFooterFirstPage->setEnabled(mOpened.mDrawFooter);
    connect(mShowHeader, &QCheckBox::toggled, mShowHeaderFirstPage, &QWidget::setEnabled);
    connect(mShowFooter, &QCheckBox::toggled, mShowFooterFirstPage, &QWidget::setEnabled);

    mStartPageLabel = new QLabel(QStringLiteral("First page number:"), tab);
    mStartPage = new QLineEdit(QString::asprintf("%d", mOpened.mFirstPage), tab);
    mStartPage->setObjectName(QStringLiteral("startPage"));
    // While typing: empty, or one integer with blanks around it and its sign.
    mStartPage->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*([+-]?\\d{0,10})?\\s*")), mStartPage));
    form->addRow(mStartPageLabel, mStartPage);
    // The field is hidden, not left out, because doOk reads it on a title page too and gets back
    // the number it was filled with.
    if (mTitlePage) {
        mStartPageLabel->hide();
        mStartPage->hide();
    }
    return tab;
}

// Tabs are recognised by their captions, so the text given to addTab and the constants compared
// here must stay the same. Any other caption counts as the options tab.
void QKHeaderSheet::tabChanged(int index) {
    const QString name = mTabs->tabText(index);
    QKHeaderFooterViewController* editor = name == kHeaderTab   ? mHeaderEditor.get()
                                           : name == kFooterTab ? mFooterEditor.get()
                                                                : nullptr;
    if (editor == nullptr) {
        mStartPage->setFocus();
        return;
    }
    // Each text tab starts an undo history of its own.
    Clear();
    if (QKRozavTextView* view = editor->rozavTextView()) {
        view->update();
        view->setFocus();
    }
}

// Null before the tabs are built and while the options tab is current, so callers have to check
// the result.
std::shared_ptr<QSRozavText> QKHeaderSheet::GetActiveText() {
    if (mTabs == nullptr)
        return nullptr;
    const QString name = mTabs->tabText(mTabs->currentIndex());
    if (name == kHeaderTab)
        return GetHeaderText();
    if (name == kFooterTab)
        return GetFooterText();
    return nullptr;
}

QSHeaderMgr* QKHeaderSheet::GetHeaderMgr() {
    return &mPagedText.GetHeaderMgr();
}

void QKHeaderSheet::UpdateDocument() {
    // The layout is recalculated over the whole document before the painted surface is
    // invalidated, so the next paint finds the new layout.
    mPagedText.RecalcRange(range::DOCUMENT);
    mPagedText.InvalidatePaintSurface();
    if (mDocument != nullptr)
        mDocument->SetModified(true);
}

void QKHeaderSheet::doOk() {
    Options options;
    options.mDrawHeader = mShowHeader->isChecked();
    // A first-page box is read even while it is disabled, so its choice is kept when the header or
    // footer is switched off.
    options.mHeaderOnFirstPage = mShowHeaderFirstPage->isChecked();
    // A field without a valid number keeps the one read at opening: opened with 3, an emptied
    // field gives 3 and "12" gives 12.
    options.mFirstPage = FieldNumber(*mStartPage).value_or(mOpened.mFirstPage);
    options.mDrawFooter = mShowFooter->isChecked();
    options.mFooterOnFirstPage = mShowFooterFirstPage->isChecked();
    ApplyOptions(options);
    // The texts go back and the document is laid out once, with the new switches.
    ApplyChanges();
    closeSheet();
}

void QKHeaderSheet::cancel() {
    // Neither ApplyOptions nor ApplyChanges runs on this path, so the state of the boxes is
    // dropped.
    closeSheet();
}

void QKHeaderSheet::closeSheet() {
    // When the dialog was rejected it is already hidden by now; after OK or Cancel it is still
    // visible.
    if (mDialog && mDialog->isVisible())
        mDialog->hide();
    // The script view behind shows the new header and footer.
    if (QWidget* parent = mDialog ? mDialog->parentWidget() : nullptr)
        if (auto* view = dynamic_cast<QKRozavTextView*>(QKResponderChain::FirstResponder(parent)))
            view->update();
    // Deletion waits for the event loop because this runs inside a signal of the dialog or its
    // buttons, which the sheet's destructor deletes.
    if (mDeleteOnClose)
        deleteLater();
}
