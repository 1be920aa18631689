/*
 * Checks that ServerAt keeps the given host and port and adds the certificate from collab-ca.pem
 * in the folder of the preferences file. A missing or oversized file, or a preferences file that
 * cannot be found, leaves the address without a certificate instead of raising an error.
 */
#include "collabedit/qt/QKCollabFactory.h"

#include "support/core/QSTestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

TEST(QKCollabFactoryTest, TheServersAuthorityComesFromBesideThePreferences) {
    const QSTemporaryFolder folder;
    const QKCollabFactory factory({}, {}, {}, [&folder] { return folder.Spec("preferences"); });
    const std::filesystem::path file = folder.Path() / "collab-ca.pem";
    struct Case {
        const char* name;
        std::size_t bytes;
        bool trusted;
    };
    const Case cases[] = {
        {"none there", 0, false},
        {"a small one", 64, true},
        {"the largest read", QKCollabFactory::kMostAuthorityBytes, true},
        {"one byte too many", QKCollabFactory::kMostAuthorityBytes + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the case before, so that "none there" and the refused size cannot
        // pass or fail on old bytes.
        std::filesystem::remove(file);
        // Zero bytes means no file at all, not an empty one. The stream is a temporary, so the
        // file is closed before ServerAt reads it.
        if (c.bytes > 0)
            std::ofstream(file, std::ios::binary) << std::string(c.bytes, 'A');
        const QSNetworkIPAddress server = factory.ServerAt("collab.example", 8090);
        EXPECT_EQ(server.GetHost(), "collab.example");
        // The limit itself is still accepted. The content is just a row of the letter A, so size
        // alone decides here.
        ASSERT_EQ(server.GetCertificate() != nullptr, c.trusted);
        if (c.trusted) {
            EXPECT_EQ(server.GetCertificate()->pem.size(), c.bytes);
        }
    }
    // An empty host is the preference's, "localhost" without it.
    EXPECT_EQ(factory.ServerAt("", 8090).GetHost(), "localhost");
}

TEST(QKCollabFactoryTest, APreferencesFileThatCannotBeFoundTrustsNoAuthority) {
    const std::function<QSFileSpec()> preferencesFiles[] = {
        []() -> QSFileSpec { throw std::runtime_error("no configuration folder"); },
        [] { return QSFileSpec(); },
    };
    for (const std::function<QSFileSpec()>& preferencesFile : preferencesFiles) {
        const QKCollabFactory factory({}, {}, {}, preferencesFile);
        const QSNetworkIPAddress server = factory.ServerAt("collab.example", 8090);
        EXPECT_EQ(server.GetHost(), "collab.example");
        EXPECT_EQ(server.GetPort(), 8090);
        EXPECT_EQ(server.GetCertificate(), nullptr);
    }
}
