/*
 * Lays out a pane of character statistics: two trait pop-ups, three pie charts with captions, a
 * popover of scene options and a button that saves the charts as a PNG. A choice runs one way: the
 * trait pop-up sets the trait and refills its attribute pop-up, whose title becomes the trait
 * value, and the minimum count follows. Refills block the widgets' signals and then make the next
 * call of that chain directly. The base class holds the choices and supplies the series, which
 * RefreshData passes to the charts. Certain notifications run RefreshControls, which goes through
 * the whole chain again.
 */
#include "navigator/qt/QKNavCharactersController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSApplicationLauncher.h"
#include "core/base/QSDialogType.h"
#include "core/documents/QSDocument.h"
#include "core/base/QSException.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/files/QSFileSpec.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSDialogFactory.h"
#include "navigator/qt/QKPieChartView.h"
#include "navigator/qt/QKPopoverFrame.h"
#include "navigator/tables/QSTableCellUpdateMessage.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

namespace names = QSNotificationNames;

// 300 pixels per inch.
constexpr int kCaptureDotsPerMeter = 11811;

// The names after which the pop-ups are filled again.
constexpr const char* kControlNames[] = {"Table Column Added", names::kCharacterTraitDeleted,
                                         names::kCharacterTraitRenamed,
                                         names::kCharacterTraitAdded, names::kPaneActivated,
                                         names::kDocumentClosed};

QString FromUTF8(const std::string& text) {
    return QString::fromStdString(text);
}

// An empty pop-up has index -1 and gives an empty string, the same as the blank first item of the
// second pop-ups, so both read as no choice.
std::string SelectedTitle(const QComboBox* popup) {
    return popup->currentIndex() >= 0 ? popup->currentText().toStdString() : std::string();
}

// Selects the item of the title, else the first.
void SelectTitle(QComboBox* popup, const std::string& title) {
    const int found = popup->findText(FromUTF8(title), Qt::MatchExactly | Qt::MatchCaseSensitive);
    popup->setCurrentIndex(found >= 0 ? found : (popup->count() > 0 ? 0 : -1));
}

// Escapes before adding the tags, so that a name with angle brackets or an ampersand appears as
// typed in a rich-text label.
QString Bold(const QString& text) {
    return QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>");
}

// Without a dialog factory the message is dropped, and the false returned by Capture is the only
// sign of the failure.
void Alert(const std::string& message, const std::string& detail) {
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
        const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
        dialogs->Alert(message, detail, 0, standard, nullptr, std::string(), std::string());
    }
}

} // namespace

