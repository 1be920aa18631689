/*
 * Supplies the texts, the two-button question and the addressed packets that the session code
 * builds on, with no state that changes between calls, so that a failure's raw text can be worded
 * for the writer, shown by Ask, and answered with a number to branch on.
 */
#include "collabedit/controller/QSCollabControllerInternals.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSDialogFactory.h"

#include <memory>

namespace QSCollabControllerInternals {

std::string Entry(int number) {
    return QSStringResource(static_cast<unsigned>(number)).GetString();
}

// A format filled with peer texts as arguments only: a "%" in a name stays a "%".
std::string Format(const std::string& format, const std::string& argument) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The bound on i + 1 lets a "%" at the very end be copied as text. With "A", the format
        // "%s, 5%" gives "A, 5%".
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            out += argument;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string Format3(const std::string& format, const std::string& a, const std::string& b,
                    const std::string& c) {
    const std::string* arguments[] = {&a, &b, &c};
    std::string out;
    int next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Once three arguments are used, a further "%s" is copied as it stands, which also keeps
        // next inside the array. Fewer than three leave the later arguments out.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && next < 3) {
            out += *arguments[next++];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string UpToLastDot(const std::string& text) {
    const std::size_t dot = text.rfind('.');
    // "act.one.txt" gives "act.one", and ".txt" gives an empty text.
    return dot == std::string::npos ? text : text.substr(0, dot);
}

int Ask(const std::string& message, const std::string& informative, const std::string& first,
        const std::string& second) {
    QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance();
    // Without dialogs the question counts as declined, so AskToReconnect does not reconnect.
    if (dialogs == nullptr)
        return 1;
    // Two buttons: 0 answers the first, 1 the second.
    const QSDialogType note(std::make_unique<QSDialogTypeImp>(0));
    return dialogs->Alert(message, informative, 1, note, nullptr, first, second);
}

QSCollabPacket Addressed(QSCollabPacket packet, std::uint64_t recipient) {
    // The packet is taken by value, so the caller's own keeps its recipients; any list in the copy
    // is replaced.
    packet.SetRecipients({recipient});
    return packet;
}

std::string DescribeConnectionFailure(const std::string& failure) {
    static const std::string lost = "connection lost: ";
    static const std::string untrusted = "handshake: the server's certificate is not trusted";
    if (failure.empty())
        return std::string();
    // rfind from position 0 matches at the start only. "connection lost: timed out" becomes "The
    // connection to the collaboration server was lost: timed out."
    if (failure.rfind(lost, 0) == 0)
        return "The connection to the collaboration server was lost: " +
               failure.substr(lost.size()) + ".";
    if (failure.rfind(untrusted, 0) == 0)
        return "The collaboration server's certificate is not trusted" +
               failure.substr(untrusted.size()) + ".";
    return "The connection failed: " + failure + ".";
}

} // namespace QSCollabControllerInternals
