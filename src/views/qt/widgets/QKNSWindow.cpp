/*
 * Wraps a top-level QWidget and carries its frame from one life to the next through the
 * preferences store. The constructor restores the frame, while Hide, Close and the destructor save
 * it. The widget is held by a QPointer, so the methods here check it and do nothing, or answer an
 * empty value, once the widget is gone.
 */
#include "views/qt/widgets/QKNSWindow.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPrefsDataStore.h"
#include "core/ui/QSWindowState.h"
#include "views/qt/utils/QKViewGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

namespace {
std::string FrameKey(const std::string& name) { return name + " Frame"; }
} // namespace

QKNSWindow::QKNSWindow(const std::string& name) : QKNSWindow(name, FrameKey(name)) {}

QKNSWindow::QKNSWindow(const std::string& name, std::string frameKey)
    : mName(name), mFrameKey(std::move(frameKey)), mWindow(new QWidget) {
    mWindow->setObjectName(QString::fromStdString(name));
    if (QSPrefsDataStore* store = QSAbstractSingleton<QSPrefsDataStore>::Instance()) {
        QSWindowState kept;
        // An empty kept frame is ignored, as it would make a window with no area.
        if (store->ReadObject(kept, mFrameKey) && !kept.GetFrame().IsEmpty())
            SetFrame(kept.GetFrame());
    }
    const QSGenericRect<int> frame = GetFrame();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int usableTop = screen ? screen->availableGeometry().top() : 0;
    // Taken after the restore, so it reflects the kept frame. With the usable area starting at 25,
    // a y of 125 becomes 100.
    mInitialFrame = {frame.x, frame.y - usableTop, frame.width, frame.height};
}

QKNSWindow::~QKNSWindow() {
    // Close must come first, because the frame can only be read while the widget exists. If the
    // widget is already gone, both steps do nothing.
    Close();
    delete mWindow;
}

void QKNSWindow::Show() {
    if (mWindow)
        mWindow->show();
}

void QKNSWindow::Hide() {
    if (!mWindow)
        return;
    SaveFrame();
    mWindow->hide();
}

void QKNSWindow::Close() {
    if (!mWindow)
        return;
    SaveFrame();
    mWindow->close();
}

bool QKNSWindow::IsVisible() const { return mWindow && mWindow->isVisible(); }

bool QKNSWindow::IsKeyWindow() const { return mWindow && mWindow->isActiveWindow(); }

void QKNSWindow::MakeKeyWindow() {
    if (!mWindow)
        return;
    mWindow->activateWindow();
    mWindow->raise();
}

QSGenericRect<int> QKNSWindow::GetFrame() const {
    if (!mWindow)
        return {0, 0, 0, 0};
    // geometry leaves out the window's decoration, as setGeometry does, so saving and restoring
    // use the same measure.
    return QKViewGeometry::FromQRect(mWindow->geometry());
}

void QKNSWindow::SetFrame(const QSGenericRect<int>& frame) {
    if (mWindow)
        mWindow->setGeometry(QKViewGeometry::ToQRect(frame));
}

QWidget* QKNSWindow::GetControl(int tag) const {
    if (!mWindow)
        return nullptr;
    for (QWidget* child : mWindow->findChildren<QWidget*>()) {
        const QVariant value = child->property(kTagProperty);
        // An untagged widget would convert to 0 and answer for tag 0 without the isValid test.
        if (value.isValid() && value.toInt() == tag)
            return child;
    }
    return nullptr;
}

void QKNSWindow::SetControlText(int tag, const std::string& text) {
    if (QWidget* control = GetControl(tag))
        control->setProperty("text", QString::fromStdString(text));
}

std::string QKNSWindow::GetControlText(int tag) const {
    const QWidget* control = GetControl(tag);
    return control ? control->property("text").toString().toStdString() : std::string();
}

void QKNSWindow::EnableControl(int tag) {
    if (QWidget* control = GetControl(tag))
        control->setEnabled(true);
}

void QKNSWindow::DisableControl(int tag) {
    if (QWidget* control = GetControl(tag))
        control->setEnabled(false);
}

void QKNSWindow::SaveFrame() const {
    QSPrefsDataStore* store = QSAbstractSingleton<QSPrefsDataStore>::Instance();
    // A deleted window writes nothing; otherwise its all-zero frame would replace the kept one.
    if (store != nullptr && mWindow)
        store->WriteObject(QSWindowState(kQSWindowNormal, GetFrame(), false), mFrameKey);
}