QKNavCharactersController::QKNavCharactersController() : mView(new QWidget) {
    mView->setObjectName(QStringLiteral("NavCharacters"));
    auto* column = new QVBoxLayout(mView);
    column->setContentsMargins(4, 4, 4, 4);
    auto* traits = new QGridLayout;
    for (int index = 0; index < 2; ++index) {
        mTraitPopups[index] = new QComboBox(mView);
        mTraitPopups[index]->setObjectName(index == 0 ? QStringLiteral("traitNames")
                                                      : QStringLiteral("traitNames2"));
        traits->addWidget(new QLabel(index == 0 ? tr("Trait 1:") : tr("Trait 2:"), mView), index,
                          0);
        traits->addWidget(mTraitPopups[index], index, 1);
        // The activated signal comes from a choice by the user and not from setCurrentIndex, so
        // code that selects an item has to call the handler itself.
        connect(mTraitPopups[index], QOverload<int>::of(&QComboBox::activated), this,
                [this, index] { SelectTraitFromPopup(index); });
    }
    mCaptureButton = new QToolButton(mView);
    mCaptureButton->setText(tr("Capture"));
    mCaptureButton->setToolTip(tr("Save the charts as a picture and open it"));
    traits->addWidget(mCaptureButton, 0, 2);
    column->addLayout(traits);

    auto* charts = new QGridLayout;
    for (int index = 0; index < 3; ++index) {
        mCharts[index] = new QKPieChartView(mView);
        mCharts[index]->setMinimumSize(90, 90);
        charts->addWidget(mCharts[index], 1, index);
    }
    mCharts[2]->SetShouldAngleLabel(false);
    for (int index = 0; index < 2; ++index) {
        mTraitCaptions[index] = new QLabel(mView);
        // Plain text, because RefreshCaptions inserts the trait names unescaped. The scenes
        // caption is rich text and escapes its values instead.
        mTraitCaptions[index]->setTextFormat(Qt::PlainText);
        mTraitCaptions[index]->setWordWrap(true);
        charts->addWidget(mTraitCaptions[index], 0, index);
    }
    auto* scenesRow = new QHBoxLayout;
    mScenesCaption = new QLabel(mView);
    mScenesCaption->setTextFormat(Qt::RichText);
    mScenesCaption->setWordWrap(true);
    mScenesButton = new QToolButton(mView);
    mScenesButton->setText(QStringLiteral("…"));
    mScenesButton->setToolTip(tr("Scene options"));
    scenesRow->addWidget(mScenesCaption, 1);
    scenesRow->addWidget(mScenesButton);
    charts->addLayout(scenesRow, 0, 2);
    // The three charts share the width alike.
    for (int index = 0; index < 3; ++index)
        charts->setColumnStretch(index, 1);
    column->addLayout(charts, 1);

    mScenesPopup = new QKPopoverFrame(mView);
    mScenesPopup->SetShouldClose([this](const QWidget* pressed, const QPoint& globalPos) {
        return ScenesOptionsShouldClose(pressed, globalPos);
    });
    auto* options = new QGridLayout(mScenesPopup);
    for (int index = 0; index < 2; ++index) {
        mAttributePopups[index] = new QComboBox(mScenesPopup);
        mAttributePopups[index]->setObjectName(index == 0 ? QStringLiteral("traitAttributeNames")
                                                          : QStringLiteral("traitAttributeNames2"));
        options->addWidget(new QLabel(index == 0 ? tr("Attribute 1:") : tr("Attribute 2:"),
                                      mScenesPopup),
                           index, 0);
        options->addWidget(mAttributePopups[index], index, 1);
        connect(mAttributePopups[index], QOverload<int>::of(&QComboBox::activated), this,
                [this, index] { SelectAttributeFromPopup(index); });
    }
    mMinCount = new QSpinBox(mScenesPopup);
    mMinCount->setObjectName(QStringLiteral("traitAttributeMinCount"));
    // The top of 999 matches the cap applied wherever a stored count is written to this field.
    mMinCount->setRange(0, 999);
    options->addWidget(new QLabel(tr("At least:"), mScenesPopup), 2, 0);
    options->addWidget(mMinCount, 2, 1);
    connect(mMinCount, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { SetMinCountFromField(); });
    connect(mScenesButton, &QToolButton::clicked, this, [this] { ShowScenesOptions(); });
    connect(mCaptureButton, &QToolButton::clicked, this, [this] { Capture(); });

    // Needs all the widgets in place: RefreshData writes to the charts, the captions and the
    // second attribute pop-up, RefreshControls to the pop-ups and the count.
    RefreshData();
    RefreshControls();
}

QKNavCharactersController::~QKNavCharactersController() {
    // Observing ends first, so that no notification reaches Notify once the widgets are gone. The
    // popover was made on mView and is deleted before it, while it can still leave its parent in
    // the ordinary way.
    StopObserving();
    delete mScenesPopup;
    delete mView;
}

void QKNavCharactersController::RefreshData() {
    // The base goes first, because the getters below read the series it holds.
    QSNavCharactersController::RefreshData();
    const auto pair = [](const std::array<QSPieChartSeries, 2>& rings) {
        return std::vector<QSPieChartSeries>(rings.begin(), rings.end());
    };
    mCharts[0]->SetValues(pair(GetCharacterCharts()));
    mCharts[1]->SetValues(pair(GetDialogueCharts()));
    mCharts[2]->SetValues({GetAppearanceChart(), GetSpeakingChart()});
    RefreshScenesCaption();
    RefreshCaptions();
}

void QKNavCharactersController::StartObserving() {
    QSNavCharactersController::StartObserving();
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : kControlNames)
        center.AddObserver(static_cast<QSNavBottomPaneObserver*>(this), name, nullptr);
}

void QKNavCharactersController::Notify(const QSNotification& notification) {
    QSNavCharactersController::Notify(notification);
    const std::string name = notification.GetName();
    // The base has already handled the notification by now. Any name outside the list, other than
    // the table cell update, leaves the pop-ups as they are.
    const bool refill =
        name == QSTableCellUpdateMessage::kName ||
        std::any_of(std::begin(kControlNames), std::end(kControlNames),
                    [&](const char* candidate) { return name == candidate; });
    if (refill)
        RefreshControls();
}

void QKNavCharactersController::SetControlsEnabled(bool enabled) {
    for (QComboBox* popup : mTraitPopups)
        popup->setEnabled(enabled);
    mAttributePopups[0]->setEnabled(enabled);
    // The second attribute needs two conditions: the pane is enabled, and there is a second trait
    // that differs from the first. RefreshCaptions applies the same pair when the traits change.
    mAttributePopups[1]->setEnabled(enabled && !mDisableSecondAttribute);
    mMinCount->setEnabled(enabled);
}

