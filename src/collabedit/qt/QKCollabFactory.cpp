/*
 * Runs the modal session questions and turns the answers into a writer name, a server address and
 * a script or session ID. Each question shows a host through ShownHost; after confirmation the
 * host field goes through TakeServer, which stores the host and has ServerAt build the address,
 * reading the authority file anew each time. A cancelled question neither stores a host nor
 * replaces the server passed in. A failing preference store or an unreadable authority file does
 * not stop a session question: the host stays unstored, or the address carries no certificate.
 */
#include "collabedit/qt/QKCollabFactory.h"

#include "collabedit/qt/QKCollabChatDialog.h"
#include "core/prefs/QSPreference.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

constexpr const char* kServerHostKey = "CollabServerHost";

// The trusted authority for the server: collab-ca.pem beside the preferences file.
std::unique_ptr<QSNetworkCertificate>
ReadAuthority(const std::function<QSFileSpec()>& preferencesFile) {
    QSFileSpec prefs;
    try {
        // An empty function ends in the handler below too, because calling it throws
        // std::bad_function_call, which is a std::exception.
        prefs = preferencesFile();
    } catch (const std::exception&) {
        return nullptr;
    }
    if (prefs.IsEmpty())
        return nullptr;
    const std::filesystem::path file =
        std::filesystem::path(prefs.GetPath()).parent_path() / "collab-ca.pem";
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    // One byte more than the limit is requested, so an oversized file shows itself without a
    // separate size query: exactly 1048576 bytes pass, while a longer file fills all 1048577 and
    // is refused rather than cut short.
    std::string pem(QKCollabFactory::kMostAuthorityBytes + 1, '\0');
    in.read(pem.data(), static_cast<std::streamsize>(pem.size()));
    // A file shorter than the buffer puts the stream in a failed state, which is normal here;
    // gcount() still tells how many bytes arrived.
    const std::size_t read = static_cast<std::size_t>(in.gcount());
    if (read == 0 || read > QKCollabFactory::kMostAuthorityBytes)
        return nullptr;
    pem.resize(read);
    auto certificate = std::make_unique<QSNetworkCertificate>();
    certificate->pem = std::move(pem);
    return certificate;
}

QString ShownHost(const QSNetworkIPAddress& server) {
    return QString::fromStdString(server.GetHost().empty() ? QSCollabFactoryWAMP::GetServerHost()
                                                           : server.GetHost());
}

// The server a confirmed sheet names, whose host is kept for the next session.
QSNetworkIPAddress TakeServer(const QKCollabFactory& factory, const QLineEdit& field,
                              std::int32_t port) {
    const std::string host = field.text().trimmed().toStdString();
    // The host is also handed on directly instead of being read back, so a typed host works even
    // when storing it failed. An emptied field stores an empty string, and ServerAt then falls
    // back to GetServerHost().
    QKCollabFactory::StoreServerHost(host);
    return factory.ServerAt(host, port);
}

} // namespace

QKCollabFactory::QKCollabFactory(QKCollabSessionSheet::ListDocuments listDocuments,
                                 std::function<void()> openDocument,
                                 std::function<void()> newFromTemplate,
                                 std::function<QSFileSpec()> preferencesFile)
    : mListDocuments(std::move(listDocuments)), mOpenDocument(std::move(openDocument)),
      mNewFromTemplate(std::move(newFromTemplate)), mPreferencesFile(std::move(preferencesFile)) {}

std::string QKCollabFactory::LoginName() {
    if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0')
        return user;
    // getlogin() may return null, for instance without a controlling terminal, so the name can
    // stay empty and the writer has to type one.
    if (const char* login = getlogin(); login != nullptr)
        return login;
    return std::string();
}

QSNetworkIPAddress QKCollabFactory::ServerAt(const std::string& host, std::int32_t port) const {
    return QSNetworkIPAddress(host.empty() ? GetServerHost() : host, port,
                              ReadAuthority(mPreferencesFile));
}

void QKCollabFactory::StoreServerHost(const std::string& host) {
    try {
        QSPreference().SetString(kServerHostKey, host);
    } catch (const std::exception&) {
        // Without preferences the host holds for this session only.
    }
}

void QKCollabFactory::AskSessionChoice(QSCollabSessionChoice& choice) {
    if (choice.writerName.empty())
        choice.writerName = LoginName();
    QKCollabSessionSheet sheet(ShownHost(choice.server), QString::fromStdString(choice.writerName),
                               mListDocuments, mOpenDocument, mNewFromTemplate,
                               QApplication::activeWindow());
    const int answer = sheet.exec();
    choice.action = answer;
    // Escape gives 0, which is kCancelled: server, script and session ID stay as they came, but
    // the action is set and a filled-in login name remains.
    if (answer != QKCollabSessionSheet::kHost && answer != QKCollabSessionSheet::kJoin)
        return;
    // The default port is used here, whereas the two single questions keep the port of the server
    // passed in.
    choice.server = TakeServer(*this, *sheet.ServerField(), kDefaultPort);
    choice.writerName = sheet.GetName();
    if (answer == QKCollabSessionSheet::kHost)
        choice.script = std::make_shared<QSFileSpec>(sheet.GetScript());
    else
        choice.roomID = sheet.GetRoomID();
}

bool QKCollabFactory::AskStartHost(QSNetworkIPAddress& server, std::string& writerName) const {
    QKCollabHostSheet sheet(ShownHost(server), QApplication::activeWindow());
    const bool confirmed = sheet.exec() == QDialog::Accepted;
    writerName = confirmed ? sheet.GetName() : std::string();
    if (confirmed)
        server = TakeServer(*this, *sheet.ServerField(), server.GetPort());
    return confirmed;
}

bool QKCollabFactory::AskStartClient(QSNetworkIPAddress& server, std::string& writerName,
                                     std::string& roomID) const {
    if (writerName.empty())
        writerName = LoginName();
    QKCollabJoinSheet sheet(ShownHost(server), QString::fromStdString(writerName),
                            QApplication::activeWindow());
    const bool confirmed = sheet.exec() == QDialog::Accepted;
    writerName = confirmed ? sheet.GetName() : std::string();
    roomID = confirmed ? sheet.GetRoomID() : std::string();
    if (confirmed)
        server = TakeServer(*this, *sheet.ServerField(), server.GetPort());
    return confirmed;
}

QSCollabChatDialog*
QKCollabFactory::CreateChatDialog(std::shared_ptr<QSCollabChatController> chat) {
    // The dialog's constructor takes a weak pointer, so this argument alone does not keep the
    // controller alive.
    return new QKCollabChatDialog(chat);
}
