#include "navigator/qt/QKNavScenePropertiesController.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSNamedColor.h"
#include "navigator/qt/QKFillColorPopup.h"
#include "views/qt/edit/QKCocoaRozavTextEdit.h"
#include "views/qt/edit/QKRozavEditView.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <exception>

namespace {

constexpr int kSummaryHeight = 90;

void Post(const char* name) {
    QSNotificationCenter::The().PostNotification(name, nullptr);
}

} // namespace

QKNavScenePropertiesController::QKNavScenePropertiesController()
    : mView(new QWidget), mColorPanel(&QKShowColorPanel) {
    mView->setObjectName(QStringLiteral("NavSceneProperties"));
    auto* form = new QFormLayout(mView);
    mHeading = new QLabel(mView);
    mHeading->setTextFormat(Qt::PlainText);
    mHeading->setMinimumWidth(40);
    mTitle = new QLineEdit(mView);
    mTitle->setObjectName(QStringLiteral("titleTextField"));
    mSummary = new QKRozavEditView(mView);
    mSummary->setObjectName(QStringLiteral("summaryTextView"));
    mSummary->setMinimumHeight(kSummaryHeight);
    mColor = new QComboBox(mView);
    mColor->setObjectName(QStringLiteral("colorPopup"));
    form->addRow(tr("Heading:"), mHeading);
    form->addRow(tr("Title:"), mTitle);
    form->addRow(tr("Summary:"), mSummary);
    form->addRow(tr("Colour:"), mColor);
    for (QWidget* control : std::initializer_list<QWidget*>{mTitle, mSummary})
        control->installEventFilter(this);
    connect(mTitle, &QLineEdit::editingFinished, this, [this] { ApplyChanges(); });
    connect(mColor, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { ChooseColor(index); });
    FillColorPopup();
    RefreshData();
}

QKNavScenePropertiesController::~QKNavScenePropertiesController() {
    if (!mView)
        return;
    mTitle->removeEventFilter(this);
    mSummary->removeEventFilter(this);
    delete mView;
}

bool QKNavScenePropertiesController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mTitle || watched == mSummary) {
        if (event->type() == QEvent::FocusIn)
            Post("Control Gained Focus");
        else if (event->type() == QEvent::FocusOut)
            Post("Control Lost Focus");
    }
    return QObject::eventFilter(watched, event);
}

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

void QKNavScenePropertiesController::FillColorPopup() {
    QSNavScenePropertiesController::FillColorPopup();
    if (mColor == nullptr)
        return;
    const int selected = mColor->currentIndex();
    QKFillColorPopup(*mColor);
    mColor->setCurrentIndex(selected);
}
