// One run of uniform style met by a style walk, and the walk itself; engine texts
// implement both.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <memory>

class QSEmbeddedRef;

class QSStyleRun {
public:
    virtual ~QSStyleRun() = default;

    // From the run's start to the next run's start, clipped to the end of the walk.
    virtual QSGenericRange<int> GetRange() const = 0;
    // The clipped end minus the run's start.
    virtual int GetLength() const = 0;
    // The run's embedded-object record; null when it holds none.
    virtual const QSEmbeddedRef* GetEmbedRef() const = 0;
};

class QSStyleWalker {
public:
    virtual ~QSStyleWalker() = default;

    // The next run, or null past the end of the walk.
    virtual std::unique_ptr<QSStyleRun> Next() = 0;
};
