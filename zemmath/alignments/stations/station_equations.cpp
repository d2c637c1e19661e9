/*
 * Keeps pointers to station equations in order of position and converts between chainages and
 * stations through them. Lists built from an array, from pointers or by a generator end in
 * `sortAndUpdate`, which sorts them and chains the back stations that the later queries read. A
 * chainage is governed by the last equation at or before it, while a station may occur in several
 * zones, and then a chooser decides. Copying or assigning a list shares the equation objects, so a
 * change made by `UpdateEquation` shows in both lists.
 */
#include <zemmath/alignments/stations/station_equations.h>
#include <zemmath/alignments/stations/station_zone_chooser.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

namespace {

/// `value` modulo `interval`, in [0, interval).
double remainderOf(double value, double interval) {
    // `fmod` keeps the sign of `value`: -3 with an interval of 20 stays -3, which the next line
    // lifts to 17.
    const double remainder = std::fmod(value, interval);
    return remainder < 0.0 ? remainder + interval : remainder;
}

/// The distance forward from a station of remainder `from` to the next one of remainder `to`;
/// a whole interval when they agree.
double distanceForward(double from, double to, double interval) {
    if (std::abs(from - to) <= kZeroTolerance) {
        return interval;
    }
    // From 15 to 5 with an interval of 20 the difference is -10, so the next match lies 10 ahead,
    // past the wrap.
    const double distance = to - from;
    return distance < 0.0 ? distance + interval : distance;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(StationEquations);

StationEquations::StationEquations(const StationEquations& other)
    : CTypedObject(other), equations(other.equations) {}

StationEquations::StationEquations(StationEquation* array, std::uint32_t count) {
    equations.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // The list points into the caller's array, which must therefore outlive it; sorting moves
        // the pointers, not the array elements.
        equations.push_back(array + i);
    }
    sortAndUpdate(true);
}

StationEquations::StationEquations(StationEquation* const* pointers, std::uint32_t count)
    : equations(pointers, pointers + count) {
    // The pointers must not be null, since the update dereferences them.
    sortAndUpdate(true);
}

StationEquations::StationEquations(Generator generator, void* context) {
    for (StationEquation* equation = generator(context); equation != nullptr;
         equation = generator(context)) {
        equations.push_back(equation);
    }
    sortAndUpdate(true);
}

StationEquations::StationEquations(Generator generator, void* context, std::uint32_t count) {
    equations.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        StationEquation* equation = generator(context);
        // A null ends the list early, so `count` is an upper limit.
        if (equation == nullptr) {
            break;
        }
        equations.push_back(equation);
    }
    sortAndUpdate(true);
}

StationEquations::~StationEquations() = default;

StationEquations& StationEquations::operator=(const StationEquations& other) {
    equations = other.equations;
    return *this;
}

std::uint32_t StationEquations::getCount() const {
    return static_cast<std::uint32_t>(equations.size());
}

StationEquation* StationEquations::FindEquation(std::uint32_t index) const {
    return index < getCount() ? equations[index] : nullptr;
}

StationEquation* StationEquations::findByName(const zem_utils::String& name) const {
    for (StationEquation* equation : equations) {
        if (equation->getName().compare(name) == 0) {
            return equation;
        }
    }
    return nullptr;
}

bool StationEquations::isPositionUsed(double value) const {
    return std::any_of(equations.begin(), equations.end(), [value](const StationEquation* e) {
        // The value is matched against the ahead stations, not against the chainages of the
        // breaks.
        return isZero(e->getAheadStation() - value);
    });
}

bool StationEquations::isStationInZone(double station) const {
    // In order, so that an ahead station met first answers false.
    for (const StationEquation* equation : equations) {
        if (isZero(station - equation->getAheadStation())) {
            return false;
        }
        // True strictly inside the gap of a forward jump: with back station 200 and ahead station
        // 500, 300 passes while 200 and 500 do not. After a backward jump the ahead station is the
        // smaller one, so no value meets both conditions.
        if (station < equation->getAheadStation() - kZeroTolerance &&
            station > equation->getBackStation() + kZeroTolerance) {
            return true;
        }
    }
    return false;
}

StationEquation* StationEquations::findForChainage(double chainage) const {
    // The binary search needs the order by position. A chainage equal to a position belongs to the
    // zone opening there: with positions 100 and 300, 300 finds the second equation, 299 the first
    // and 99 none.
    const auto after = std::upper_bound(
        equations.begin(), equations.end(), chainage,
        [](double value, const StationEquation* e) { return value < e->getPosition(); });
    return after == equations.begin() ? nullptr : *(after - 1);
}

StationEquation* StationEquations::findForStation(double station) const {
    // Gives the last equation whose ahead station is not above `station`, provided that the ahead
    // stations rise along the list.
    const auto after = std::upper_bound(
        equations.begin(), equations.end(), station,
        [](double value, const StationEquation* e) { return value < e->getAheadStation(); });
    return after == equations.begin() ? nullptr : *(after - 1);
}

double StationEquations::evaluateStation(double chainage, StationEquation** governing) const {
    StationEquation* equation = findForChainage(chainage);
    if (governing != nullptr) {
        *governing = equation;
    }
    return equation != nullptr ? equation->getAheadStation(chainage) : chainage;
}

double StationEquations::getPosition(double station) const {
    const StationEquation* equation = findForStation(station);
    // This is the shift to add to a station, not a chainage: position 100 with ahead station 500
    // gives -400, which takes station 530 to chainage 130.
    return equation != nullptr ? equation->getPosition() - equation->getAheadStation() : 0.0;
}

