// What the tag tests share: a script of ten paragraphs with its tag manager, tag numbers read
// and stamped straight in its text, and a log of the changes the manager reports.
#pragma once

#include "core/commands/QSUndoObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "script/tags/QSTagManager.h"
#include "support/script/ScriptTextFixture.h"
#include "text/formats/QSFontDesc.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qs::test {

// Records the change codes handed to it.
class TagChangeLog : public QSUndoObject {
public:
    explicit TagChangeLog(std::vector<std::int32_t>& codes) : mCodes(codes) {}
    void SetValue(std::int32_t code, std::intptr_t) override { mCodes.push_back(code); }
    bool IsEmpty() const override { return false; }

private:
    std::vector<std::int32_t>& mCodes;
};

// Counts the posts of one notification name.
class TagNotificationCount : public QSObserver {
public:
    explicit TagNotificationCount(const char* name) {
        QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    ~TagNotificationCount() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification&) override { ++mCount; }
    int Count() const { return mCount; }

private:
    int mCount = 0;
};

class TagScriptTest : public ScriptTextTest {
protected:
    QSTagManager& Tags() { return mScript->GetTagManager(); }

    std::uint16_t NumberAt(int offset) {
        return static_cast<std::uint16_t>(
            mText->GetFontSpec(QSRangeSpec(offset, offset + 1)).GetTagNumber());
    }
    // As a file would leave it: no undo, no table entry.
    void Stamp(int start, int end, std::uint16_t number) {
        mText->QSRozavText::ApplyFontSpec(QSFontDesc::MakeTagNumber(number),
                                          QSRangeSpec(start, end), false);
    }
    QSUUID AddProp(const std::string& name) { return Tags().CreateDefinition(name, PropsID()); }
    QSUUID PropsID() {
        if (mProps.is_nil())
            mProps = Tags().CreateCategory("Props", QSFontDesc::MakeTextColor(QSColor(1, 0, 0)));
        return mProps;
    }
    // The codes the manager reports while the scope lives.
    std::unique_ptr<QSUndoRecordingScope> LogChanges(std::vector<std::int32_t>& codes) {
        std::unique_ptr<QSUndoObject> log = std::make_unique<TagChangeLog>(codes);
        return std::make_unique<QSUndoRecordingScope>(mScript->GetUndoable(), log);
    }

    QSUUID mProps{};
};

} // namespace qs::test
