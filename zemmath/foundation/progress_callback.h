#pragma once

#include <cstdint>

namespace zem_math {

/// Progress display and cancellation of a long task, implemented by the host.
///
/// The library calls it on the caller's thread, keeps no reference to it after the call, and never
/// creates or deletes one.
class IProgressCallback {
public:
    /// Announces the number of steps of the task.
    virtual void setRange(int steps) = 0;
    /// Reports the progress reached.
    virtual void setProgress(int value) = 0;
    /// The progress reached so far.
    virtual int getProgress() = 0;
    /// True when the user has asked to stop.
    virtual bool isCancelled() = 0;

    virtual ~IProgressCallback() = default;

    /// The low 8 bits are the share of the progress scale, in percent, that one matrix inversion
    /// may fill.
    std::uint32_t progressSpan = 100;
};

} // namespace zem_math
