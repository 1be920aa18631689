/*
 * Covers the typed attribute values of list items: their starting contents, their text forms and
 * the change notifications they send. A set travels from the value through its delegate to the
 * notification centre, where ChangeCounter or a handler picks it up. The centre is shared by the
 * whole process, so observers sign off in their destructors. Text values obtain their object from
 * a factory, which a counting fake replaces for the length of a scope.
 */
#include "core/lists/QSAttributeValue.h"

#include "core/lists/QSAttributeTextFactory.h"
#include "core/lists/QSAttributeValueChangeNotificationHandler.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <map>

// Stand-ins for the engine's texts: the core only holds them.
class QSRozavText {};
class QSSPScrapText {};

namespace {

// Counts "QSAttributeValueChangeNotification" per subject.
class ChangeCounter : public QSObserver {
public:
    // The null subject subscribes to every value, which is why the counts are kept per subject.
    ChangeCounter() {
        QSNotificationCenter::The().AddObserver(this, kQSAttributeValueChangeNotification,
                                                     nullptr);
    }
    // The centre was given a plain pointer to this object, so it must be removed before the object
    // goes.
    ~ChangeCounter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        ++mCounts[notification.GetSubject()];
    }
    // A value never reported reads as 0, since the map creates the entry on first access. Entries
    // are keyed by address, so the values compared should be alive at the same time.
    int CountFor(QSValueBase& value) { return mCounts[&value]; }

private:
    std::map<QSSubject*, int> mCounts;
};

// One counter serves both kinds of text, so tests can tell how many were made and, above all, when
// none was.
class FakeTextFactory : public QSAttributeTextFactory {
public:
    std::shared_ptr<QSRozavText> CreateText() override {
        ++mMade;
        return std::make_shared<QSRozavText>();
    }
    std::shared_ptr<QSSPScrapText> CreateScrapText() override {
        ++mMade;
        return std::make_shared<QSSPScrapText>();
    }
    int mMade = 0;
};

} // namespace

// A new double is -1.0, not 0, which keeps an unset number apart from a real zero.
TEST(QSAttributeValue, NewValues) {
    EXPECT_EQ(QSAttributeValue<double>().GetValue(), -1.0);
    EXPECT_FALSE(QSAttributeValue<bool>().GetValue());
    EXPECT_EQ(QSAttributeValue<int>().GetValue(), 0);
    EXPECT_TRUE(QSAttributeValue<std::string>().GetValue().empty());
    EXPECT_TRUE(QSAttributeValue<std::list<QSUUID>>().GetValue().empty());
    EXPECT_EQ(QSAttributeValue<QSColor>().GetValue(), QSColor());
    EXPECT_TRUE(QSAttributeValue<std::weak_ptr<QSSPText>>().GetValue().expired());
    EXPECT_FALSE(QSAttributeValue<std::shared_ptr<QSListItem>>().GetValue());
}

TEST(QSAttributeValue, TextValuesStartWithANewTextFromTheEngine) {
    // Read before the fake is installed: with no factory the text is null, so readers cannot rely
    // on having one.
    EXPECT_FALSE(QSAttributeValue<std::shared_ptr<QSRozavText>>().GetValue());
    const ScopedFake<QSAttributeTextFactory, FakeTextFactory> factory;
    QSAttributeValue<std::shared_ptr<QSRozavText>> first, second;
    EXPECT_TRUE(first.GetValue());
    EXPECT_NE(first.GetValue(), second.GetValue());
    EXPECT_TRUE(QSAttributeValue<std::shared_ptr<QSSPScrapText>>().GetValue());
    // One text each for first, second and the scrap text. Reading `first` again did not make
    // another.
    EXPECT_EQ(factory->mMade, 3);
}

// Creation is put off until the text is needed, and copying counts as needing it. Otherwise the
// value and its copy would each make their own text later and drift apart.
TEST(QSAttributeValue, ATextValuesTextIsMadeWhenFirstReadAndSharedByItsCopies) {
    const ScopedFake<QSAttributeTextFactory, FakeTextFactory> factory;
    QSAttributeValue<std::shared_ptr<QSRozavText>> unread;
    const QSAttributeValue<std::shared_ptr<QSRozavText>> read;
    EXPECT_EQ(factory->mMade, 0);
    const std::shared_ptr<QSRozavText> text = read.GetValue();
    EXPECT_TRUE(text);
    EXPECT_EQ(read.GetValue(), text);
    EXPECT_EQ(factory->mMade, 1);

    // A copy of a value never read holds the same text as the value.
    const QSAttributeValue<std::shared_ptr<QSRozavText>> copy(unread);
    // The copy forced the unread value to make its text, bringing the count from 1 to 2; reading
    // both afterwards adds none.
    EXPECT_EQ(factory->mMade, 2);
    EXPECT_EQ(copy.GetValue(), unread.GetValue());
    QSAttributeValue<std::shared_ptr<QSRozavText>> assigned;
    assigned = read;
    EXPECT_EQ(assigned.GetValue(), text);

    // A text set before any read replaces the one that was never made.
    QSAttributeValue<std::shared_ptr<QSRozavText>> set;
    const auto own = std::make_shared<QSRozavText>();
    set.SetValue(own);
    EXPECT_EQ(set.GetValue(), own);
    // Still 2: neither the assigned value nor the one given its own text asked the factory.
    EXPECT_EQ(factory->mMade, 2);
}

