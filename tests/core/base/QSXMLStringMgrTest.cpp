/*
 * Checks that a string key is looked up in the installed manager, with an empty string for an
 * unknown key or when no manager is there.
 */
#include "core/base/QSXMLStringMgr.h"

#include "core/strings/QSString.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <map>

namespace {
class FakeXMLStringMgr : public QSXMLStringMgr {
public:
    std::string GetString(const std::string& key) const override {
        const auto found = mTable.find(key);
        return found == mTable.end() ? std::string() : found->second;
    }

    std::map<std::string, std::string> mTable{{"1042", "Scene Heading"}};
};
} // namespace

TEST(QSXMLStringMgrTest, StringsComeFromTheInstalledManagerByKey) {
    // This must come before the fake is installed, as it covers the state without a manager.
    EXPECT_EQ(QSXMLStringMgr::Instance(), nullptr);
    EXPECT_TRUE(QSString::FromXMLStringKey("1042").IsEmpty());

    const ScopedFake<QSXMLStringMgr, FakeXMLStringMgr> manager;
    EXPECT_EQ(QSString::FromXMLStringKey("1042"), QSString("Scene Heading"));
    EXPECT_TRUE(QSString::FromXMLStringKey("9999").IsEmpty());
}
