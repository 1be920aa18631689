// A key-handler factory that notes every key a pane runs and takes only those it is told to.
#pragma once

#include "core/events/QSKeyEvent.h"
#include "editing/keys/QSKeyHandler.h"
#include "editing/keys/QSKeyHandlerFactory.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Every request for a handler appends the event to the caller's list, then the predicate picks a
// handler that reports the key as taken or a null one. The list is held by reference and must
// outlive the factory.
class RecordingKeyFactory : public QSKeyHandlerFactory {
public:
    using Takes = std::function<bool(const QSKeyEvent&)>;

    explicit RecordingKeyFactory(std::vector<QSKeyEvent>& keys, Takes takes = {})
        : QSKeyHandlerFactory(nullptr), mKeys(keys), mTakes(std::move(takes)) {}
    std::unique_ptr<QSKeyHandler> CreateKeyHandler(QSEditingPane&, QSKeyEvent& event) override {
        mKeys.push_back(event);
        // Without a predicate no key is taken; calling an empty std::function would throw.
        if (mTakes && mTakes(event))
            return std::make_unique<TakingHandler>();
        return std::make_unique<QSNullKeyHandler>();
    }

private:
    struct TakingHandler : QSKeyHandler {
        bool HandleKey() override { return true; }
    };

    std::vector<QSKeyEvent>& mKeys;
    Takes mTakes;
};
