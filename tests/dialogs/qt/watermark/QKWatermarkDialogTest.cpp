// The watermark sheet, offscreen: the field filled from the document, held to 57 UTF-16 units
// without splitting a character, OK applying it once, Cancel applying nothing.
#include "dialogs/qt/watermark/QKWatermarkDialog.h"

#include "enginetext/text/QSRozavText.h"
#include "support/dialogs/SampleScriptDocument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

#include <memory>

using namespace qs::test;

namespace {

class QKWatermarkDialogTest : public ::testing::Test {
protected:
    // Runs a dialog and hands its field to the test, which ends the sheet.
    std::shared_ptr<QKWatermarkDialog> Open() {
        auto dialog = std::make_shared<QKWatermarkDialog>(mScript.Document());
        dialog->Run();
        return dialog;
    }
    static QLineEdit* Field(QKWatermarkDialog& dialog) {
        return dialog.GetController()->window()->findChild<QLineEdit*>("editField");
    }
    std::string Watermark() { return mScript.Document().GetRozavText()->GetWatermarkText(); }
    // The sheet's controller and dialog go once the loop deletes what was let go.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    SampleScriptDocument mScript;
};

} // namespace

TEST_F(QKWatermarkDialogTest, TheFieldHoldsAtMost57UnitsAndNeverHalfACharacter) {
    struct Case {
        const char* name;
        QString typed;
        QString kept;
    };
    const QString emoji = QString::fromUtf8("😀");
    const Case cases[] = {
        {"sixty letters", QString(60, 'x'), QString(57, 'x')},
        {"exactly 57", QString(57, 'y'), QString(57, 'y')},
        {"a pair across the limit", QString(56, 'a') + emoji + "b", QString(56, 'a')},
        {"a pair ending at the limit", QString(55, 'a') + emoji + "b", QString(55, 'a') + emoji},
    };
    const std::shared_ptr<QKWatermarkDialog> dialog = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field(*dialog)->setText(c.typed);
        EXPECT_EQ(Field(*dialog)->text(), c.kept);
    }
    dialog->GetController()->cancel();
}

TEST_F(QKWatermarkDialogTest, OkAppliesTheTextAndMarksTheDocumentCancelChangesNothing) {
    mScript.Document().GetRozavText()->SetWatermarkText("Épreuve", false);
    {
        std::shared_ptr<QKWatermarkDialog> dialog = Open();
        EXPECT_EQ(Field(*dialog)->text(), QString::fromUtf8("Épreuve"));
        Field(*dialog)->setText("DRAFT");
        dialog->GetController()->cancel();
    }
    Settle();
    EXPECT_EQ(Watermark(), "Épreuve");
    EXPECT_FALSE(mScript.IsModified());

    {
        std::shared_ptr<QKWatermarkDialog> dialog = Open();
        Field(*dialog)->clear();
        dialog->GetController()->ok();
        EXPECT_EQ(dialog->GetDocument(), nullptr) << "applied once";
    }
    Settle();
    EXPECT_EQ(Watermark(), "");
    EXPECT_TRUE(mScript.IsModified());
}
