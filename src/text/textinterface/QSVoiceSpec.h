// A voice setting that travels with every utterance: the platform's voice, the other desktop
// platform's voice (carried, never used here), and the rate, pitch, gender and age wanted.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <cstdint>
#include <string>

class QSVoiceSpec : public QSStreamObject {
public:
    static constexpr int32_t kDefaultRate = 2;
    static constexpr int32_t kDefaultPitch = 2;
    static constexpr int32_t kMale = 0;
    static constexpr int32_t kAllGenders = 3;
    static constexpr int32_t kAdult = 2;
    static constexpr int32_t kAllAges = 4;

    QSVoiceSpec() = default;
    QSVoiceSpec(const std::string& voice, int32_t rate, int32_t pitch, int32_t gender,
                int32_t age);
    QSVoiceSpec(const std::string& voice, const std::string& winVoice, int32_t rate,
                int32_t pitch, int32_t gender, int32_t age);
    QSVoiceSpec(const QSVoiceSpec&) = default;
    QSVoiceSpec& operator=(const QSVoiceSpec&) = default;

    // Both voice strings, then the four numbers, in that order.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    const std::string& GetMacVoice() const { return mMacVoice; }
    void SetMacVoice(const std::string& voice) { mMacVoice = voice; }
    const std::string& GetWinVoice() const { return mWinVoice; }
    void SetWinVoice(const std::string& voice) { mWinVoice = voice; }
    void SetVoices(const std::string& voice, const std::string& winVoice);
    int32_t GetRate() const { return mRate; }
    void SetRate(int32_t rate) { mRate = rate; }
    int32_t GetPitch() const { return mPitch; }
    void SetPitch(int32_t pitch) { mPitch = pitch; }
    int32_t GetGender() const { return mGender; }
    void SetGender(int32_t gender) { mGender = gender; }
    int32_t GetAge() const { return mAge; }
    void SetAge(int32_t age) { mAge = age; }

    // The English names the documents store; empty for a value outside the tables.
    std::string GetRateName() const;
    std::string GetPitchName() const;
    std::string GetGenderName() const;
    std::string GetAgeName() const;
    // Exact, case-sensitive names; any other text gives the default.
    static int32_t RateFromName(const std::string& name);
    static int32_t PitchFromName(const std::string& name);
    static int32_t GenderFromName(const std::string& name);
    static int32_t AgeFromName(const std::string& name);

    // 50 + 70 words a minute per step of the rate.
    int32_t GetWordsPerMinute() const { return 50 + 70 * mRate; }
    // -10, -5, 0, +5 or +10 by the pitch; nothing for a value outside the table.
    int32_t GetPitchOffset() const;

    bool operator==(const QSVoiceSpec& other) const;

private:
    std::string mWinVoice;
    std::string mMacVoice;
    int32_t mRate = kDefaultRate;
    int32_t mPitch = kDefaultPitch;
    int32_t mGender = kMale;
    int32_t mAge = kAdult;
};
