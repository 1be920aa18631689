#include "core/documents/QSDocClosePreventer.h"

#include <set>

namespace {
// A plain static: the live preventers, each registered for its own lifetime. Counted, so that
// a document stays open until the last of several preventers ends. Main thread only.
std::multiset<QSDocument*>& Prevented() {
    static std::multiset<QSDocument*> prevented;
    return prevented;
}
} // namespace

QSDocClosePreventer::QSDocClosePreventer(QSDocument* document) : mDocument(document) {
    Prevented().insert(document);
}

QSDocClosePreventer::~QSDocClosePreventer() {
    const auto found = Prevented().find(mDocument);
    if (found != Prevented().end())
        Prevented().erase(found);
}

bool QSDocClosePreventer::CanClose(QSDocument* document) {
    return Prevented().count(document) == 0;
}
