// The small window classes: the script window's frame rules, the omitted-scene window's
// commands that stop at it, and the placeholder field that reports clicks.
#include "windows/qt/wrappers/QKScriptWindow.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "views/qt/widgets/QKResponderChain.h"
#include "windows/qt/controllers/QKOmittedSceneWindowStubs.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

namespace {

// The document behind a window: it records the commands that reach it.
class DocumentResponder : public QObject {
    Q_OBJECT

public:
    std::vector<std::string> mLog;

public slots:
    void saveDocument() { mLog.push_back("saveDocument"); }
    void saveDocumentAs() { mLog.push_back("saveDocumentAs"); }
    void backup() { mLog.push_back("backup"); }
    void revertDocumentToSaved() { mLog.push_back("revertDocumentToSaved"); }
    void saveDocumentTo(QObject*) { mLog.push_back("saveDocumentTo"); }
    void saveAsPDF() { mLog.push_back("saveAsPDF"); }
    void printDocument() { mLog.push_back("printDocument"); }
    void printPreviewDialogue() { mLog.push_back("printPreviewDialogue"); }
    void registerScript() { mLog.push_back("registerScript"); }
    void copy() { mLog.push_back("copy"); }
};

class QKScriptWindowTest : public ::testing::Test {
protected:
    QKScriptWindowTest() : mPlatform(new QSSPDocument(&mPlatform)) {}

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }

    QSFlagPlatformDocument mPlatform;
};

} // namespace

TEST_F(QKScriptWindowTest, TheOriginAloneNeverMovesAndAClosingWindowKeepsItsFrame) {
    QKScriptWindow window(Document());
    window.setFrame(QRect(40, 50, 600, 400));
    const QRect frame = window.geometry();
    EXPECT_EQ(frame.size(), QSize(600, 400));

    window.setFrameOrigin(QPoint(300, 300));
    EXPECT_EQ(window.geometry(), frame);
    window.setFrameTopLeftPoint(QPoint(70, 80));
    EXPECT_EQ(window.geometry().topLeft(), QPoint(70, 80));

    window.show();
    const QRect placed = window.geometry();
    window.close();
    ASSERT_TRUE(window.isClosing());
    window.setFrame(QRect(10, 10, 300, 200));
    EXPECT_EQ(window.geometry(), placed);
}

TEST_F(QKScriptWindowTest, TheOmittedSceneWindowStopsTheDocumentCommandsAndPassesTheRest) {
    QKScriptWindow window(Document());
    QKOmittedSceneWindowStubs stubs;
    DocumentResponder document;
    QKResponderChain::SetController(&window, &stubs);
    QKResponderChain::SetController(&stubs, &document);
    for (const char* action :
         {"saveDocument", "saveDocumentAs", "backup", "revertDocumentToSaved", "saveDocumentTo",
          "saveAsPDF", "printDocument", "printPreviewDialogue", "registerScript", "copy"})
        EXPECT_TRUE(QKResponderChain::TryToPerform(&window, action)) << action;
    EXPECT_EQ(document.mLog, (std::vector<std::string>{"copy"}));
    QKResponderChain::SetController(&stubs, nullptr);
    QKResponderChain::SetController(&window, nullptr);
}

#include "QKScriptWindowTest.moc"
