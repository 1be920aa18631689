// The dialog in which the writer picks, from the labels of the locked pages around the caret,
// the one whose start moves to the caret's paragraph. The platform installs it in
// QSAbstractSingleton<QSRelockPageDialog>; without one no page is ever chosen.
#pragma once

#include <string>
#include <vector>

class QSRelockPageDialog {
public:
    // The writer's answer: a status of kConfirmed or kCancelled, and the index of the chosen
    // label, -1 for none.
    struct Choice {
        int mStatus = kCancelled;
        int mIndex = -1;
    };
    static constexpr int kConfirmed = 0;
    static constexpr int kCancelled = 1;

    virtual ~QSRelockPageDialog() = default;

    // Runs modally until the writer confirms or cancels.
    virtual Choice ChoosePage(const std::vector<std::string>& labels) = 0;
};
