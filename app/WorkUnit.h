#pragma once

namespace qxpl {

/// One piece of a batch run by a thread pool: a work function that may run on
/// any worker, concurrently with the other units, and a finish function that
/// runs afterwards on the thread that started the batch, in list order, after
/// every work function has returned (so it may merge results into shared
/// structures without locks). Units are created with new; once appended to a
/// list handed to a pool, the pool owns and deletes them.
class WorkUnit {
public:
    WorkUnit() = default;
    virtual ~WorkUnit();

    /// A new unit holding the same functions and bound values; owned by the caller.
    virtual WorkUnit* Clone() const = 0;
    /// True when the work function is set.
    virtual bool HasWork() const = 0;
    virtual void DoWork() = 0;
    /// True when the finish function is set.
    virtual bool HasFinish() const = 0;
    virtual void Finish() = 0;

protected:
    WorkUnit(const WorkUnit&) = default;
    WorkUnit& operator=(const WorkUnit&) = default;
};

}  // namespace qxpl
