// A script's speech preferences: who narrates every paragraph that is not dialogue, and which
// elements are not read aloud at all.
#pragma once

#include "core/streams/QSStreamObject.h"
#include "script/speech/QSCharacter.h"

#include <set>
#include <string>

class QSVoicePrefs : public QSStreamObject {
public:
    QSVoicePrefs() = default;
    QSVoicePrefs(const QSVoicePrefs&) = default;
    QSVoicePrefs& operator=(const QSVoicePrefs&) = default;

    // The skipped names as a framed set of members switched off, then the framed narrator.
    // Members of a stored set that are switched on are not skipped.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

    // The narrator's name, and as its actor the actor who reads the narration.
    QSCharacter GetNarrator() const { return mNarrator; }
    void SetNarrator(const QSCharacter& narrator) { mNarrator = narrator; }
    // Upper-cased element names.
    std::set<std::string> GetSkippedElements() const { return mSkippedElements; }
    void SetSkippedElements(const std::set<std::string>& names) { mSkippedElements = names; }

private:
    std::set<std::string> mSkippedElements;
    QSCharacter mNarrator;
};
