// The script's character list as its text's data keeps it: a counted vector of characters, each
// its name and then its actor. What is read writes the same bytes once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/streams/QSStreamObjectVector.h"
#include "script/speech/QSCharacter.h"

#include <memory>
#include <vector>

namespace {

constexpr const char* kTarget = "Characters";

// The vector and the view that streams it, owned together.
class CharacterList : public QSStreamObject {
public:
    void Read(QSIStream& stream) override { mView.Read(stream); }
    void Write(QSOStream& stream) const override { mView.Write(stream); }
    std::vector<QSCharacter> mCharacters;
    QSStreamObjectVector<QSCharacter> mView{&mCharacters};
};

} // namespace

int QSFuzzCharacters(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzFramedObject(kTarget, data, size,
                              [] { return std::make_unique<CharacterList>(); });
}

std::vector<QSFuzzSeed> QSFuzzCharactersSeeds() {
    CharacterList none;
    CharacterList several;
    several.mCharacters = {QSCharacter("BOB", "Alex"), QSCharacter("JOSÉ"),
                           QSCharacter("BOB", ""), QSCharacter("", "Nobody")};
    return {
        {"no-characters", QSFuzzWriteFramed(none)},
        {"repeated-and-empty-names", QSFuzzWriteFramed(several)},
    };
}