int StationEquations::indexOf(const StationEquation* equation) const {
    const auto found = std::find(equations.begin(), equations.end(), equation);
    // Compares pointers, not values. The -1 for a null equation lets `incrementStation` begin in
    // the stretch before the first one.
    return found == equations.end() ? -1 : static_cast<int>(found - equations.begin());
}

bool StationEquations::incrementStation(double chainage, double& next, double interval,
                                        bool forward) const {
    if (interval <= kZeroTolerance) {
        return false;
    }
    if (equations.empty()) {
        next = forward ? chainage + interval : chainage - interval;
        return true;
    }
    StationEquation* governing = nullptr;
    // The step keeps this remainder, so the stations stay on the same raster across a break.
    const double wanted = remainderOf(evaluateStation(chainage, &governing), interval);
    int k = indexOf(governing);
    const int last = static_cast<int>(equations.size()) - 1;
    double value = 0.0;
    if (forward) {
        value = chainage + interval;
        while (k < last) {
            const StationEquation& equation = *equations[++k];
            if (value < equation.getPosition() - kZeroTolerance) {
                break;
            }
            // The step reached the break, so it is measured again from there. With position 100,
            // ahead station 505 and interval 20, chainage 90 wants remainder 10; 505 leaves 5, so
            // the result is 105, at station 510. The loop then tests this value against the next
            // break.
            value = equation.getPosition() +
                    distanceForward(remainderOf(equation.getAheadStation(), interval), wanted,
                                    interval);
        }
        // If rounding leaves one remainder just below the interval and the other at 0, the wrapped
        // distance is almost nothing and the value stays on the break; one more interval moves it
        // on.
        if (isZero(value - equations[last]->getPosition())) {
            value += interval;
        }
    } else {
        value = chainage - interval;
        // Starts at the governing equation itself, whose position is the lower end of the current
        // zone.
        for (; k >= 0; --k) {
            const StationEquation& equation = *equations[k];
            if (value > equation.getPosition() + kZeroTolerance) {
                break;
            }
            // Behind the break the back station counts. With the same break and back station 100,
            // chainage 110 (station 515) wants remainder 15, so the result is 95.
            value =
                equation.getPosition() -
                distanceForward(wanted, remainderOf(equation.getBackStation(), interval), interval);
        }
    }
    next = value;
    return true;
}

bool StationEquations::toChainages(double station, double& chainage,
                                   IStationZoneChooser* chooser) const {
    std::vector<StationEquation*> candidates;
    for (std::size_t i = 0; i < equations.size(); ++i) {
        const bool isLast = i + 1 == equations.size();
        // A zone runs from its ahead station up to, but not including, the next back station; the
        // last one is open-ended. With 500 ahead at 100 and 600 ahead at 300 (back station 700),
        // station 650 fits both zones, at chainages 250 and 350.
        if (station >= equations[i]->getAheadStation() &&
            (isLast || station < equations[i + 1]->getBackStation())) {
            candidates.push_back(equations[i]);
        }
    }
    if (candidates.empty()) {
        // No zone matches: a station from the first back station upwards lies in a gap and fails,
        // while a lower one precedes the first break and equals its chainage.
        if (!equations.empty() && station >= equations.front()->getBackStation()) {
            return false;
        }
        chainage = station;
        return true;
    }
    const StationEquation* taken = candidates.front();
    if (candidates.size() > 1) {
        std::uint32_t index = 0;
        // The index counts within `candidates`, not within the whole list. On failure `chainage`
        // is not written.
        if (chooser == nullptr || !chooser->chooseZone(index, station, candidates) ||
            index >= candidates.size()) {
            return false;
        }
        taken = candidates[index];
    }
    chainage = taken->getPositionFromStation(station);
    return true;
}

void StationEquations::sortAndUpdate(bool sort) {
    if (equations.empty()) {
        return;
    }
    if (sort) {
        // The stable sort keeps equations at equal positions in the order they were given.
        std::stable_sort(equations.begin(), equations.end(),
                         [](const StationEquation* a, const StationEquation* b) {
                             return a->getPosition() < b->getPosition();
                         });
    }
    // Stations equal chainages up to the first break. Each later back station needs its
    // predecessor's position and ahead station, so this must follow the sort.
    equations.front()->ResetBackStation();
    for (std::size_t i = 1; i < equations.size(); ++i) {
        equations[i]->setBackFromPrevious(*equations[i - 1]);
    }
}

bool StationEquations::UpdateEquation(std::uint32_t index, const StationEquation& equation) {
    if (index >= getCount()) {
        return false;
    }
    for (std::uint32_t i = 0; i < getCount(); ++i) {
        if (i != index && equations[i]->getName().compare(equation.getName()) == 0) {
            return false;
        }
    }
    // Written as a negated less-than, so an equal or NaN position is refused too.
    if (index > 0 && !(equations[index - 1]->getPosition() < equation.getPosition())) {
        return false;
    }
    if (index + 1 < getCount() && !(equation.getPosition() < equations[index + 1]->getPosition())) {
        return false;
    }
    *equations[index] = equation;
    // The position is still strictly between its neighbours, so no sort is needed. The pass
    // replaces the back station copied from `equation` and refreshes that of the following one.
    sortAndUpdate(false);
    return true;
}

bool StationEquations::operator==(const StationEquations& other) const {
    if (equations.size() != other.equations.size()) {
        return false;
    }
    for (std::size_t i = 0; i < equations.size(); ++i) {
        // Compares the equations by value and in list order, so two lists holding different
        // objects can be equal.
        if (*equations[i] != *other.equations[i]) {
            return false;
        }
    }
    return true;
}

} // namespace zem_math