void QKNavCharactersController::RefreshControls() {
    // The first trait has to be settled before the second, whose refill compares the two names to
    // decide whether a second attribute exists.
    FillTraitPopup(0);
    FillTraitPopup(1);
    const QSignalBlocker quiet(mMinCount);
    mMinCount->setValue(static_cast<int>(std::min<std::uint64_t>(GetMinCount(), 999)));
}

void QKNavCharactersController::FillTraitPopup(int index) {
    QComboBox* popup = mTraitPopups[index];
    // The choice survives the refill by its title. If that trait is gone, SelectTitle takes the
    // first item and the call at the end stores it: with Role deleted from Age and Role, a first
    // trait of Role becomes Age, while a second trait of Role becomes blank.
    const std::string remembered = GetTraitName(index);
    {
        const QSignalBlocker quiet(popup);
        popup->clear();
        if (index > 0)
            popup->addItem(QString());
        // The traits are kept without regard to case; the pop-up lists them by their bytes.
        std::vector<std::string> traits;
        for (const auto& trait : GetTraits())
            traits.push_back(trait.first);
        std::sort(traits.begin(), traits.end());
        for (const std::string& trait : traits)
            popup->addItem(FromUTF8(trait));
        SelectTitle(popup, remembered);
    }
    SelectTraitFromPopup(index);
}

void QKNavCharactersController::SelectTraitFromPopup(int index) {
    QComboBox* attributes = mAttributePopups[index];
    SelectTrait(index, SelectedTitle(mTraitPopups[index]));
    const std::string remembered = GetTraitValue(index);
    {
        const QSignalBlocker quiet(attributes);
        const QSignalBlocker quietCount(mMinCount);
        attributes->clear();
        // The field must hold the stored count before SelectAttributeFromPopup runs, since that
        // call writes the field back; a new spin box would otherwise overwrite the count with its
        // 0. The cap takes part in this: a stored 1500 is shown as 999 and then kept as 999.
        mMinCount->setValue(static_cast<int>(std::min<std::uint64_t>(GetMinCount(), 999)));
        // With no second trait, or the same trait twice, there are no values to choose from, and
        // the pop-up holds just a placeholder.
        if (index > 0 && (GetTraitName(1).empty() || GetTraitName(1) == GetTraitName(0))) {
            attributes->addItem(tr(kNoSecondAttribute));
            attributes->setCurrentIndex(0);
        } else {
            // The blank item lets the writer leave the second attribute unset; the first pop-up
            // has none, so it falls to a real value whenever its trait has one.
            if (index > 0)
                attributes->addItem(QString());
            for (const std::string& value : GetValueNames(GetTraitName(index)))
                attributes->addItem(FromUTF8(value));
            SelectTitle(attributes, remembered);
        }
    }
    SelectAttributeFromPopup(index);
}

void QKNavCharactersController::SelectAttributeFromPopup(int index) {
    // Repeats the test of SelectTraitFromPopup, because the placeholder's words would otherwise be
    // stored as a trait value.
    const bool noSecond =
        index > 0 && (GetTraitName(1).empty() || GetTraitName(1) == GetTraitName(0));
    SelectTraitValue(index, noSecond ? std::string() : SelectedTitle(mAttributePopups[index]));
    SetMinCountFromField();
}

void QKNavCharactersController::SetMinCountFromField() {
    // The lower bound keeps a negative number out of the unsigned conversion, where -1 would
    // become an enormous count.
    SetMinCount(static_cast<std::uint64_t>(std::max(mMinCount->value(), 0)));
}

void QKNavCharactersController::RefreshCaptions() {
    const std::string& first = GetTraitName(0);
    const std::string& second = GetTraitName(1);
    mDisableSecondAttribute = second.empty() || second == first;
    // Age and Role give "Characters: Age & Role"; Age alone, or Age twice, gives "Characters:
    // Age". The two-argument form of arg fills both places in one pass, so a first name that
    // contains %2 is not filled in again.
    mTraitOptions = mDisableSecondAttribute
                        ? QStringLiteral(": %1").arg(FromUTF8(first))
                        : QStringLiteral(": %1 & %2").arg(FromUTF8(first), FromUTF8(second));
    mTraitCaptions[0]->setText(tr("Characters") + mTraitOptions);
    mTraitCaptions[1]->setText(tr("Dialogue") + mTraitOptions);
    // The second trait pop-up serves as the record of whether SetControlsEnabled last turned the
    // controls on.
    mAttributePopups[1]->setEnabled(mTraitPopups[1]->isEnabled() && !mDisableSecondAttribute);
}

