/*
 * Feeds the queue of ranges to check from three sides: a new text, the two observed notifications,
 * and the ignore and learn commands. The first two end in AddRange. The commands change the
 * manager's state and then, IgnoreWord excepted, ask it to invalidate the visible range, which
 * comes back to Notify through the notification center. A null manager or a null text is allowed
 * throughout and turns the step into nothing.
 */
#include "spelling/QSAutoSpellChecker.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "spelling/QSRozavTextSpellMgr.h"
#include "spelling/QSSpellingInvalidateRangeMessage.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSTextInterface.h"

QSAutoSpellChecker::QSAutoSpellChecker(QSTextInterface* text,
                                       std::shared_ptr<QSRozavTextSpellMgr> manager)
    : QSSpellCheckProcessor(text, std::move(manager), true) {
    if (GetManager()) {
        // With mark 0, this manager's invalidations are taken up only by checkers that hold this
        // very manager; Notify lets a nonzero mark through to others on the same text.
        GetManager()->SetSharingMark(0);
        GetManager()->AddCacheObserver(*this);
    }
    QSNotificationCenter& center = QSNotificationCenter::The();
    // Notify compares the subject with the current text itself, so these registrations need no
    // change when SetText brings another text.
    center.AddObserver(this, kQSInvalidateRangeNotification, nullptr);
    center.AddObserver(this, kQSSpellingOptionsChangedNotification, nullptr);
    SetEnabled(true);
    if (text != nullptr)
        AddRange(text->ResolveRange(qs::textinterface::range::DOCUMENT), false);
}

// The manager may outlive the checker: a later refresh must not reach it.
QSAutoSpellChecker::~QSAutoSpellChecker() {
    if (GetManager())
        GetManager()->RemoveCacheObserver(*this);
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, {});
}

void QSAutoSpellChecker::SetText(QSTextInterface* text) {
    QSTextProcessor::SetText(text);
    if (text != nullptr)
        AddRange(text->ResolveRange(qs::textinterface::range::DOCUMENT), false);
}

void QSAutoSpellChecker::Notify(const QSNotification& notification) {
    QSTextInterface* text = GetText();
    if (text == nullptr)
        return;
    const std::string name = notification.GetName();
    // Tested before the subject, so a change of options queues the document again whoever sent it.
    if (name == kQSSpellingOptionsChangedNotification) {
        AddRange(text->ResolveRange(qs::textinterface::range::DOCUMENT), true);
        return;
    }
    if (name != kQSInvalidateRangeNotification ||
        notification.GetSubject() != static_cast<QSSubject*>(text))
        return;
    const auto* message =
        dynamic_cast<const QSSpellingInvalidateRangeMessage*>(notification.GetMessage());
    if (message == nullptr)
        return;
    QSSpellCheck* sender = message->GetManager();
    // A null sender passes only when this checker has no manager either. RecheckVisible's count of
    // 0 arrives at AddRange as false, like a newly set text; a nonzero count gives true, like a
    // change of options.
    if (sender == GetManager().get() || (sender != nullptr && sender->GetSharingMark() != 0))
        AddRange(message->GetRange(), message->GetCount() != 0);
}

// Asks through the manager instead of calling AddRange, so another checker sharing this manager
// and text hears of it too.
void QSAutoSpellChecker::RecheckVisible() {
    if (GetManager())
        GetManager()->InvalidateRange(qs::textinterface::range::VISIBLE, 0);
}

std::string QSAutoSpellChecker::TextOf(const Range& range) const {
    QSTextInterface* text = GetText();
    return text != nullptr ? text->GetText(QSRangeSpec(range), 0) : std::string();
}

void QSAutoSpellChecker::IgnoreRange(const Range& range) {
    if (!GetManager())
        return;
    // Recorded before the recheck is requested; in the other order a check could still run against
    // the old state.
    GetManager()->AddIgnoredRange(range);
    RecheckVisible();
}

void QSAutoSpellChecker::IgnoreWord(const std::string& word) {
    if (GetManager())
        GetManager()->IgnoreWord(word);
}

void QSAutoSpellChecker::IgnoreAllInRange(const Range& range) {
    if (!GetManager())
        return;
    GetManager()->IgnoreAll(TextOf(range));
    RecheckVisible();
}

void QSAutoSpellChecker::LearnWordInRange(const Range& range) {
    if (!GetManager())
        return;
    GetManager()->LearnWordAndRecheck(TextOf(range));
    RecheckVisible();
}
