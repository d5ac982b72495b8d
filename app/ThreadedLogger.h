#pragma once

#include "app/Log.h"
#include "core/SpinLock.h"

/// A log shared by several threads: Lock and Unlock take a spin lock, held for
/// one operation at a time (one insertion, one level change, one flush, one
/// stream change). The global logger (zr::GlobalLog) is one; local ones write
/// per-object debug files.
class ThreadedLogger : public zr::Log {
public:
    ThreadedLogger() = default;
    /// See zr::Log(std::ostream*).
    explicit ThreadedLogger(std::ostream* output) : zr::Log(output) {}
    ~ThreadedLogger() override;

    void Lock() override;
    void Unlock() override;

private:
    qxpl::SpinLock spinLock_;
};
