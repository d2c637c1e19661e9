#pragma once

#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/typed_object.h>
#include <zemmath/foundation/values/optional.h>
#include <zemutils/string.h>

#include <cstdint>

namespace zem_math {

/// One point of a cross-section template. Offsets are horizontal distances from the centre line,
/// positive outward on either side; heights are relative to the centre-line height of the section;
/// both in metres. Relative values are differences to the previous point, absolute ones for the
/// first point.
class ZEMMATH_API CCrossSectTemplPoint : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CCrossSectTemplPoint);

    CCrossSectTemplPoint() = default;
    CCrossSectTemplPoint(const CCrossSectTemplPoint&) {}
    ~CCrossSectTemplPoint() override;

    /// The name of the feature the point marks; empty for none.
    [[nodiscard]] virtual const zem_utils::String& getFeatureName() const = 0;
    /// Whether the name is not empty.
    [[nodiscard]] virtual bool hasFeatureName() const;
    /// The host's code of the feature.
    [[nodiscard]] virtual std::int32_t getFeatureCode() const = 0;
    /// Offset and height, metres: relative to the previous point, and from the centre line.
    ///@{
    [[nodiscard]] virtual double getOffsetRelative() const = 0;
    [[nodiscard]] virtual double getHeightRelative() const = 0;
    [[nodiscard]] virtual double getOffsetAbsolute() const = 0;
    [[nodiscard]] virtual double getHeightAbsolute() const = 0;
    ///@}
    /// Bits 1, 4, 2, 3 and 0 of the point's flag word.
    ///@{
    [[nodiscard]] virtual bool getFlag1() const = 0;
    [[nodiscard]] virtual bool getFlag4() const = 0;
    [[nodiscard]] virtual bool getFlag2() const = 0;
    [[nodiscard]] virtual bool getFlag3() const = 0;
    [[nodiscard]] virtual bool getFlag0() const = 0;
    ///@}
    /// (absolute height, absolute offset), in that order.
    [[nodiscard]] virtual C2DPoint getOffsetElevation() const;
    /// Relative height over relative offset; 0 when the relative offset is within 1e-12 of 0.
    [[nodiscard]] virtual double getSlopeToPrevious() const;
    /// Relative offset over relative height; 0 when the relative height is within 1e-12 of 0.
    [[nodiscard]] virtual double getSlopeToPreviousRatio() const;
    /// The slope to the previous point in percent.
    [[nodiscard]] virtual double getGrade() const;
    /// The next point outward, or with `forward` false the previous one; null at the end.
    [[nodiscard]] virtual const CCrossSectTemplPoint* getNextPoint(bool forward) const = 0;
    /// This point or the first after it in that direction with the name `name`; null when none.
    [[nodiscard]] virtual const CCrossSectTemplPoint*
    findFeaturePoint(const zem_utils::String& name, bool forward) const;
    /// The value that orders the points of a template when they are linked by it.
    [[nodiscard]] virtual double getSequenceValue() const = 0;
    /// The host's kind of point; the library only carries it.
    [[nodiscard]] virtual TOptional<std::int32_t> getKind() const = 0;

    /// `getOffsetRelative` and `getHeightRelative`, metres.
    ///@{
    [[nodiscard]] double getHorizontalDelta() const { return getOffsetRelative(); }
    [[nodiscard]] double getVerticalDelta() const { return getHeightRelative(); }
    ///@}
};

} // namespace zem_math
