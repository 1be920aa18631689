/*
 * Turns a command identifier into the command object that acts on a scene pane. A request first
 * passes a gate that can answer with the disabled command; after it, single identifiers are
 * matched by a switch and the colours by a range.
 */
#include "outline/QSScenePaneCommandFactory.h"

#include "outline/QSScenePane.h"
#include "outline/QSScenePaneCommands.h"
#include "script/text/QSSPText.h"

#include <unordered_set>

namespace {

constexpr int32_t kFontCommand = 50001;
constexpr int32_t kInsertNewSceneCommand = 1701;
constexpr int32_t kInsertNonSpeakingCharacterCommand = 1211;
// Both ends belong to the range, which makes 1442 - 1424 + 1 = 19 colour identifiers. 1423 is
// refused by the set below, and 1443 gets the empty command.
constexpr int32_t kFirstColorCommand = 1424;
constexpr int32_t kLastColorCommand = 1442;

// The set is built on the first call and kept, so later calls only pay for the lookup.
const std::unordered_set<int32_t>& NeverExecuted() {
    static const std::unordered_set<int32_t> ids = [] {
        std::unordered_set<int32_t> set;
        // Each loop adds a run of neighbouring negative identifiers. Here i = 1 gives 163 * 65536
        // + 1 = 10682369, so the run goes from -10682369 to -10682372.
        for (int32_t i = 1; i <= 4; ++i)
            set.insert(-(163 * 65536 + i));
        for (int32_t i = 1; i <= 6; ++i)
            set.insert(-(143 * 65536 + i));
        for (int32_t id :
             {402,   403,   404,   412,   413,   414,   415,  1101, 1102, 1103,  1201,  1203,
              1204,  1205,  1206,  1300,  1301,  1302,  1304, 1306, 1308, 1313,  1400,  1401,
              1405,  1406,  1410,  1412,  1413,  1414,  1415, 1421, 1423, 1449,  1450,  1500,
              1501,  1503,  1903,  2000,  2001,  2003,  2101, 2200, 2201, 2202,  2203,  2204,
              2205,  2207,  2300,  2302,  2303,  2400,  2402, 2403, 2500, 2501,  2502,  2503,
              2504,  2505,  2506,  2507,  2600,  2601,  2602, 2603, 2604, 2605,  2607,  2608,
              2615,  2616,  2617,  2618,  2700,  2701,  2702, 5012, 5013, 13121, 13122, 13123,
              13124, 13125, 13126, 13127, 13128, 13129, 32931})
            set.insert(id);
        return set;
    }();
    return ids;
}

} // namespace

bool QSScenePaneCommandFactory::IsNeverExecuted(int32_t commandId) {
    return NeverExecuted().count(commandId) != 0;
}

QSCommand QSScenePaneCommandFactory::CreateCommand(int32_t commandId, QSScenePane& pane) {
    QSSPText* text = pane.GetSPText();
    // The gate stands before the switch, so a read-only text disables copy and select all as well.
    // The null test must precede IsReadOnly, which is called on the text.
    if (IsNeverExecuted(commandId) || text == nullptr || text->IsReadOnly())
        return QSCommand(std::make_unique<QSDisabledCommand>());
    switch (commandId) {
    case 12:
        return QSCommand(std::make_unique<QSScenePaneCutCommand>(&pane));
    case 13:
        return QSCommand(std::make_unique<QSScenePaneCopyCommand>(&pane));
    case 15:
        return QSCommand(std::make_unique<QSScenePaneClearCommand>(&pane));
    case 14:
        return QSCommand(std::make_unique<QSScenePanePasteCommand>(&pane));
    case kFontCommand:
        return QSCommand(std::make_unique<QSScenePaneFontCommand>(&pane));
    case kInsertNewSceneCommand:
        return QSCommand(std::make_unique<QSScenePaneInsertNewSceneCommand>(&pane));
    case 16:
        return QSCommand(std::make_unique<QSScenePaneSelectAllCommand>(&pane));
    case kInsertNonSpeakingCharacterCommand:
        return QSCommand(std::make_unique<QSInsertScenePaneNonSpeakingCharacterCommand>(&pane));
    default:
        break;
    }
    // The whole range shares one class; the identifier is passed along because the command derives
    // its colour from it.
    if (commandId >= kFirstColorCommand && commandId <= kLastColorCommand)
        return QSCommand(std::make_unique<QSSceneColorCommand>(&pane, commandId));
    return QSCommand();
}
