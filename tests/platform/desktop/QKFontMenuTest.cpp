#include "platform/desktop/QKFontMenu.h"

#include "support/core/ScopedFake.h"
#include "text/formats/QSFontFamilyProvider.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

namespace {
class TwoFamilies : public QSFontFamilyProvider {
public:
    std::vector<std::string> GetAvailableFontFamilies() const override {
        return {"FreeMono", "FreeSans"};
    }
};
} // namespace

TEST(FontMenu, HoldsOnlyTheInstalledFamiliesEachCallingTheAction) {
    const ScopedFake<QSFontFamilyProvider, TwoFamilies> families;
    QMenu menu;
    menu.addAction("Stale");
    menu.addSeparator();
    std::vector<std::string> chosen;
    FillFontMenu(
        menu, [&chosen](QAction* item) { chosen.push_back(item->text().toStdString()); }, 1401);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->text(), "FreeMono");
    EXPECT_EQ(menu.actions()[1]->property("qsTag").toInt(), 1401);
    EXPECT_TRUE(menu.actions()[1]->shortcut().isEmpty());
    menu.actions()[1]->trigger();
    EXPECT_EQ(chosen, (std::vector<std::string>{"FreeSans"}));
}

TEST(FontMenu, StaysEmptyWithoutAFamilyProvider) {
    const ScopedService<QSFontFamilyProvider> none;
    QMenu menu;
    menu.addAction("Stale");
    FillFontMenu(menu, nullptr, 1401);
    EXPECT_TRUE(menu.actions().isEmpty());
}
