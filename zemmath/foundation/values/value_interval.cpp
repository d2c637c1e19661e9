/*
 * Keeps the ends of a search interval and a current value between them, which halving or sampling
 * moves. Each halving replaces one end by the current value, which may be a sample, and restarts
 * sampling on what is left.
 */
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/values/value_interval.h>

#include <cmath>

namespace zem_math {

TValueInterval::~TValueInterval() = default;

void TValueInterval::set(double newStart, double newEnd, bool angles) {
    isAngle = angles;
    start = isAngle ? NormalizeAngle2Pi(newStart) : newStart;
    end = isAngle ? NormalizeAngle2Pi(newEnd) : newEnd;
    // Lifting the start by a turn keeps it at or above the end: from 0.5 to 6.0 becomes 6.783 down
    // to 6.0. The current value can then exceed 2 pi, which is why `getValue` wraps it.
    if (isAngle && end > start) {
        start += kTwoPi;
    }
    done = isEqual(start, end);
    sampleOrigin = 0.0;
    step = 0.0;
    restartAtMiddle();
}

double TValueInterval::getValue() const {
    return isAngle ? NormalizeAngle2Pi(current) : current;
}

void TValueInterval::takeUpperHalf() {
    start = current;
    restartAtMiddle();
}

void TValueInterval::takeLowerHalf() {
    end = current;
    restartAtMiddle();
}

double TValueInterval::nextSample() {
    if (level == 0) {
        sampleOrigin = current;
    }
    if (index >= 2 * level) {
        ++level;
        index = 0;
        // With end 0 and start 8, level 1 has step 2 and gives 2, 6; level 2 has step 1 and gives
        // 1, 7, 3, 5.
        step = std::ldexp(start - end, -(level + 1));
    }
    current = index % 2 == 0 ? end + (index + 1) * step : start - index * step;
    ++index;
    return current;
}

void TValueInterval::restartAtMiddle() {
    current = end + (start - end) * 0.5;
    // The step is worked out only when a level begins, so a changed interval has to start again
    // from level 0.
    level = 0;
    index = 0;
}

} // namespace zem_math
