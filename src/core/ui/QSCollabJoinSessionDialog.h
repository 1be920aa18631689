// A dialog that asks, one at a time, for the three texts that joining a collaboration session
// takes. Nothing in this program makes one: the collaboration window asks for what it needs
// itself. The desktop's class is an empty placeholder.
#pragma once

#include <string>

class QSCollabJoinSessionDialog {
public:
    virtual ~QSCollabJoinSessionDialog() = default;

    virtual std::string GetFirstText() = 0;
    virtual std::string GetSecondText() = 0;
    virtual std::string GetThirdText() = 0;
    // Asks for the texts in order and stops at the first empty one: true when all three were
    // given.
    virtual bool Run();
};

// The desktop's placeholder: every text is empty, so Run answers false after the first.
class QKCollabJoinSessionDialog : public QSCollabJoinSessionDialog {
public:
    std::string GetFirstText() override { return std::string(); }
    std::string GetSecondText() override { return std::string(); }
    std::string GetThirdText() override { return std::string(); }
};
