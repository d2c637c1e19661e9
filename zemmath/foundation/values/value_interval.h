#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/scalar/tolerance.h>

namespace zem_math {

/// The state of a search over an interval of values or of angles (radians): a current value that
/// is moved by bisection or, where bisection has nothing to go by, by sampling.
///
/// The interval may run in either direction. "Upper" always means the side of `end` and "lower"
/// that of `start`, even when `start` is the greater, as it always is for angles.
class ZEMMATH_API TValueInterval {
public:
    TValueInterval() = default;
    TValueInterval(double newStart, double newEnd, bool angles) { set(newStart, newEnd, angles); }
    TValueInterval(const TValueInterval&) = default;
    TValueInterval& operator=(const TValueInterval&) = default;
    virtual ~TValueInterval();

    /// Starts over, with the middle as the current value. An interval of angles runs downwards
    /// from its start to its end, through 0 if need be.
    void set(double newStart, double newEnd, bool angles);

    /// The current value; in [0, 2 pi] for angles.
    double getValue() const;
    /// The level that sampling has reached; 0 before the first sample and after each halving.
    int getLevel() const { return level; }

    /// Moves the start to the current value, and the current value to the new middle.
    void takeUpperHalf();
    /// Moves the end to the current value, and the current value to the new middle.
    void takeLowerHalf();

    /// Moves the current value to the next sample and returns it, not wrapped. Level n has 2n
    /// samples, at 1, 3, ..., 2n - 1 times the interval over 2^(n + 1), alternately from the end
    /// and from the start. From level 3 on the samples therefore leave out the middle.
    double nextSample();

    /// Whether the ends have met within `tolerance`, or did so within 1e-12 when they were set.
    bool isDone(double tolerance = kZeroTolerance) const {
        return done || isEqual(start, end, tolerance);
    }

private:
    void restartAtMiddle();

    double start = 0.0;
    double end = 0.0;
    double current = 0.0;
    double sampleOrigin = 0.0;
    double step = 0.0;
    int level = 0;
    int index = 0;
    bool done = false;
    bool isAngle = false;
};

} // namespace zem_math