// Setting does not compare with the old value, so setting 3 twice gives two reports. Observers
// must cope with notifications that bring no change.
TEST(QSAttributeValue, EverySetIsReportedOnceEvenWhenUnchanged) {
    ChangeCounter counter;
    QSAttributeValue<int> level;
    QSAttributeValue<std::string> title;
    level.SetValue(3);
    EXPECT_EQ(counter.CountFor(level), 1);
    level.SetValue(3);
    EXPECT_EQ(counter.CountFor(level), 2);
    EXPECT_EQ(counter.CountFor(title), 0);
    title.SetValue("Opening");
    EXPECT_EQ(counter.CountFor(title), 1);
    EXPECT_EQ(title.GetValue(), "Opening");
}

// `reports` is the number of notifications one FromString causes. The identifier list ignores the
// text and still reports once, whereas colours, texts and links stay silent. Doubles are written
// with six significant digits, so 3.14159265 comes back shortened to 3.14159.
TEST(QSAttributeValue, TextFormsAndWhatFromStringReports) {
    ChangeCounter counter;
    struct Case {
        const char* name;
        std::shared_ptr<QSValueBase> value;
        const char* input;
        const char* textAfter;
        int reports;
    };
    const Case cases[] = {
        {"string", std::make_shared<QSAttributeValue<std::string>>(), "INT. HALL", "INT. HALL", 1},
        {"int", std::make_shared<QSAttributeValue<int>>(), "42", "42", 1},
        {"int from garbage", std::make_shared<QSAttributeValue<int>>(), "x", "0", 1},
        {"bool", std::make_shared<QSAttributeValue<bool>>(), "1", "1", 1},
        {"double", std::make_shared<QSAttributeValue<double>>(), "0.3125", "0.3125", 1},
        {"double six digits", std::make_shared<QSAttributeValue<double>>(), "3.14159265", "3.14159",
         1},
        {"identifier list", std::make_shared<QSAttributeValue<std::list<QSUUID>>>(), "ignored", "",
         1},
        {"colour", std::make_shared<QSAttributeValue<QSColor>>(), "ignored", "", 0},
        {"text", std::make_shared<QSAttributeValue<std::shared_ptr<QSRozavText>>>(), "ignored", "",
         0},
        {"script text link", std::make_shared<QSAttributeValue<std::weak_ptr<QSSPText>>>(),
         "ignored", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer is the value itself, compared by address, so calls can be chained.
        EXPECT_EQ(&c.value->FromString(c.input), c.value.get());
        EXPECT_EQ(c.value->ToString(), c.textAfter);
        EXPECT_EQ(counter.CountFor(*c.value), c.reports);
    }
    // The table's list was empty from the start, so only this one shows that FromString leaves
    // existing identifiers alone.
    auto list = std::make_shared<QSAttributeValue<std::list<QSUUID>>>();
    list->SetValue({QSUUIDTools::Generate()});
    list->FromString("anything");
    EXPECT_EQ(list->GetValue().size(), 1u);
}

// Neither direction works through the common base interface, so code that turns arbitrary values
// into text must expect std::domain_error.
TEST(QSAttributeValue, ListItemValuesHaveNoTextForm) {
    QSAttributeValue<std::shared_ptr<QSListItem>> principal;
    EXPECT_THROW(principal.ToString(), std::domain_error);
    EXPECT_THROW(principal.FromString(""), std::domain_error);
}

// Assign stores without notifying; SetValue is the way to choose when observers have to hear of
// it.
TEST(QSAttributeValue, AssignedColoursAreNotReported) {
    ChangeCounter counter;
    QSAttributeValue<QSColor> color;
    color.Assign(QSColor::kRed);
    EXPECT_EQ(color.GetValue(), QSColor::kRed);
    EXPECT_EQ(counter.CountFor(color), 0);
    color.SetValue(QSColor::kBlue);
    EXPECT_EQ(counter.CountFor(color), 1);
}

// A value refers to its delegate weakly and reports through it. Whoever sets one has to keep it
// alive, or later changes go unreported.
TEST(QSAttributeValue, ChangesReachNobodyOnceTheDelegateIsGone) {
    ChangeCounter counter;
    QSAttributeValue<int> value;
    EXPECT_FALSE(value.GetDelegate().expired());
    EXPECT_EQ(value.GetDelegate().lock(), QSValueBase::GetDefaultDelegate().lock());
    {
        // The only owner of this delegate ends with the block, so set 1 is counted and set 2 is
        // not; the value does not return to the default delegate.
        auto shortLived = std::make_shared<QSValueBaseDelegate>();
        value.SetDelegate(shortLived);
        value.SetValue(1);
    }
    value.SetValue(2);
    EXPECT_EQ(counter.CountFor(value), 1);
}

namespace {
// Not an observer itself: the handler template needs only a class with this Notify method and does
// the subscribing.
struct Watcher {
    void Notify(const QSNotification&) { ++mCalls; }
    int mCalls = 0;
};
} // namespace

// One handler can watch values of different types. Its lifetime is the subscription, and the
// watcher must outlive it because it is held by pointer.
TEST(QSAttributeValue, DestroyingAHandlerStopsItsCallsForEveryWatchedValue) {
    Watcher watcher;
    QSAttributeValue<int> first;
    QSAttributeValue<std::string> second;
    {
        // Construction already watches the first value; further ones are added with ObserveValue.
        QSAttributeValueChangeNotificationHandler<Watcher> handler(&watcher, first);
        handler.ObserveValue(second);
        first.SetValue(1);
        second.SetValue("b");
        QSAttributeValue<int>().SetValue(5); // a value it does not watch
        EXPECT_EQ(watcher.mCalls, 2);
    }
    first.SetValue(2);
    second.SetValue("c");
    EXPECT_EQ(watcher.mCalls, 2);
}
