// Helpers that the controller's sources share: the string table's entries, formats filled with
// peer texts, the two-button question and addressed packets. Private to the controller.
#pragma once

#include "core/collab/QSCollabController.h"
#include "core/collab/QSCollabPacket.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

// A joiner's wait for the host's answer (and the idle warning's for the writer's): the thread
// that waits, and whoever answers first.
struct QSWelcomeWait {
    std::mutex mutex;
    std::condition_variable answered;
    bool cancelled = false;
};

namespace QSCollabControllerInternals {

constexpr std::uint64_t kEveryone = QSCollabController::kEveryWriter;

std::string Entry(int number);
// Fills the first "%s" of the format with the argument; a "%" in the argument stays as it is.
std::string Format(const std::string& format, const std::string& argument);
// Fills three "%s" in order.
std::string Format3(const std::string& format, const std::string& a, const std::string& b,
                    const std::string& c);
// The text up to its last "."; the whole text when there is none.
std::string UpToLastDot(const std::string& text);
// A two-button alert: 0 answers the first button, 1 the second (and no dialogs).
int Ask(const std::string& message, const std::string& informative, const std::string& first,
        const std::string& second);
QSCollabPacket Addressed(QSCollabPacket packet, std::uint64_t recipient);
// The connection's account of its failure as the writer reads it under the alert's message;
// "" for none.
std::string DescribeConnectionFailure(const std::string& failure);

} // namespace QSCollabControllerInternals
