/*
 * Turns a voice setting's numbers into English names and back, and carries the setting through
 * streams. Four tables hold the names, and a number is simply an index into its table, so NameOf
 * and ValueOf serve all four kinds. Numbers are stored as given, without a range check; the code
 * that interprets them decides what an outside value means.
 */
#include "text/textinterface/QSVoiceSpec.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <array>
#include <string_view>

namespace {

// In this and the other tables the position is the stored number, so reordering or inserting names
// would change the meaning of saved settings. kDefaultRate is 2, which is "Medium".
constexpr std::array<std::string_view, 5> kRateNames = {"Very Slow", "Slow", "Medium", "Fast",
                                                        "Very Fast"};
constexpr std::array<std::string_view, 5> kPitchNames = {"Very Low", "Low", "Normal", "High",
                                                         "Very High"};
constexpr std::array<std::string_view, 4> kGenderNames = {"Male", "Female", "Neutral",
                                                          "All Genders"};
constexpr std::array<std::string_view, 5> kAgeNames = {"Toddler", "Youth", "Adult", "Old",
                                                       "All Ages"};

template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int32_t value) {
    // Negative values are turned away before the cast to an unsigned index; 5 in a five-name table
    // is already outside.
    if (value < 0 || static_cast<size_t>(value) >= N)
        return std::string();
    return std::string(names[static_cast<size_t>(value)]);
}

template <size_t N>
int32_t ValueOf(const std::array<std::string_view, N>& names, const std::string& name,
                int32_t fallback) {
    // "Fast" among the rates gives 3, while "fast" matches nothing and gives the fallback.
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name)
            return static_cast<int32_t>(i);
    }
    return fallback;
}

} // namespace

QSVoiceSpec::QSVoiceSpec(const std::string& voice, int32_t rate, int32_t pitch, int32_t gender,
                         int32_t age)
    : mMacVoice(voice), mRate(rate), mPitch(pitch), mGender(gender), mAge(age) {}

// The platform's voice comes first here, though the stream puts the other one first; both are
// strings, so swapped arguments would still compile.
QSVoiceSpec::QSVoiceSpec(const std::string& voice, const std::string& winVoice, int32_t rate,
                         int32_t pitch, int32_t gender, int32_t age)
    : mWinVoice(winVoice), mMacVoice(voice), mRate(rate), mPitch(pitch), mGender(gender),
      mAge(age) {}

// The order must mirror Write exactly, since no field is tagged.
void QSVoiceSpec::Read(QSIStream& stream) {
    stream.ReadString(mWinVoice);
    stream.ReadString(mMacVoice);
    stream.ReadInt32(mRate);
    stream.ReadInt32(mPitch);
    stream.ReadInt32(mGender);
    stream.ReadInt32(mAge);
}

void QSVoiceSpec::Write(QSOStream& stream) const {
    stream.WriteString(mWinVoice);
    stream.WriteString(mMacVoice);
    stream.WriteInt32(mRate);
    stream.WriteInt32(mPitch);
    stream.WriteInt32(mGender);
    stream.WriteInt32(mAge);
}

void QSVoiceSpec::SetVoices(const std::string& voice, const std::string& winVoice) {
    mMacVoice = voice;
    mWinVoice = winVoice;
}

std::string QSVoiceSpec::GetRateName() const { return NameOf(kRateNames, mRate); }
std::string QSVoiceSpec::GetPitchName() const { return NameOf(kPitchNames, mPitch); }
std::string QSVoiceSpec::GetGenderName() const { return NameOf(kGenderNames, mGender); }
std::string QSVoiceSpec::GetAgeName() const { return NameOf(kAgeNames, mAge); }

int32_t QSVoiceSpec::RateFromName(const std::string& name) {
    return ValueOf(kRateNames, name, kDefaultRate);
}
int32_t QSVoiceSpec::PitchFromName(const std::string& name) {
    return ValueOf(kPitchNames, name, kDefaultPitch);
}
int32_t QSVoiceSpec::GenderFromName(const std::string& name) {
    return ValueOf(kGenderNames, name, kMale);
}
int32_t QSVoiceSpec::AgeFromName(const std::string& name) {
    return ValueOf(kAgeNames, name, kAdult);
}

int32_t QSVoiceSpec::GetPitchOffset() const {
    if (mPitch < 0 || mPitch > 4)
        return 0;
    // Pitch 2 is the zero point: 3 gives (3 - 2) * 5 = 5, and 0 gives -10.
    return (mPitch - 2) * 5;
}

bool QSVoiceSpec::operator==(const QSVoiceSpec& other) const {
    return mWinVoice == other.mWinVoice && mMacVoice == other.mMacVoice &&
           mRate == other.mRate && mPitch == other.mPitch && mGender == other.mGender &&
           mAge == other.mAge;
}
