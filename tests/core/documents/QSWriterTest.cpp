#include "core/documents/QSWriter.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/prefs/QSPreference.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSStreamBytes.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The writers that each QSWriterResetMessage carried.
class ResetRecorder : public QSObserver {
public:
    ResetRecorder() {
        QSNotificationCenter::The().AddObserver(this, kQSWriterResetNotification, nullptr);
    }
    ~ResetRecorder() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification& notification) override {
        const auto* message = dynamic_cast<const QSWriterResetMessage*>(notification.GetMessage());
        ASSERT_NE(message, nullptr);
        mOld.push_back(message->GetOldWriter());
        mNew.push_back(message->GetNewWriter());
    }
    std::vector<QSWriter> mOld;
    std::vector<QSWriter> mNew;
};

// Fresh preferences and no current writer yet, as at a first start.
class QSCurrentWriterTest : public testing::Test {
protected:
    FakePreferences mPreferences;
    ScopedService<QSWriter> mNoWriterYet;
};

bool SameFields(const QSWriter& a, const QSWriter& b) {
    return a.GetName() == b.GetName() && a.GetColor() == b.GetColor() && a.GetID() == b.GetID();
}

std::string Written(const std::vector<QSWriter>& writers) {
    QSMemObject memory(0, 256);
    QSOStream out(&memory);
    out << writers;
    return std::string(memory.GetData(), static_cast<size_t>(memory.GetLength()));
}

// Reads writers into the vector from the bytes.
void ReadWriters(const std::string& bytes, std::vector<QSWriter>& writers, bool* atEnd = nullptr) {
    QSMemObject memory(0, 256);
    memory.Write(bytes.data(), static_cast<int>(bytes.size()));
    QSIStream in(&memory);
    in >> writers;
    if (atEnd)
        *atEnd = in.AtEnd();
}

} // namespace

TEST_F(QSCurrentWriterTest, TheDefaultColourIsTheWritersBlue) {
    const QSWriter& writer = QSWriter::GetCurrentWriter();
    EXPECT_EQ(writer.GetColor(), QSColor(25443, 42919, 61423));
    EXPECT_EQ(writer.GetColor().GetAlpha(), 1.0);
    EXPECT_EQ(&QSWriter::GetCurrentWriter(), &writer);
}

TEST_F(QSCurrentWriterTest, StoredPreferencesNameTheCurrentWriter) {
    mPreferences.mValues[QSPreferenceKeys::kWriterName] = std::string("Ida");
    mPreferences.mValues[QSPreferenceKeys::kWriterColor] = QSColor(1, 2, 3);
    mPreferences.mValues[QSPreferenceKeys::kWriterID] = std::string("id-ida");
    EXPECT_TRUE(
        SameFields(QSWriter::GetCurrentWriter(), QSWriter("Ida", QSColor(1, 2, 3), "id-ida")));
}

TEST_F(QSCurrentWriterTest, ANewNameAndColourKeepTheIdAreStoredAndAnnounced) {
    const QSWriter& current = QSWriter::GetCurrentWriter();
    const QSWriter before = current;
    ResetRecorder recorder;

    QSWriter::SetCurrentWriter("Jo", QSColor(7, 8, 9));

    EXPECT_TRUE(SameFields(current, QSWriter("Jo", QSColor(7, 8, 9), before.GetID())));
    std::string name;
    QSColor color;
    QSPreference preference;
    preference.GetString(QSPreferenceKeys::kWriterName, name);
    preference.GetColor(QSPreferenceKeys::kWriterColor, color);
    EXPECT_EQ(name, "Jo");
    EXPECT_EQ(color, QSColor(7, 8, 9));
    ASSERT_EQ(recorder.mNew.size(), 1u);
    EXPECT_TRUE(SameFields(recorder.mOld[0], before));
    EXPECT_TRUE(SameFields(recorder.mNew[0], current));
    // Equality is by id: the user is the same writer under the new name.
    EXPECT_TRUE(recorder.mOld[0] == recorder.mNew[0]);
}

TEST(QSWriterStreamTest, WritersReadBackWithTheirNameColourAndId) {
    const std::vector<QSWriter> writers{QSWriter("Ann", QSColor(65535, 0, 0), "ann-id"),
                                        QSWriter("", QSColor(), ""),
                                        QSWriter("Zoë", QSColor(1, 2, 3), "z")};
    std::vector<QSWriter> read{QSWriter("kept", QSColor(), "kept-id")};
    bool atEnd = false;
    ReadWriters(Written(writers), read, &atEnd);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].GetName(), "kept");
    for (size_t i = 0; i < writers.size(); ++i)
        EXPECT_TRUE(SameFields(read[i + 1], writers[i])) << i;
    EXPECT_TRUE(atEnd);
}

TEST(QSWriterStreamTest, OneWriterIsItsNameItsColourAndItsId) {
    QSMemObject memory(0, 256);
    QSOStream out(&memory);
    out << QSWriter("A", QSColor(1, 2, 3), "B");
    EXPECT_EQ(QSHex(memory),
              "00 00 00 01 41 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 01 42");
    EXPECT_EQ(QSHex(Written({})), "00 00 00 00");
}

TEST(QSWriterStreamTest, ACountTheBytesCannotHoldIsCorruptedBeforeAnythingIsRead) {
    for (const char* hex : {"7F FF FF FF", "FF FF FF FF", "00 00 00 02 00 00 00 00 00 00 00 00"}) {
        std::vector<QSWriter> read;
        try {
            ReadWriters(QSBytesFromHex(hex), read);
            ADD_FAILURE() << hex << " was read";
        } catch (const QSException& e) {
            EXPECT_EQ(e.GetMessage(), "Corrupted file") << hex;
        }
        EXPECT_TRUE(read.empty()) << hex;
    }
}
