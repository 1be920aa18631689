/*
 * Shows a text resource in a read-only window that exists at most once at a time. A request makes
 * the window if there is none, and its constructor reads and lays out the text; later requests
 * bring the same window forward. Closing it deletes it, which empties the shared pointer, so the
 * next request reads the resource afresh.
 */
#include "app/shell/QKAcknowledgmentsWindow.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSDirectoryFactory.h"
#include "core/files/QSFile.h"
#include "platform/QKCoreUtils.h"

#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr const char* kResourceName = "Acknowledgments.txt";
constexpr int kWidth = 560;
constexpr int kHeight = 480;
constexpr int kFontSize = 12;

// A guarded pointer: Qt sets it to null when the window is deleted, so it doesn't dangle after a
// close.
QPointer<QKAcknowledgmentsWindow> sShown;

// The resource's text as UTF-8; empty when it is missing or cannot be read.
QString ReadAcknowledgments() {
    QSDirectoryFactory* folders = QSAbstractSingleton<QSDirectoryFactory>::Instance();
    if (folders == nullptr)
        return {};
    const QSFile resource = folders->GetResourcesDirectory().GetFile(kResourceName);
    QFile file(QString::fromStdString(resource.GetSpec().GetFilesystemPath().string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QKAcknowledgmentsWindow::QKAcknowledgmentsWindow() : mText(new QPlainTextEdit(this)) {
    setWindowTitle(tr("Acknowledgments"));
    setAttribute(Qt::WA_DeleteOnClose);
    mText->setReadOnly(true);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(kFontSize);
    mText->setFont(font);
    mText->setPlainText(ReadAcknowledgments());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mText);
    resize(kWidth, kHeight);
    const QSGenericRect<int> screen = QKCoreUtils::GetMainScreenRect();
    // On a 1920 by 1080 screen at 0,0 the centre 960,540 less the window's own 279,239 gives
    // 681,301. An empty screen rectangle leaves the placing to the window system.
    if (screen.width > 0 && screen.height > 0)
        move(QKCoreUtils::QRectFFromRect(screen).center().toPoint() - rect().center());
}

QKAcknowledgmentsWindow::~QKAcknowledgmentsWindow() = default;

QKAcknowledgmentsWindow* QKAcknowledgmentsWindow::Show() {
    if (sShown.isNull())
        sShown = new QKAcknowledgmentsWindow;
    sShown->show();
    sShown->raise();
    sShown->activateWindow();
    return sShown;
}

QKAcknowledgmentsWindow* QKAcknowledgmentsWindow::Shown() {
    return sShown;
}

QString QKAcknowledgmentsWindow::text() const {
    return mText->toPlainText();
}
