// Scripts built in code, each shown in a text view of one active window whose pane runs the
// script pane's key handlers, as the script view's does.
#pragma once

#include "core/strings/QSStringUtils.h"
#include "editing/keys/QSNavigationKeyHandlerFactory.h"
#include "editing/keys/QSScriptPaneKeyHandlerFactory.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Show turns a list of typed paragraphs into a script, binds its text to a view and places the
// caret; Paragraphs reads a text back into the same form, so that a test can compare the two.
// Offsets into the text count UTF-16 units, while the strings themselves are joined and split as
// bytes. One window serves every Show call of a test, and the first call makes it visible.
class BuiltScriptView : public ::testing::Test {
public:
    struct Paragraph {
        int32_t type;
        std::string text;
    };

protected:
    BuiltScriptView() {
        auto* layout = new QHBoxLayout(&mWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(mView);
        mWindow.resize(900, 600);
    }

    // A new script of the paragraphs, the last without a return, shown in the view with the
    // caret at the offset.
    std::unique_ptr<QSScript> Show(QKRozavTextView& view, const std::vector<Paragraph>& paragraphs,
                                   int caret) {
        auto script = std::make_unique<QSScript>();
        QSScriptUtils::MakeDefaultElements(script->GetElementList());
        script->RedefineElementStyles(true);
        QSSPText& text = *script->GetSPText();
        std::vector<int> starts;
        int at = 0;
        for (const Paragraph& paragraph : paragraphs) {
            // The address, not the content, marks the last paragraph, so an earlier one with equal
            // text still gets its return.
            const std::string line =
                paragraph.text + (&paragraph == &paragraphs.back() ? "" : "\r");
            text.InsertText(line, QSRangeSpec(at, at), false, false);
            starts.push_back(at);
            // Paragraphs "AB" and "C" go in as "AB\r" at 0 and "C" at 3, so starts holds 0 and 3.
            at += static_cast<int>(QSStringUtils::ToUTF16(line).size());
        }
        for (size_t n = 0; n < paragraphs.size(); ++n)
            script->ApplyElementOfType(paragraphs[n].type, QSRangeSpec(starts[n], starts[n]));
        // The view can take the keyboard focus only in an active window. ASSERT_TRUE would not
        // compile here, as it returns void from a function that has a value to return.
        if (!mWindow.isVisible()) {
            mWindow.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&mWindow));
        }
        view.setTheRozavText(script->GetSPText());
        text.SetNormalView();
        view.displayPane()->SetKeyHandlerFactory(std::make_unique<QSScriptPaneKeyHandlerFactory>(
            script->GetSPText(), std::make_unique<QSNavigationKeyHandlerFactory>()));
        text.Selection().SetSelection(QSRangeSpec(caret), false);
        view.setFocus();
        return script;
    }

    // Each paragraph's element type and text, as typed.
    static std::vector<Paragraph> Paragraphs(QSSPText& text) {
        const std::string all = text.GetText(qs::textinterface::range::DOCUMENT, 0);
        std::vector<Paragraph> paragraphs;
        size_t from = 0;
        for (;;) {
            const size_t end = all.find('\r', from);
            const std::string line = all.substr(from, end == std::string::npos ? end : end - from);
            // The search position is in bytes, so the text before it is converted to find the
            // offset: "é\r" is three bytes of UTF-8 but two units.
            const int offset = static_cast<int>(QSStringUtils::ToUTF16(all.substr(0, from)).size());
            paragraphs.push_back(
                {text.Elements().GetElementTypeInRange(QSRangeSpec(offset)), line});
            // Empty text, or text that ends in a return, yields a last paragraph with no text.
            if (end == std::string::npos)
                return paragraphs;
            from = end + 1;
        }
    }

    QWidget mWindow;
    // The layout makes the view a child of mWindow, which deletes it.
    QKRozavTextView* mView = new QKRozavTextView;
};

inline bool operator==(const BuiltScriptView::Paragraph& a, const BuiltScriptView::Paragraph& b) {
    return a.type == b.type && a.text == b.text;
}

// GoogleTest prints paragraphs with this when a comparison fails.
inline std::ostream& operator<<(std::ostream& out, const BuiltScriptView::Paragraph& p) {
    return out << p.type << " \"" << p.text << "\"";
}
