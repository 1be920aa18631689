// The sample script of the source tree read into a script document, shown in a view of an
// active window the size of a page on screen.
#pragma once

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSSPText.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "text/ranges/QSPositionSpec.h"
#include "views/qt/view/QKRozavTextView.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

#include <filesystem>

class SampleScriptView : public ::testing::Test {
protected:
    SampleScriptView() : SampleScriptView(new QKRozavTextView) {}
    // The fixture of a kind of view shows that view, with another example when given.
    explicit SampleScriptView(QKRozavTextView* view, const char* example = "examples/sample.qsx")
        : mPlatform(new QSSPDocument(&mPlatform)), mView(view) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / example)));
        auto* layout = new QVBoxLayout(&mWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(mView);
        mWindow.resize(900, 1100);
    }

    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSSPText& Text() { return *Document().GetSPText(); }

    // Shows the window, waits until it is active, then binds the script to the view.
    void ShowAndBind() {
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mWindow));
        mView->setTheRozavText(Text().weak_from_this());
    }

    // The start of the n-th paragraph of the sample.
    int ParagraphStart(int n) {
        int offset = 0;
        for (int i = 0; i < n; ++i)
            offset = Text().GetParagraphRange(offset).end;
        return offset;
    }

    // The paragraph's run, made over the whole paragraph when it has none yet.
    QSSPParagraphRun& RunOf(int start) {
        QSSPParagraphDataMgr& runs = Text().GetTextData().GetParagraphDataMgr();
        if (QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(start)))
            return *run;
        QSSPParagraphRun& run = *runs.InsertRunAt(QSPositionSpec(start));
        run.SetRange(Text().GetParagraphRange(start));
        return run;
    }

    QSFlagPlatformDocument mPlatform;
    QWidget mWindow;
    QKRozavTextView* mView;
};
