/*
 * Gathers the offsets of the dual dialogue objects, then reads each into a temporary object,
 * replaces in its two column texts and writes the result back into the embedded data.
 */
#include "script/dualdialogue/QSDualDialogueReplace.h"

#include "core/base/QSException.h"
#include "enginetext/search/QSTextSearch.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSSPText.h"

#include <vector>

namespace QSDualDialogueReplace {

int ReplaceInDualDialogues(const std::string& pattern, const std::string& replacement,
                           QSSPText& text, bool capitaliseFirst) {
    if (pattern.empty())
        return 0;
    // The offsets are gathered first, so that no visit of the objects is under way while their
    // data is rewritten.
    std::vector<int> offsets;
    text.Embedded().VisitEmbeddedRefs(QSDirection::kForward,
                                      QSGenericRange<int>(0, text.GetTextLength()),
                                      [&offsets](const QSRozavEmbeddedRef& object, int at) {
                                          if (object.GetKind() == QSEmbeddedRef::kDualDialogue)
                                              offsets.push_back(at);
                                      });
    int total = 0;
    for (const int at : offsets) {
        try {
            const QSEmbeddedDualDialogue dualDialogue(&text, text.Embedded().GetEmbedRecordAt(at));
            int replaced = 0;
            dualDialogue.VisitPartitions([&](QSSPScrapText&, QSRozavText& column, int) {
                QSGenericRange<int> range;
                replaced += QSTextSearch::ReplaceAllInText(pattern, replacement, &column, range,
                                                           capitaliseFirst, true);
                // False carries the visit on to the right column; true would end it after the
                // left.
                return false;
            });
            // The replacements so far exist only in this temporary object; without the write they
            // would be lost with it.
            if (replaced > 0)
                dualDialogue.WriteToEmbed();
            // Counted after the write, so a dual dialogue whose storing raises adds nothing.
            total += replaced;
        } catch (const QSException&) {
            // Data that does not read is kept as it is.
        }
    }
    return total;
}

} // namespace QSDualDialogueReplace
