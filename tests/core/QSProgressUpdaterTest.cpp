#include "core/QSProgressUpdater.h"

#include "core/QSAbstractSingleton.h"
#include "core/QSDialogFactory.h"
#include "core/QSProgressDialog.h"
#include "core/QSProgressDialogHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FakeUpdaterImp : public QSProgressUpdaterImp {
public:
    explicit FakeUpdaterImp(std::vector<std::string>& log) : mLog(log) {}
    void Show(const std::string& caption, bool, int maximum, bool) override {
        mLog.push_back("show " + caption + " " + std::to_string(maximum));
    }
    void Hide() override { mLog.push_back("hide"); }
    void SetMessage(const std::string& message) override { mLog.push_back("msg " + message); }
    void SetValue(int value) override { mLog.push_back(std::to_string(value)); }

private:
    std::vector<std::string>& mLog;
};

class FakeDialog : public QSProgressDialog {
public:
    explicit FakeDialog(std::vector<std::string>& log) : mLog(log) {}
    ~FakeDialog() override { mLog.push_back("closed"); }
    void SetRange(const QSGenericRange<int>&) override {}
    void Increment(int) override {}
    void SetPercent(int) override {}
    void SetMessage(const std::string& message) override { mLog.push_back("msg " + message); }
    bool IsCancelled() override { return true; }
    void SetMinAndLength(int, int) override {}
    void Advance(int) override {}
    void Refresh() override {}

private:
    std::vector<std::string>& mLog;
};

class FakeDialogFactory : public QSDialogFactory {
public:
    explicit FakeDialogFactory(std::vector<std::string>& log) : mLog(log) {}
    int Alert(const std::string&, const std::string&, int32_t, const QSDialogType&, QSWindow*,
              const std::string&, const std::string&) override {
        return 0;
    }
    std::unique_ptr<QSProgressUpdaterImp> CreateProgressUpdater() override {
        return std::make_unique<FakeUpdaterImp>(mLog);
    }
    std::unique_ptr<QSProgressDialog> CreateProgressDialog(QSWindow*, bool, bool) override {
        return std::make_unique<FakeDialog>(mLog);
    }
    std::unique_ptr<QSProgressDialog>
    CreateCancellableProgressDialog(const std::string& caption, const std::string& title,
                                    std::function<void()>) override {
        mLog.push_back("open " + title + "/" + caption);
        return std::make_unique<FakeDialog>(mLog);
    }

private:
    std::vector<std::string>& mLog;
};

class QSProgressUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSAbstractSingleton<QSDialogFactory>::Instance(std::make_unique<FakeDialogFactory>(mLog));
    }
    void TearDown() override { QSAbstractSingleton<QSDialogFactory>::Instance(nullptr, true); }

    std::vector<std::string> mLog;
};

} // namespace

TEST_F(QSProgressUpdaterTest, UpdatesAreThinnedToMoreThanOneHundredth) {
    QSProgressUpdater updater;
    updater.Begin("Reading", true, 1000, false);
    for (int value : {5, 10, 11, 21, 22, 15, 5000})
        updater.Update(value);
    EXPECT_EQ(mLog, (std::vector<std::string>{"show Reading 1000", "11", "22", "1000"}));
}

TEST_F(QSProgressUpdaterTest, NestedBeginsAreCountedAndEveryEndHides) {
    QSProgressUpdater updater;
    updater.Begin("outer", true, 10, false);
    updater.Begin("inner", true, 99, false);
    updater.SetMessage("halfway");
    updater.End();
    updater.End();
    updater.End(); // nothing open any more
    EXPECT_EQ(mLog, (std::vector<std::string>{"show outer 10", "msg halfway", "hide", "hide"}));

    mLog.clear();
    updater.Begin("zero", true, 0, false);
    updater.Update(0);
    updater.Update(3);
    EXPECT_EQ(mLog, (std::vector<std::string>{"show zero 0", "0"}));
}

TEST_F(QSProgressUpdaterTest, HolderOpensACancellableDisplayAndClosesIt) {
    {
        QSProgressDialogHolder holder("Compare", "Comparing scripts");
        holder.SetMessage("Page 3");
        EXPECT_TRUE(holder.IsCancelled());
    }
    EXPECT_EQ(mLog,
              (std::vector<std::string>{"open Compare/Comparing scripts", "msg Page 3", "closed"}));
}

TEST(QSProgressUpdater, WithoutADialogFactoryNothingIsShown) {
    QSAbstractSingleton<QSDialogFactory>::Instance(nullptr, true);
    QSProgressUpdater updater;
    updater.Begin("x", true, 10, false);
    updater.Update(5);
    updater.End();
    QSProgressDialogHolder holder("t", "c");
    EXPECT_FALSE(holder.IsCancelled());
}
