// What the engine-text tests run on: the drawing services a text is made with (a recording
// graphics maker and an engine graphics factory over it), a font mapping that keeps every name,
// and a recorder of the notifications texts post.
#pragma once

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphicsImp.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/ScopedFake.h"
#include "support/engine/FakeDevice.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontTable.h"
#include "text/graphics/QSDrawPrepMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// Draws engine records by noting them in the log.
class RecordingRozavGraphics : public RecordingGraphicsImp, public QSRozavGraphicsImp {
public:
    explicit RecordingRozavGraphics(std::vector<std::string>& log)
        : RecordingGraphicsImp(log), mRecordLog(log) {}
    void DrawRozavRef(mem_reference, const QSGenericRect<int>& rect) override {
        mRecordLog.push_back("draw record " + ToText(rect));
    }

private:
    std::vector<std::string>& mRecordLog;
};

class RecordingRozavFactory : public QSRozavFactory {
public:
    explicit RecordingRozavFactory(std::vector<std::string>& log) : mLog(log) {}
    std::unique_ptr<QSGraphicsImp> NewRozavGraphics(mem_reference) override {
        mLog.push_back("rozav graphics");
        return std::make_unique<RecordingRozavGraphics>(mLog);
    }

private:
    std::vector<std::string>& mLog;
};

// Every font name is taken as it is.
class KeepingFontMapping : public QSFontMappingMgr {
public:
    KeepingFontMapping() : QSFontMappingMgr(Table()) {}
    std::string GetMappedFontName(const std::string& name) override { return name; }

private:
    static const QSFontTable& Table() {
        static const QSFontTable table(std::vector<std::string>{});
        return table;
    }
};

// The notifications of the given names, in order, with their subjects.
class NotificationRecorder : public QSObserver {
public:
    explicit NotificationRecorder(std::vector<std::string> names) : mNames(std::move(names)) {
        for (const std::string& name : mNames)
            QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    ~NotificationRecorder() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification& notification) override {
        mSeen.push_back(notification.GetName());
        mSubjects.push_back(notification.GetSubject());
    }

    std::vector<std::string> mNames;
    std::vector<std::string> mSeen;
    std::vector<QSSubject*> mSubjects;
};

// A pane that only counts how often the text prepares and finishes drawing through it.
class CountingDrawPrepMgr : public QSDrawPrepMgr {
public:
    QSPaintSurface GetPaintSurface() override { return QSPaintSurface(); }
    void PrepareDraw() override { ++mPrepared; }
    void FinishDraw() override { ++mFinished; }
    int mPrepared = 0;
    int mFinished = 0;
};

// Lays the engine's texts out on the fixed-width device for the length of a scope: 12-point
// text is 6 units a character and 12 a line.
class ScopedFixedWidthLayout {
public:
    ScopedFixedWidthLayout() : mSaved(QKRozavDependancyMgr::Globals().default_port) {
        QKRozavDependancyMgr::Globals().default_port.context = &mDevice;
    }
    ~ScopedFixedWidthLayout() { QKRozavDependancyMgr::Globals().default_port = mSaved; }
    ScopedFixedWidthLayout(const ScopedFixedWidthLayout&) = delete;
    ScopedFixedWidthLayout& operator=(const ScopedFixedWidthLayout&) = delete;
    // What the texts drew through it.
    FakeDevice& Device() { return mDevice; }

private:
    FakeDevice mDevice;
    pg_port mSaved;
};

// Draws the whole text as a pane that shows it in a 1000-point square would.
inline void DrawWholeText(QSRozavText& text) {
    const rectangle shown{0, 0, 1000, 1000};
    mem_reference visible = PgEngineNewShape(QKRozavDependancyMgr::Globals().mem_globals, &shown);
    PgEngineSetAreas(text.GetRozavRef(), visible, nullptr, nullptr);
    PgEngineDisposeShape(visible);
    PgEngineSetActive(text.GetRozavRef());
    const auto pass = QSRozavDrawingGuard::Make(text.GetRozavRef());
    QSGraphics graphics = text.MakeGraphics();
    text.DrawInGraphics(graphics);
}

class EngineTextTest : public ::testing::Test {
protected:
    std::shared_ptr<QSRozavText> NewText() {
        return std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    }

    std::vector<std::string> mLog;
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> mGraphics{mLog};
    ScopedFake<QSRozavFactory, RecordingRozavFactory> mRozavFactory{mLog};
    ScopedFake<QSFontMappingMgr, KeepingFontMapping> mFontMapping;
};

} // namespace qs::test
