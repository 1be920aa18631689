#include "script/speech/QSVoicePrefs.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "text/regions/QSSet.h"

void QSVoicePrefs::Read(QSIStream& stream) {
    QSSet stored;
    QSCharacter narrator;
    stream.ReadObject(stored);
    stream.ReadObject(narrator);
    std::set<std::string> skipped;
    for (const QSSetMember& member : stored) {
        if (!member.IsOn())
            skipped.insert(member.GetName());
    }
    mSkippedElements = std::move(skipped);
    mNarrator = narrator;
}

void QSVoicePrefs::Write(QSOStream& stream) const {
    QSSet stored;
    for (const std::string& name : mSkippedElements) {
        stored.AddMember(name);
        stored.SetOff(name);
    }
    stream.WriteObject(stored);
    stream.WriteObject(mNarrator);
}
