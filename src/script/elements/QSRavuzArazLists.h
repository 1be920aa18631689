// The lists that complete what the writer types in cues, scene headings and transitions, with
// the separators of a scene heading's parts. Each list is searched in its stored order.
#pragma once

#include "core/streams/QSNameObject.h"
#include "core/strings/QSStringUtils.h"
#include "script/speech/QSCharacter.h"

#include <cstdint>
#include <string>
#include <vector>

// One entry of a list: its text is its name. The entries are compared in UTF-16 units each time
// the writer types in a heading or a cue, so each keeps that form of its name beside it. In the
// pop-up an entry may have a hot letter, the key that picks it.
class QSRavuzArazListItem : public QSNameObject {
public:
    explicit QSRavuzArazListItem(const std::string& name = std::string(), char hotLetter = 0);

    void Read(QSIStream& stream) override;
    void SetName(const std::string& name) override;
    const QSStringUtils::UTF16String& GetText16() const { return mText16; }

    // An upper-case ASCII character, or 0 for none.
    char mHotLetter;

private:
    QSStringUtils::UTF16String mText16;
};

// A name and how often it was met, while a list is rebuilt from the script.
class QSNameCount : public QSNameObject {
public:
    explicit QSNameCount(const std::string& name = std::string(), int32_t count = 0)
        : QSNameObject(name), mCount(count) {}

    int32_t mCount;
};

// The six lists in their fixed order, then the separators.
struct QSRavuzArazLists {
    std::vector<QSCharacter> mCharacters;
    std::vector<QSRavuzArazListItem> mExtensions;
    std::vector<QSRavuzArazListItem> mSceneIntros;
    std::vector<QSRavuzArazListItem> mLocations;
    std::vector<QSRavuzArazListItem> mTimesOfDay;
    std::vector<QSRavuzArazListItem> mTransitions;
    // Between a heading's intro and its location ("INT. HOUSE"), and between its location and
    // its time of day ("HOUSE - DAY"); UTF-8.
    std::string mSceneIntroSeparator;
    std::string mTimeOfDaySeparator;
};
