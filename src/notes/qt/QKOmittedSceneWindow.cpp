/*
 * Shows the text of an omitted scene in a tool window and writes it back to the scene's embed
 * record. Show remembers the record and the note manager and gives the view a text object of its
 * own; closing the window calls Save. Because the script can change while the window is open, Save
 * first checks that the manager, the script and the record are still there.
 */
#include "notes/qt/QKOmittedSceneWindow.h"

#include "enginetext/text/QSRozavText.h"
#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "views/qt/view/QKRozavTextView.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

// Saves before it hides, since the writer's close ends the editing.
class QKOmittedSceneWindow::Window : public QWidget {
public:
    explicit Window(QKOmittedSceneWindow& owner) : QWidget(nullptr, Qt::Tool), mOwner(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        mOwner.Save();
        QWidget::closeEvent(event);
    }

private:
    // Stays valid because the owner deletes this window in its own destructor.
    QKOmittedSceneWindow& mOwner;
};

QKOmittedSceneWindow::QKOmittedSceneWindow() = default;

QKOmittedSceneWindow::~QKOmittedSceneWindow() {
    // The view lets the text go before the text goes.
    delete mWindow.data();
}

// The window is created on the first call and reused later with its size and view. The rectangle
// is taken in the active window's coordinates: x 100, width 20 and y 50 put the corner at (120,
// 50) of that window, mapped to the screen. Without an active window the position is left alone.
void QKOmittedSceneWindow::Show(std::weak_ptr<QSScriptNoteMgr> noteMgr,
                                const QSEmbeddedOmittedScene& scene,
                                const QSGenericRect<int>& rect) {
    mNoteMgr = std::move(noteMgr);
    mEmbed = scene.GetEmbedRecord();
    mText = std::make_shared<QSRozavText>(scene.GetText(), false);
    if (!mWindow) {
        auto* window = new Window(*this);
        window->setObjectName(QStringLiteral("OmittedSceneWindow"));
        window->setWindowTitle(QObject::tr("Omitted Scene"));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        mView = new QKRozavTextView(window);
        layout->addWidget(mView);
        window->resize(480, 360);
        mWindow = window;
    }
    mView->setTheRozavText(mText);
    // Beside the marker, on the screen of the active window.
    if (QWidget* active = QApplication::activeWindow())
        mWindow->move(active->mapToGlobal(QPoint(rect.x + rect.width, rect.y)));
    mWindow->show();
    mWindow->raise();
}

void QKOmittedSceneWindow::Save() {
    // The lock keeps the manager alive until Save returns; a manager already gone means there is
    // nothing to write to.
    const std::shared_ptr<QSScriptNoteMgr> notes = mNoteMgr.lock();
    if (!notes || notes->GetScript() == nullptr || !mText || mEmbed == nullptr)
        return;
    // The scene may have been restored or deleted since: only a record the text still holds
    // is written.
    bool held = false;
    QSSPText& text = *notes->GetScript();
    text.Embedded().VisitEmbeddedRefs(QSDirection::kForward,
                                      QSGenericRange<int>(0, text.GetTextLength()),
                                      [this, &held](const QSRozavEmbeddedRef& object, int) {
                                          // Records are compared by identity, and one match
                                          // anywhere in the script is enough.
                                          held = held || object.GetEmbedRecord() == mEmbed;
                                      });
    if (!held)
        return;
    QSEmbeddedOmittedScene omitted(mEmbed);
    if (omitted.IsEmpty())
        return;
    omitted.SetText(*mText);
    // Comes after SetText, so that the record receives the edited text.
    omitted.WriteToEmbed();
}

std::unique_ptr<QSOmittedSceneWindow> QKOmittedSceneWindowFactory::MakeWindow() {
    return std::make_unique<QKOmittedSceneWindow>();
}
