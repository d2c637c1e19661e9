#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/station_and_value.h>

#include <cstdint>
#include <vector>

namespace zem_math {

/// A profile polyline: (chainage, height) values in chainage order, in metres, with the smallest
/// and largest height.
///
/// Chainages within 1e-12 count as equal. Under the unique rule, fixed at construction, a value
/// whose chainage equals one already present is refused; otherwise it goes after every equal one,
/// which is how a height step is kept. The range grows with every value added; a NaN bound is
/// replaced by the next number.
class ZEMMATH_API CProfilePolyLine {
public:
    ZEMMATH_CLASS_ALLOCATION;

    explicit CProfilePolyLine(bool unique = true) : uniqueRule(unique) {}

    [[nodiscard]] bool isUnique() const { return uniqueRule; }

    /// Inserts `value` in chainage order and writes its index. False when the unique rule refuses
    /// it; `index` is then that of the value already there and the range is unchanged.
    bool add(const StationAndValue& value, std::int32_t& index);
    /// `isFirst` sets both bounds to `value`; otherwise the range grows to take it in.
    void addToRange(double value, bool isFirst);

    [[nodiscard]] std::int32_t count() const { return static_cast<std::int32_t>(values.size()); }
    /// Value `index`; a default value for an index out of range.
    [[nodiscard]] StationAndValue getVertex(std::int32_t index) const;
    /// Removes every value and sets both bounds to 0.
    void reset();

    /// As for the plan polyline: whether a value lies at `station`, and its index or the
    /// insertion index.
    bool searchStation(double station, std::int32_t& index) const;
    [[nodiscard]] bool isSampledStation(double station) const;
    /// The index of the first value whose chainage exceeds `station`, or -1.
    [[nodiscard]] std::int32_t getNextIndex(double station) const;

    /// The segment nearest to `query` in the (chainage, height) plane, the first of equally near
    /// ones, or -1 with fewer than two values. The distance, when asked for, is 0 without segment.
    std::int32_t findNearestSegment(const StationAndValue& query, double* distance = nullptr) const;

    [[nodiscard]] double getMinValue() const { return minValue; }
    [[nodiscard]] double getMaxValue() const { return maxValue; }

protected:
    std::vector<StationAndValue>& valueList() { return values; }
    void setRange(double newMinValue, double newMaxValue) {
        minValue = newMinValue;
        maxValue = newMaxValue;
    }

private:
    bool uniqueRule = true;
    std::vector<StationAndValue> values;
    double minValue = 0.0;
    double maxValue = 0.0;
};

} // namespace zem_math
