// The small stream objects and the containers that documents and settings keep their lists in,
// each read from its frame. The first byte of the input picks the kind; the frame follows.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSNameObject.h"
#include "core/streams/QSStreamObjectList.h"
#include "core/streams/QSStreamObjectMap.h"
#include "core/streams/QSStreamObjectVector.h"
#include "core/ui/QSWindowState.h"
#include "text/regions/QSSet.h"
#include "text/regions/QSSmartRanges.h"

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace {

// Reduces the input's first byte to a Kind, has Make build an empty object of that kind, reads the
// frame into it and writes the kind and the object out again. Seed puts the same byte before a
// framed object, so seeds and output share one layout. Owned lets a container view, which only
// points at its values, be used like any other stream object.
constexpr const char* kTarget = "StreamObjects";

// A container view together with the values it streams, so that one object owns both.
template <typename View, typename Values> class Owned : public QSStreamObject {
public:
    void Read(QSIStream& stream) override { mView.Read(stream); }
    void Write(QSOStream& stream) const override { mView.Write(stream); }
    Values mValues;
    // Takes the address of mValues, so it is declared after it. A memberwise copy of an Owned
    // would still point at the first object's values; pass these by reference.
    View mView{&mValues};
};

using NameVector = Owned<QSStreamObjectVector<QSNameObject>, std::vector<QSNameObject>>;
using NumberList = Owned<QSStreamObjectList<int>, std::list<int>>;
using StringMap = Owned<QSStreamObjectMap<std::string, QSString>, std::map<std::string, QSString>>;
using NumberMap = Owned<QSStreamObjectMap<int, std::string>, std::map<int, std::string>>;
using Ranges = QSSmartRanges<QSGenericRange<int>>;

// The values are stored as the first byte of inputs, so reordering them gives saved inputs another
// meaning. kCount stays last, as it is the divisor that brings any byte into range.
enum Kind : uint8_t {
    kName,
    kNames,
    kNumbers,
    kStrings,
    kNumbered,
    kSet,
    kRanges,
    kWindow,
    kCount
};

std::unique_ptr<QSStreamObject> Make(Kind kind) {
    switch (kind) {
    case kName:
        return std::make_unique<QSNameObject>();
    case kNames:
        return std::make_unique<NameVector>();
    case kNumbers:
        return std::make_unique<NumberList>();
    case kStrings:
        return std::make_unique<StringMap>();
    case kNumbered:
        return std::make_unique<NumberMap>();
    case kSet:
        return std::make_unique<QSSet>();
    case kRanges:
        return std::make_unique<Ranges>();
    // Both leave the switch for the return below it, so every path yields an object. The caller's
    // remainder is never kCount.
    case kWindow:
    case kCount:
        break;
    }
    return std::make_unique<QSWindowState>();
}

std::string Seed(Kind kind, const QSStreamObject& object) {
    return std::string(1, static_cast<char>(kind)) + QSFuzzWriteFramed(object);
}

} // namespace

int QSFuzzStreamObjects(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        // Without a first byte there is no kind to pick, so empty input comes back as it is.
        if (input.empty())
            return input;
        // The cast to uint8_t comes before the remainder because char may be signed: 0xFF gives
        // 255 % 8 = 7, kWindow, where -1 would give a negative kind.
        const auto kind = static_cast<Kind>(static_cast<uint8_t>(input[0]) % kCount);
        // Writes the reduced kind, not the byte read. An input starting with 10 is written with 2,
        // kNumbers, and 2 stays 2 on the next pass.
        return std::string(1, static_cast<char>(kind)) +
               QSFuzzReadEveryWay<QSIStream>(kTarget, input.substr(1), [kind](QSIStream& stream) {
                   // A new object for each read, so no values carry over from an earlier one.
                   const std::unique_ptr<QSStreamObject> object = Make(kind);
                   stream.ReadObject(*object);
                   return QSFuzzWriteFramed(*object);
               });
    });
}

std::vector<QSFuzzSeed> QSFuzzStreamObjectsSeeds() {
    NameVector names;
    names.mValues = {QSNameObject("BOB"), QSNameObject("MARY JANE")};
    NumberList numbers;
    // Includes a negative number and one too large for 16 bits.
    numbers.mValues = {1, -2, 300000};
    StringMap strings;
    strings.mValues = {{"Title", QSString("THE LONG NIGHT")}, {"Draft", QSString("Blue")}};
    NumberMap numbered;
    numbered.mValues = {{5, "Scene Heading"}, {9, "Dialogue"}};
    QSSet set;
    set.SetOff("Action");
    set.SetOn("Dialogue");
    const Ranges ranges({QSGenericRange<int>(0, 12), QSGenericRange<int>(40, 41)});
    const QSWindowState window(kQSWindowNormal, {40, 60, 800, 600}, true);
    return {
        {"name", Seed(kName, QSNameObject("INT. KITCHEN"))},
        {"name-vector", Seed(kNames, names)},
        {"number-list", Seed(kNumbers, numbers)},
        {"string-map", Seed(kStrings, strings)},
        {"number-map", Seed(kNumbered, numbered)},
        {"set", Seed(kSet, set)},
        {"ranges", Seed(kRanges, ranges)},
        {"window-state", Seed(kWindow, window)},
    };
}
