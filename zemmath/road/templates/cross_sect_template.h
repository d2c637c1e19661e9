#pragma once

#include <zemmath/foundation/typed_object.h>

#include <cstdint>

namespace zem_math {

class CCrossSectTemplPoint;

/// The chain of points of one side of a road, from the centre line outward, with the cut and fill
/// slopes that continue the section beyond its last point. A ratio is the horizontal run per unit
/// of height; a gradient its reciprocal.
class ZEMMATH_API CCrossSectTemplate : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CCrossSectTemplate);

    CCrossSectTemplate() = default;
    CCrossSectTemplate(const CCrossSectTemplate&) {}
    ~CCrossSectTemplate() override;

    /// The points of the chain, 0 or more.
    [[nodiscard]] virtual int getNumberOfPoints() const = 0;
    /// Point `index` from the centre line, or null.
    [[nodiscard]] virtual const CCrossSectTemplPoint* getPoint(int index) const = 0;
    /// The point at the centre line and the outermost point; null for an empty template.
    ///@{
    [[nodiscard]] virtual const CCrossSectTemplPoint* getFirstPoint() const = 0;
    [[nodiscard]] virtual const CCrossSectTemplPoint* getLastPoint() const = 0;
    ///@}
    /// The point after `point` in that direction; for null the first point (forward) or the last.
    /// A walk starts with null and passes each result back until null comes.
    [[nodiscard]] virtual const CCrossSectTemplPoint*
    getNextPoint(const CCrossSectTemplPoint* point, bool forward) const;
    /// The side slopes beyond the last point: ratios in metres of run per metre of height,
    /// gradients in metres of height per metre of run.
    ///@{
    [[nodiscard]] virtual double getCutRatio() const = 0;
    [[nodiscard]] virtual double getFillRatio() const = 0;
    [[nodiscard]] virtual double getCutGradient() const = 0;
    [[nodiscard]] virtual double getFillGradient() const = 0;
    ///@}
    /// A word of bits for the host.
    [[nodiscard]] virtual std::uint32_t getKind() const = 0;

    [[nodiscard]] int getPointCount() const { return getNumberOfPoints(); }
};

} // namespace zem_math
