/*
 * Builds the scene pane and carries values between its widgets and the base controller. Finished
 * title edits and colour choices go to ApplyChanges, while the getters, setters and enablers are
 * overrides that read and write the widgets. The widgets are children of mView and die with it, so
 * the destructor looks at mView before touching them. Dragging the divider ends in
 * SetHideCastList, which stores whether the cast list is collapsed for the next construction to
 * restore.
 */
#include "navigator/qt/QKNavScenePropertiesController.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSNamedColor.h"
#include "core/prefs/QSPreference.h"
#include "navigator/qt/QKFillColorPopup.h"
#include "navigator/qt/QKNavCastListController.h"
#include "views/qt/edit/QKCocoaRozavTextEdit.h"
#include "views/qt/edit/QKSceneSummaryEditView.h"
#include "views/qt/widgets/QKColorPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>

#include <exception>

namespace {

constexpr int kSummaryHeight = 90;

void Post(const char* name) {
    QSNotificationCenter::The().PostNotification(name, nullptr);
}

} // namespace

// The order matters at the end: the pop-up is filled before RefreshData, because selecting an
// index in an empty combo box has no effect.
QKNavScenePropertiesController::QKNavScenePropertiesController()
    : mView(new QWidget), mColorPanel(&QKShowColorPanel) {
    mView->setObjectName(QStringLiteral("NavSceneProperties"));
    auto* layout = new QVBoxLayout(mView);
    layout->setContentsMargins(0, 0, 0, 0);
    mSplit = new QSplitter(Qt::Horizontal, mView);
    layout->addWidget(mSplit);
    auto* properties = new QWidget(mSplit);
    properties->setObjectName(QStringLiteral("scenePropertiesView"));
    mCastListView = new QWidget(mSplit);
    mCastListView->setObjectName(QStringLiteral("castListView"));
    mCastListView->setMinimumWidth(kCastListMinimumWidth);
    // Only the cast list's side may collapse; the properties stay visible however far the divider
    // is dragged, and they also take the extra width when the pane grows.
    mSplit->setCollapsible(0, false);
    mSplit->setStretchFactor(0, 1);
    auto* form = new QFormLayout(properties);
    mHeading = new QLabel(properties);
    // Plain text keeps a heading that contains something like <b> from being read as markup.
    mHeading->setTextFormat(Qt::PlainText);
    // Without an explicit minimum, a label asks for the width of its whole text, and a long
    // heading would keep the pane from narrowing.
    mHeading->setMinimumWidth(40);
    mTitle = new QLineEdit(properties);
    mTitle->setObjectName(QStringLiteral("titleTextField"));
    // The summary tells of its own focus.
    mSummary = new QKSceneSummaryEditView(properties);
    mSummary->setObjectName(QStringLiteral("summaryTextView"));
    mSummary->setMinimumHeight(kSummaryHeight);
    mColor = new QComboBox(properties);
    mColor->setObjectName(QStringLiteral("colorPopup"));
    form->addRow(tr("Heading:"), mHeading);
    form->addRow(tr("Title:"), mTitle);
    form->addRow(tr("Summary:"), mSummary);
    form->addRow(tr("Colour:"), mColor);
    mTitle->installEventFilter(this);
    connect(mTitle, &QLineEdit::editingFinished, this, [this] { ApplyChanges(); });
    // Qt emits activated only for the user's choice, so SetColorIndex can select an item without
    // applying a change.
    connect(mColor, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { ChooseColor(index); });
    // A divider dragged closer to the edge than the cast list's width collapses it.
    connect(mSplit, &QSplitter::splitterMoved, this, [this] {
        // A collapsed side has size 0: sizes of 400 and 0 mean hidden, 250 and 150 mean shown.
        const QList<int> sizes = mSplit->sizes();
        SetHideCastList(sizes.size() > 1 && sizes[1] == 0);
    });
    // The stored state goes straight into the member, not through SetHideCastList, so restoring it
    // neither writes the preference again nor reports a usage event.
    bool hide = false;
    QSPreference().GetBool(kHideCastListKey, hide);
    mHideCastList = hide;
    if (hide)
        mSplit->setSizes({1, 0});
    // The cast list of the scene fills the side across the divider.
    std::unique_ptr<QSNavCastListController> castList = std::make_unique<QKNavCastListController>(
        std::make_unique<QKNavCastListViewController>(mCastListView));
    SetCastListController(castList);
    FillColorPopup();
    RefreshData();
}

void QKNavScenePropertiesController::MakeFirstResponder() {
    if (mSummary != nullptr)
        mSummary->setFocus(Qt::OtherFocusReason);
}

