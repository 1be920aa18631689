/*
 * Parses a spoken scene heading into its parts and types it into the script as a Scene Heading
 * paragraph. Create does all the matching up front, taking the times of day from the script's own
 * lists, and gives back a command only when the intro, location and time are all present. Execute
 * then works on the text alone: it removes the spoken phrase, makes sure the paragraph is empty,
 * changes its element and types the joined heading. The separators are read from the script when
 * the command runs, not when it is created.
 */
#include "views/qt/dictation/QKSpeechToTextSceneCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/dictation/QKSpeechToTextMatchInternals.h"

#include <utility>

namespace {

constexpr std::string_view kInterior = "interior";
constexpr std::string_view kExterior = "exterior";
// Both words are as long: the location starts after either.
static_assert(kInterior.size() == kExterior.size());

std::string UpperCase(std::string text) {
    QSStringUtils::ToUpper(text);
    return text;
}

} // namespace

QKSpeechToTextSceneCommand::QKSpeechToTextSceneCommand(std::string phrase, QSScript* script,
                                                       QKScriptRozavTextView* view,
                                                       std::string sceneIntro,
                                                       std::string location,
                                                       std::string timeOfDay)
    : QKSpeechToTextCommand(std::move(phrase), script, view), mSceneIntro(std::move(sceneIntro)),
      mLocation(std::move(location)), mTimeOfDay(std::move(timeOfDay)) {}

std::unique_ptr<QKSpeechToTextCommand>
QKSpeechToTextSceneCommand::Create(const std::string& phrase, QSScript* script,
                                   QKScriptRozavTextView* view) {
    using namespace QKSpeechToTextMatch;
    if (script == nullptr || view == nullptr || !script->GetSPText())
        return nullptr;
    // Only the bare abbreviation is kept; Execute adds the separator that follows it.
    std::string intro;
    if (BeginsWithNoCase(phrase, kInterior))
        intro = "INT";
    else if (BeginsWithNoCase(phrase, kExterior))
        intro = "EXT";
    else
        return nullptr;

    const QSRavuzArazListItem* timeOfDay = nullptr;
    // The whole list is searched because one entry can end another. With "DAY" and "NEXT DAY" in
    // the list, "interior kitchen next day" ends with both, and stopping at "DAY" would leave
    // "KITCHEN NEXT" as the location.
    for (const QSRavuzArazListItem& entry :
         script->GetSPText()->GetTextData().GetRavuzArazLists().mTimesOfDay) {
        const std::string& name = entry.GetName();
        if (EndsWithNoCase(phrase, name) &&
            (timeOfDay == nullptr || name.size() >= timeOfDay->GetName().size()))
            timeOfDay = &entry;
    }
    // An empty entry matches too, and leaves the heading without its time of day.
    if (timeOfDay == nullptr || timeOfDay->GetName().empty())
        return nullptr;
    // The phrase ends with the entry's bytes, whatever its upper case makes of them.
    const size_t matched = timeOfDay->GetName().size();
    // For "interior kitchen day" and "DAY", 3 bytes go from the end, leaving "interior kitchen"
    // once trimmed; erasing 8 from the front and trimming again gives "kitchen". If the time
    // overlaps the opening word, erase stops at the end of the string and the location comes out
    // empty.
    std::string location =
        QSStringUtils::Trim(phrase.substr(0, phrase.size() - matched)).erase(0, kInterior.size());
    location = UpperCase(QSStringUtils::Trim(location));
    // "interior day" ends up here: a heading without a location is refused.
    if (location.empty())
        return nullptr;
    return std::make_unique<QKSpeechToTextSceneCommand>(phrase, script, view, std::move(intro),
                                                        std::move(location),
                                                        UpperCase(timeOfDay->GetName()));
}

bool QKSpeechToTextSceneCommand::Execute() {
    // Must come before the emptiness test below, so that a paragraph holding nothing but the
    // phrase counts as empty and is used for the heading.
    RemoveSpokenText();
    QSSPText* text = Text();
    if (text == nullptr)
        return false;
    if (!text->GetText(qs::textinterface::range::PARAGRAPH, 0).empty())
        StartNewParagraph(false);
    ChangeElementType(QSElement::kSceneHeading);
    // With the separators ". " and " - ", the parts "INT", "KITCHEN" and "DAY" join to "INT.
    // KITCHEN - DAY". A part that is empty takes its separator with it.
    std::string heading;
    if (!mSceneIntro.empty())
        heading += mSceneIntro + text->GetTextData().GetRavuzArazLists().mSceneIntroSeparator;
    heading += mLocation;
    if (!mTimeOfDay.empty())
        heading += text->GetTextData().GetRavuzArazLists().mTimeOfDaySeparator + mTimeOfDay;
    // Taken before the trailing space is added, so a command built without any parts still types
    // the space but reports false and sends no event.
    const bool typed = !heading.empty();
    text->TypeText(heading + " ");
    if (typed)
        TrackAnalyticsEvent(QSUsageEvents::kEventSceneHeading, QSUsageEvents::kCategorySpeechtoText,
                            "");
    return typed;
}
