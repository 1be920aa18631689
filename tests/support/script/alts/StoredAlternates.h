// Gives a speech's run alternates whose texts the script's alternates manager stores, in the
// order given, with the speech's own text shown at the current place.
#pragma once

#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qs::test {

inline void StoreAlternates(QSSPText& text, QSSPParagraphRun& run,
                            std::initializer_list<const char*> texts, int32_t current) {
    QSAltManager& alts = text.GetTextData().GetAltManager();
    std::vector<int32_t> ids;
    for (const char* words : texts) {
        auto stored = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
        stored->InsertText(words, qs::textinterface::range::DOCUMENT, false, false);
        ids.push_back(alts.AddAlt(stored));
    }
    run.SetAlts(ids);
    run.SetCurrentAlt(current);
}

} // namespace qs::test
