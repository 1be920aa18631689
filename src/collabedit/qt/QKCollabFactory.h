// The collaboration factory of the windowed program: its session questions are the Qt sheets,
// its chat windows the Qt chat window. The server's host comes from the preference
// "CollabServerHost", which a confirmed sheet stores back; the authority it trusts for the
// server from collab-ca.pem beside the preferences file, when there is one. The program tells it
// where its preferences file lies.
#pragma once

#include "collabedit/controller/QSCollabFactoryWAMP.h"
#include "collabedit/qt/QKCollabSheets.h"
#include "core/files/QSFileSpec.h"

#include <functional>

class QKCollabFactory : public QSCollabFactoryWAMP {
public:
    // The largest authority file read.
    static constexpr std::size_t kMostAuthorityBytes = 1 << 20;

    // preferencesFile answers where the preferences file lies; it may throw, which counts as no
    // authority.
    QKCollabFactory(QKCollabSessionSheet::ListDocuments listDocuments,
                    std::function<void()> openDocument, std::function<void()> newFromTemplate,
                    std::function<QSFileSpec()> preferencesFile);

    void AskSessionChoice(QSCollabSessionChoice& choice) override;
    bool AskStartHost(QSNetworkIPAddress& server, std::string& writerName) const override;
    bool AskStartClient(QSNetworkIPAddress& server, std::string& writerName,
                        std::string& roomID) const override;
    QSCollabChatDialog* CreateChatDialog(std::shared_ptr<QSCollabChatController> chat) override;

    // The login name of the writer, for a name not yet given.
    static std::string LoginName();
    // The server at host and port, with the authority of collab-ca.pem when there is one.
    QSNetworkIPAddress ServerAt(const std::string& host, std::int32_t port) const;
    static void StoreServerHost(const std::string& host);

private:
    QKCollabSessionSheet::ListDocuments mListDocuments;
    std::function<void()> mOpenDocument;
    std::function<void()> mNewFromTemplate;
    std::function<QSFileSpec()> mPreferencesFile;
};
