/*
 * Puts files of several sizes beside the preferences file and checks which of them ServerAt
 * returns as the address's certificate. Size alone decides here, since the content is just a
 * repeated letter; the last check covers the host used when none is given.
 */
#include "app/collab/QKCollabFactory.h"

#include "platform/QKPreferencesFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

TEST(QKCollabFactoryTest, TheServersAuthorityComesFromBesideThePreferences) {
    const std::filesystem::path file =
        std::filesystem::path(QKPreferencesFactory::GetPreferencesFileSpec().GetPath())
            .parent_path() /
        "collab-ca.pem";
    std::filesystem::create_directories(file.parent_path());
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
        std::filesystem::remove(file);
        // Zero bytes stands for no file at all, not for an empty one.
        if (c.bytes > 0)
            std::ofstream(file, std::ios::binary) << std::string(c.bytes, 'A');
        const QSNetworkIPAddress server = QKCollabFactory::ServerAt("collab.example", 8090);
        EXPECT_EQ(server.GetHost(), "collab.example");
        // Fatal on a mismatch, because the size check below dereferences the certificate.
        ASSERT_EQ(server.GetCertificate() != nullptr, c.trusted);
        if (c.trusted) {
            EXPECT_EQ(server.GetCertificate()->pem.size(), c.bytes);
        }
    }
    std::filesystem::remove(file);
    // The folder goes again when the test made it, so later tests find the configuration as
    // they left it.
    std::error_code notEmpty;
    // With an error code, a folder that still holds other files stays and nothing is thrown.
    std::filesystem::remove(file.parent_path(), notEmpty);
    // An empty host is the preference's, "localhost" without it.
    EXPECT_EQ(QKCollabFactory::ServerAt("", 8090).GetHost(), "localhost");
}
