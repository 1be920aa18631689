// The writers who have worked on one document, numbered from 1 in the order they were added.
#pragma once

#include "core/documents/QSWriter.h"
#include "core/notify/QSObserver.h"

#include <cstdint>
#include <memory>
#include <vector>

class QSChangeTracker;

// Answers the number of the writer of the change being made now, in place of the list, while a
// collaboration session runs.
class QSWriterManagerDelegate {
public:
    virtual ~QSWriterManagerDelegate() = default;

    // -1 when the delegate has no answer.
    virtual int16_t GetCurrentWriterIndex() = 0;
};

// Number 0 stands for no writer (the answer while change tracking is suspended) and -1 for a
// writer who is not in the list.
class QSWriterManager {
public:
    // The document attaches its change tracker later; it may stay null.
    explicit QSWriterManager(QSChangeTracker* changeTracker = nullptr);
    ~QSWriterManager();
    QSWriterManager(const QSWriterManager&) = delete;
    QSWriterManager& operator=(const QSWriterManager&) = delete;

    void SetChangeTracker(QSChangeTracker* changeTracker) { mChangeTracker = changeTracker; }
    std::weak_ptr<QSWriterManagerDelegate> GetDelegate() const { return mDelegate; }
    void SetDelegate(std::weak_ptr<QSWriterManagerDelegate> delegate) {
        mDelegate = std::move(delegate);
    }

    const std::vector<QSWriter>& GetWriters() const { return mWriters; }
    uint32_t GetWriterCount() const { return static_cast<uint32_t>(mWriters.size()); }
    // Throws std::out_of_range for a position not below the count.
    QSWriter& GetWriterAt(uint32_t position) { return mWriters.at(position); }
    // The shared empty writer for a number that is not in the list.
    QSWriter& GetWriter(int16_t number);

    int16_t GetCurrentWriterIndex() const;
    int16_t FindWriterIndex(const std::string& id) const;

    // Keeps the first of writers with equal identifiers.
    void AddWriter(const QSWriter& writer);
    // Numbers outside the list change nothing.
    void SetWriterAt(int16_t number, const QSWriter& writer);
    // Number 0 stands for the current writer's own number.
    void ReplaceWithCurrentWriter(int16_t number);
    void AssignWriters(const std::vector<QSWriter>& writers) { mWriters = writers; }

private:
    // Gives the replaced current writer's number to the new current writer.
    class NotificationObserver : public QSObserver {
    public:
        explicit NotificationObserver(QSWriterManager& owner) : mOwner(owner) {}
        void Notify(const QSNotification& notification) override;

    private:
        QSWriterManager& mOwner;
    };

    bool IsNumberInList(int16_t number) const {
        return number >= 1 && static_cast<size_t>(number) <= mWriters.size();
    }

    QSChangeTracker* mChangeTracker; // not owned
    std::vector<QSWriter> mWriters;
    NotificationObserver mObserver;
    std::weak_ptr<QSWriterManagerDelegate> mDelegate;
};
