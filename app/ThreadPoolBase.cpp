#include "app/ThreadPoolBase.h"

namespace qxpl {

ThreadPoolBase::ThreadPoolBase() = default;

ThreadPoolBase::~ThreadPoolBase() {
    DiscardUnits(queuedUnits_);
}

void ThreadPoolBase::Start(int workerCount) {
    Stop();
    workerCount_ = workerCount;
    ownerThread_ = std::make_unique<pthread_t>(pthread_self());
}

void ThreadPoolBase::Stop() {
    DiscardUnits(queuedUnits_);
    workerCount_ = 0;
    busy_ = false;
}

void ThreadPoolBase::ProcessQueuedWUs(WorkLoadType kind) {
    ProcessWUs(queuedUnits_, kind);
}

std::unique_ptr<pthread_t> ThreadPoolBase::GetOwnerThread() const {
    if (!ownerThread_) {
        return nullptr;
    }
    return std::make_unique<pthread_t>(*ownerThread_);
}

ThreadPoolBase::RunMark::RunMark(ThreadPoolBase& pool) : pool_(pool), wasBusy_(pool.busy_) {
    if (!wasBusy_) {
        pool_.busy_ = true;
        pool_.cancelled_.exchange(false);
    }
}

ThreadPoolBase::RunMark::~RunMark() {
    pool_.busy_ = wasBusy_;
}

bool ThreadPoolBase::ReportProgress(int completed) {
    if (!progressCallback_) {
        return false;
    }
    if (!progressCallback_(completed) && cancellable_) {
        MarkCancelled();
        return true;
    }
    return false;
}

void ThreadPoolBase::FinishPass(WorkUnitList& units) {
    const bool cancelled = cancelled_.load();
    try {
        for (WorkUnit*& unit : units) {
            if (unit == nullptr) {
                continue;
            }
            if (!cancelled && unit->HasFinish()) {
                unit->Finish();
            }
            delete unit;
            unit = nullptr;
        }
    } catch (...) {
        DiscardUnits(units);
        throw;
    }
    units.clear();
}

void ThreadPoolBase::DiscardUnits(WorkUnitList& units) {
    for (WorkUnit*& unit : units) {
        delete unit;
        unit = nullptr;
    }
    units.clear();
}

}  // namespace qxpl