// The splitter signals repeatedly during a drag; the comparison lets through only the moves that
// collapse or reopen the list.
void QKNavScenePropertiesController::SetHideCastList(bool hide) {
    if (hide == mHideCastList)
        return;
    mHideCastList = hide;
    QSPreference().SetBool(kHideCastListKey, hide);
    TrackAnalyticsEvent(hide ? QSUsageEvents::kEventHideCharacterInfo
                             : QSUsageEvents::kEventShowCharacterInfo,
                        QSUsageEvents::kCategoryNavigator, "");
}

// If the view was already deleted elsewhere, mTitle went with it and must not be touched.
// Otherwise the filter comes off first, so that deleting the view sends no title events to an
// object being destroyed.
QKNavScenePropertiesController::~QKNavScenePropertiesController() {
    if (!mView)
        return;
    mTitle->removeEventFilter(this);
    delete mView;
}

// The title's focus changes are only announced, not consumed: the base class returns false, and
// the field still handles the event itself.
bool QKNavScenePropertiesController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mTitle) {
        if (event->type() == QEvent::FocusIn)
            Post("Control Gained Focus");
        else if (event->type() == QEvent::FocusOut)
            Post("Control Lost Focus");
    }
    return QObject::eventFilter(watched, event);
}

// The item just after the named colours opens the panel: with 7 named colours, 0 to 6 go straight
// to ApplyChanges and 7 asks first. On cancel the pop-up already shows that item, so RefreshData
// puts the scene's own colour back. Exceptions stop here because Qt does not support them leaving
// a slot.
void QKNavScenePropertiesController::ChooseColor(int index) {
    try {
        if (index == QSNamedColor::GetColorCount()) {
            QSColor chosen;
            if (!mColorPanel || !mColorPanel(GetColor(), chosen)) {
                RefreshData();
                return;
            }
            SetColor(chosen);
        }
        ApplyChanges();
    } catch (const std::exception&) {
        // The pane shows the script as it is again; the failed change never reached it whole.
        RefreshData();
    }
}

std::string QKNavScenePropertiesController::GetTitleText() const {
    return mTitle != nullptr ? mTitle->text().toStdString() : std::string();
}

// Setting the same text again would move the cursor to the end and clear the selection and undo
// history, so an unchanged title is left alone.
void QKNavScenePropertiesController::SetTitleText(const std::string& text) {
    if (mTitle != nullptr && mTitle->text().toStdString() != text)
        mTitle->setText(QString::fromStdString(text));
}

int QKNavScenePropertiesController::GetColorIndex() const {
    return mColor != nullptr ? mColor->currentIndex() : -1;
}

void QKNavScenePropertiesController::SetColorIndex(int index) {
    if (mColor != nullptr)
        mColor->setCurrentIndex(index);
}

QSRozavTextEdit* QKNavScenePropertiesController::GetSummaryEdit() const {
    return mSummary != nullptr ? &mSummary->textEdit() : nullptr;
}

void QKNavScenePropertiesController::EnableTitle(bool enable) {
    if (mTitle != nullptr)
        mTitle->setEnabled(enable);
}

bool QKNavScenePropertiesController::IsTitleEnabled() const {
    return mTitle != nullptr && mTitle->isEnabled();
}

void QKNavScenePropertiesController::EnableHeading(bool enable) {
    if (mHeading != nullptr)
        mHeading->setEnabled(enable);
}

void QKNavScenePropertiesController::EnableSummary(bool enable) {
    if (mSummary != nullptr)
        mSummary->setEnabled(enable);
}

bool QKNavScenePropertiesController::IsSummaryEnabled() const {
    return mSummary != nullptr && mSummary->isEnabled();
}

void QKNavScenePropertiesController::EnableColor(bool enable) {
    if (mColor != nullptr)
        mColor->setEnabled(enable);
}

bool QKNavScenePropertiesController::IsColorEnabled() const {
    return mColor != nullptr && mColor->isEnabled();
}

std::string QKNavScenePropertiesController::GetHeadingText() const {
    return mHeading != nullptr ? mHeading->text().toStdString() : std::string();
}

void QKNavScenePropertiesController::SetHeadingText(const std::string& text) {
    if (mHeading == nullptr)
        return;
    const QString shown = QString::fromStdString(text);
    mHeading->setText(shown);
    mHeading->setToolTip(shown);
}

// Adding items to an empty combo box makes Qt select the first one. Putting the earlier index back
// keeps -1, no selection, as it was, and keeps a chosen item's position when the list is filled
// again.
void QKNavScenePropertiesController::FillColorPopup() {
    QSNavScenePropertiesController::FillColorPopup();
    if (mColor == nullptr)
        return;
    const int selected = mColor->currentIndex();
    QKFillColorPopup(*mColor);
    mColor->setCurrentIndex(selected);
}
