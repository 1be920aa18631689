// A structured stream object read from its frame: keyed members, each framed by its own length,
// of which the reader knows five kinds, one of them a nested object of the same kind. Members it
// does not know are skipped; what it read writes each known member once.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStructuredStream.h"

#include <memory>

namespace {

constexpr const char* kTarget = "StructuredStream";
constexpr int32_t kRecordType = 0x66555A5A; // "fUZZ"

class Record : public QSStructuredStream {
public:
    Record() : QSStructuredStream(kRecordType) {}

    std::vector<ReadFunctor> GetReadFunctors() override {
        return {
            {0, [this](QSIStream& s) { s.ReadInt32(mNumber); }},
            {1, [this](QSIStream& s) { s.ReadString(mName); }},
            {2,
             [this](QSIStream& s) {
                 mChild = std::make_unique<Record>();
                 s.ReadObject(*mChild);
             }},
            {3, [this](QSIStream& s) { s.ReadDouble(mPosition); }},
            {4, [this](QSIStream& s) { s.ReadBool(mHidden); }},
        };
    }

    std::vector<WriteFunctor> GetWriteFunctors() const override {
        std::vector<WriteFunctor> writers = {
            {0, [this](QSOStream& s) { s.WriteInt32(mNumber); }},
            {1, [this](QSOStream& s) { s.WriteString(mName); }},
            {3, [this](QSOStream& s) { s.WriteDouble(mPosition); }},
            {4, [this](QSOStream& s) { s.WriteBool(mHidden); }},
        };
        if (mChild)
            writers.push_back({2, [this](QSOStream& s) { s.WriteObject(*mChild); }});
        return writers;
    }

    int32_t mNumber = 0;
    std::string mName;
    std::unique_ptr<Record> mChild;
    double mPosition = 0;
    bool mHidden = false;
};

} // namespace

int QSFuzzStructuredStream(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzFramedObject(kTarget, data, size, [] { return std::make_unique<Record>(); });
}

std::vector<QSFuzzSeed> QSFuzzStructuredStreamSeeds() {
    Record card;
    card.mNumber = 7;
    card.mName = "THE CHASE";
    card.mPosition = 1.5;
    card.mHidden = true;
    card.mChild = std::make_unique<Record>();
    card.mChild->mName = "BEAT";
    card.mChild->mChild = std::make_unique<Record>();
    const Record empty;
    return {
        {"nested-records", QSFuzzWriteFramed(card)},
        {"no-members", QSFuzzWriteFramed(empty)},
    };
}
