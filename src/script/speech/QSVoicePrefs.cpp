#include "script/speech/QSVoicePrefs.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringUtils.h"
#include "text/regions/QSSet.h"

#include <utility>

void QSVoicePrefs::Read(QSIStream& stream) {
    QSSet stored;
    QSCharacter narrator;
    stream.ReadObject(stored);
    stream.ReadObject(narrator);
    std::set<std::string> skipped;
    // Names are kept as the set writes them, upper-cased, so that a name stored in another
    // case reads and writes back alike.
    for (const QSSetMember& member : stored) {
        if (member.IsOn())
            continue;
        std::string name = member.GetName();
        QSStringUtils::ToUpper(name);
        skipped.insert(std::move(name));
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
