/*
 * Translates the core's window calls into calls on a QWidget held by a guarded pointer, which
 * turns null when the widget is deleted; hence the test before each use. Titles pass through an
 * escaping step on the way in and its reverse on the way out, so that text resembling Qt's
 * modified mark survives.
 */
#include "views/qt/widgets/QKWindow.h"

#include "views/qt/utils/QKViewGeometry.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace {
// Qt's placeholder for the modified mark; a literal "[*]" in a title is written twice.
const QString kModifiedMark = QStringLiteral("[*]");
const QString kLiteralMark = QStringLiteral("[*][*]");
} // namespace

QSGenericRect<int> QKWindow::GetFrame() const {
    if (!mWindow)
        return {0, 0, 0, 0};
    return QKViewGeometry::FromQRect(mWindow->geometry());
}

void QKWindow::SetFrame(const QSGenericRect<int>& frame) {
    if (mWindow)
        mWindow->setGeometry(QKViewGeometry::ToQRect(frame));
}

void QKWindow::Show() {
    if (mWindow)
        mWindow->show();
}

void QKWindow::Hide() {
    if (mWindow)
        mWindow->hide();
}

bool QKWindow::IsVisible() const { return mWindow && mWindow->isVisible(); }

std::string QKWindow::GetTitle() const {
    if (!mWindow)
        return {};
    QString title = mWindow->windowTitle();
    // The trailing mark goes before the doubled ones are folded: "a[*][*][*]" becomes "a[*][*]"
    // and then "a[*]", the title SetTitle was given.
    if (title.endsWith(kModifiedMark))
        title.chop(kModifiedMark.size());
    title.replace(kLiteralMark, kModifiedMark);
    return title.toStdString();
}

void QKWindow::SetTitle(const std::string& title) {
    if (!mWindow)
        return;
    QString text = QString::fromStdString(title);
    // The title's own marks are doubled before the real one is appended, or that one would be
    // doubled too.
    text.replace(kModifiedMark, kLiteralMark);
    mWindow->setWindowTitle(text + kModifiedMark);
}

QSWindowState QKWindow::GetState() const {
    return QSWindowState(GetWindowState(), GetFrame(), IsVisible());
}

int32_t QKWindow::GetWindowState() const {
    // Minimised is tested first because a Qt window can be minimised and maximised at once.
    if (mWindow && mWindow->isMinimized())
        return kQSWindowMinimised;
    return mWindow && mWindow->isMaximized() ? kQSWindowMaximised : kQSWindowNormal;
}

void QKWindow::SetWindowState(int32_t windowState) {
    if (!mWindow)
        return;
    // The other state bits, such as full screen, are carried over, since setWindowState replaces
    // the whole set.
    const Qt::WindowStates kept =
        mWindow->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (windowState == kQSWindowMinimised)
        mWindow->setWindowState(kept | Qt::WindowMinimized);
    else if (windowState == kQSWindowMaximised)
        mWindow->setWindowState(kept | Qt::WindowMaximized);
    else if (windowState == kQSWindowNormal)
        mWindow->setWindowState(kept);
}

void QKWindow::SetNeedsDisplay() {
    if (!mWindow)
        return;
    mWindow->update();
    // findChildren searches recursively, so nested widgets are reached too.
    for (QWidget* child : mWindow->findChildren<QWidget*>())
        child->update();
}

void QKWindow::SetDocumentEdited() {
    if (mWindow)
        mWindow->setWindowModified(true);
}

std::string QKWindow::GetNormalizedTitle() const {
    if (!mWindow)
        return {};
    const std::string title = GetTitle();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    // Where ICU fails, the title is returned as it stands. The normalizer is ICU's shared instance
    // and must not be deleted.
    if (U_FAILURE(status) || normalizer == nullptr || title.empty())
        return title;
    const icu::UnicodeString normalized =
        normalizer->normalize(icu::UnicodeString::fromUTF8(title), status);
    if (U_FAILURE(status))
        return title;
    std::string result;
    normalized.toUTF8String(result);
    return result;
}
