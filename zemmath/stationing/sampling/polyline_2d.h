#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/stationing/sampling/point_and_station.h>

#include <cstdint>
#include <vector>

namespace zem_math {

class IPointTransformProvider;

/// A plan polyline: samples in chainage order with the box that encloses them.
///
/// Chainages within 1e-12 count as equal. Under the unique rule, fixed at construction, a sample
/// whose chainage equals one already present is refused; otherwise it goes after every equal one.
/// The box grows with every sample added and never shrinks on removal.
class ZEMMATH_API C2DPolyLine {
public:
    ZEMMATH_CLASS_ALLOCATION;

    explicit C2DPolyLine(bool unique = true) : uniqueRule(unique) {}

    [[nodiscard]] bool isUnique() const { return uniqueRule; }

    /// Inserts `sample` in chainage order and writes its index. False when the unique rule refuses
    /// it; `index` is then that of the sample already there and the box is unchanged.
    bool add(const C2DPointAndStation& sample, std::int32_t& index);

    /// `isFirst` sets the box to the point; otherwise the box grows to take it in.
    void addToBox(double first, double second, bool isFirst);
    void addToBox(const C2DPoint& point) { addToBox(point.x, point.y, false); }

    [[nodiscard]] std::int32_t count() const { return static_cast<std::int32_t>(samples.size()); }
    /// Sample `index`; a default sample for an index out of range.
    [[nodiscard]] C2DPointAndStation getVertex(std::int32_t index) const;
    /// Erases sample `index`, if there is one; the box and any boundaries stay as they are.
    void removeAt(std::int32_t index);
    /// Removes every sample and sets the box to 0.
    void reset();

    /// Whether a sample lies at `station`: under the unique rule any such sample, else the last,
    /// with its index; when none does, `index` is where one would be inserted.
    bool searchStation(double station, std::int32_t& index) const;
    [[nodiscard]] bool isSampledStation(double station) const;
    /// The index of the first sample whose chainage exceeds `station`, or -1.
    [[nodiscard]] std::int32_t getNextIndex(double station) const;

    /// The number of the segment (i joins samples i and i + 1) nearest to `point`, the first of
    /// equally near ones, or -1 with fewer than two samples. The two segments that meet at sample
    /// `skipIndex` are not considered. The distance, when asked for, is 0 with one sample or when
    /// every segment was skipped, and untouched without samples.
    std::int32_t findNearestSegment(const C2DPoint& point, double* distance = nullptr,
                                    std::int32_t skipIndex = -1) const;
    std::int32_t findNearestSegmentSkip(const C2DPoint& point, double* distance = nullptr,
                                        std::int32_t skipIndex = -1) const {
        return findNearestSegment(point, distance, skipIndex);
    }

    /// Transforms every sample in place, growing the box anew from the first, and stops at the
    /// first sample the provider refuses. The result is the provider's last answer; true for no
    /// samples.
    bool transform(IPointTransformProvider& provider);

    /// The box: smallest and largest North and East, in metres; all 0 when nothing was added.
    ///@{
    [[nodiscard]] double getMinFirst() const { return minFirst; }
    [[nodiscard]] double getMaxFirst() const { return maxFirst; }
    [[nodiscard]] double getMinSecond() const { return minSecond; }
    [[nodiscard]] double getMaxSecond() const { return maxSecond; }
    ///@}

protected:
    /// The samples' own list, for the stream reader.
    std::vector<C2DPointAndStation>& sampleList() { return samples; }
    void setBox(double newMinFirst, double newMaxFirst, double newMinSecond, double newMaxSecond);

private:
    bool uniqueRule = true;
    std::vector<C2DPointAndStation> samples;
    double minFirst = 0.0;
    double maxFirst = 0.0;
    double minSecond = 0.0;
    double maxSecond = 0.0;
};

} // namespace zem_math