void QKNavCharactersController::RefreshScenesCaption() {
    const std::string& first = GetTraitValue(0);
    const std::string& second = GetTraitValue(1);
    if (first.empty()) {
        mScenesOptions = tr("Scenes").toHtmlEscaped();
    } else {
        // The second value is named only when it is set and DiffersNoCase tells it from the first.
        // A count of 2 with Lead and no second value reads "Scenes with 2 or more characters who
        // are Lead".
        const bool both = !second.empty() && QSTraitManager::DiffersNoCase(first, second);
        QString text = both ? tr("Scenes with <count> or more characters who are both <attr1> "
                                 "and <attr2>")
                            : tr("Scenes with <count> or more characters who are <attr1>");
        // The template's words are escaped first, so that a value's own markup shows as text.
        text = text.toHtmlEscaped();
        // The escaping above also changed the markers' angle brackets, so they are looked up in
        // escaped form. The bold tags come in after it and therefore keep working as tags.
        text.replace(QStringLiteral("&lt;count&gt;"), Bold(QString::number(GetMinCount())));
        text.replace(QStringLiteral("&lt;attr1&gt;"), Bold(FromUTF8(first)));
        if (both)
            text.replace(QStringLiteral("&lt;attr2&gt;"), Bold(FromUTF8(second)));
        mScenesOptions = text;
    }
    mScenesCaption->setText(mScenesOptions);
}

QKPopoverFrame* QKNavCharactersController::GetScenesOptionsPopup() const {
    return mScenesPopup;
}

void QKNavCharactersController::ShowScenesOptions() {
    if (mScenesPopup != nullptr)
        mScenesPopup->ShowBeside(mScenesButton);
}

// Answers false for a press on a trait pop-up, which leaves the options open. The position test
// covers the visible box; the walk up the parents also catches its drop-down list, which lies
// outside that box. With a null widget the position alone decides.
bool QKNavCharactersController::ScenesOptionsShouldClose(const QWidget* pressed,
                                                         const QPoint& globalPos) const {
    for (const QComboBox* popup : mTraitPopups) {
        if (popup->isVisible() && popup->rect().contains(popup->mapFromGlobal(globalPos)))
            return false;
        for (const QWidget* widget = pressed; widget != nullptr; widget = widget->parentWidget())
            if (widget == popup)
                return false;
    }
    return true;
}

std::string QKNavCharactersController::CaptureFileName(const std::string& documentName) {
    return documentName + kCaptureSuffix;
}

bool QKNavCharactersController::Capture() {
    const QSDocument* document = GetActiveDocument();
    QSDirectoryFactory* folders = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (document == nullptr || folders == nullptr)
        return false;
    // The picture shows the charts in the light look, without the pane's buttons.
    const QPalette previous = mView->palette();
    mView->setPalette(QApplication::style()->standardPalette());
    mCaptureButton->setVisible(false);
    mScenesButton->setVisible(false);
    QImage image = mView->grab().toImage();
    // The buttons and the palette are put back as soon as the picture is taken, before the steps
    // that can fail, so a failed save leaves the pane as it was.
    mCaptureButton->setVisible(true);
    mScenesButton->setVisible(true);
    mView->setPalette(previous);
    {
        // The inner block ends the painter before the image is encoded, since a painter has to
        // finish with its device first.
        QPainter painter(&image);
        painter.setPen(QPen(mView->palette().color(QPalette::Mid), 1));
        painter.drawRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // 300 / 0.0254 is about 11811. This sets the resolution recorded in the picture and leaves its
    // pixels unchanged.
    image.setDotsPerMeterX(kCaptureDotsPerMeter);
    image.setDotsPerMeterY(kCaptureDotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    const bool encoded = writer.write(image);
    const QSDirectory folder = folders->GetTemporaryDirectory();
    const QSFileSpec target(folder, CaptureFileName(document->GetDisplayName()));
    // Carries either kind of error to the one alert below: the writer's message when encoding
    // failed, in which case no file is attempted, or the text of an exception from the file steps.
    std::string failure = encoded ? std::string() : writer.errorString().toStdString();
    if (encoded) {
        try {
            if (!folder.Exists())
                folder.Create();
            // An exception from Write skips Commit and goes straight to the handler.
            QSAtomicFileWriter file(target);
            file.Write(bytes.constData(), static_cast<size_t>(bytes.size()));
            file.Commit();
        } catch (const QSException& error) {
            failure = error.what();
        }
    }
    if (!failure.empty()) {
        Alert("The charts could not be saved as a picture.", failure);
        return false;
    }
    // Opening the picture is an extra: without a launcher the file is still saved and the result
    // is true.
    if (QSApplicationLauncher* launcher = QSApplicationLauncher::Instance())
        launcher->OpenPath(target.GetPath());
    return true;
}
