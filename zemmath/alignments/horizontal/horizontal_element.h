#pragma once

#include <zemmath/alignments/elements/element_start_chainage.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CAlntElemVisitor;
class CGenericSegment;
class CHalElementsSequenceBase;
class CHorzAlntBase;

/// The library's horizontal elements: a `CHorzAlntElemBase` with a start chainage, an owner, the
/// first-element flag, placement in an alignment, visitor dispatch and equality.
///
/// An element knows its shape and, unless placed, nothing of where it lies: a container places it
/// after its predecessor (`placeInSequence`), giving it its start chainage, its start point and,
/// unless the first-element flag is set, its start direction (the predecessor's end direction).
///
/// Surprises:
/// - An element placed first in an alignment without the flag points **north**, whatever the
///   alignment's start direction says; `CAlntH::setStartFlag` sets the flag on the first element.
/// - The copy constructor keeps the owner, and a copy tells that owner when it is destroyed;
///   `operator=` and `assignFrom` keep the target's own name and owner.
class ZEMMATH_API CAlntHe : public CHorzAlntElemBase, public CAlntElemImpl {
public:
    ZEMMATH_TYPED_OBJECT(CAlntHe);

    /// The index that stands for no index in `placeInSequence`.
    static constexpr std::uint32_t kNoIndex = 0xFFFFFFFFU;

    /// Tells the owner, when there is one, that the element is being destroyed.
    ~CAlntHe() override;

    /// The stored start chainage, also when it is NaN; always true.
    bool getStartChainage(double& chainage) const override;
    /// Whether the start chainage is finite; every element class adds its curve's validity.
    [[nodiscard]] bool isValid() const override;
    void setOwner(CHalElementsSequenceBase* newOwner) override;
    [[nodiscard]] CHalElementsSequenceBase* getOwner() const override;

    /// A heap copy of the same class, owned by the caller; null when memory runs out.
    [[nodiscard]] virtual CAlntHe* clone() const = 0;
    /// Places the element as element `index` of `alignment`: element 0 (or `kNoIndex`) at the
    /// alignment's start chainage and start point, any other at the end chainage, end point and
    /// end direction of element `index` - 1. The rotation is kept when the first-element flag is
    /// set. Returns `index` (an IP element may return a smaller one).
    virtual std::uint32_t placeInSequence(const CHorzAlntBase& alignment, std::uint32_t index) = 0;
    /// Calls the visitor's operation for the element's class and returns its answer.
    ///@{
    virtual bool Accept(CAlntElemVisitor& visitor) = 0;
    virtual bool Accept(CAlntElemVisitor& visitor) const = 0;
    ///@}
    /// Same class and same shape within 1e-12; position and start chainage take no part.
    [[nodiscard]] virtual bool isEqual(const CHorzAlntElemBase* other) const = 0;

    /// The same owner, both valid, owners equal, the same first-element flag, `isEqual`, and start
    /// chainages within 1e-12.
    ///@{
    [[nodiscard]] bool operator==(const CAlntHe& other) const;
    [[nodiscard]] bool operator!=(const CAlntHe& other) const { return !(*this == other); }
    ///@}

    /// Whether the start direction is the element's own, so that placement keeps it.
    ///@{
    [[nodiscard]] bool isFirst() const { return firstElement; }
    void setFirst() { firstElement = true; }
    void clearFirst() { firstElement = false; }
    ///@}

    /// Copies the start chainage and the first-element flag; name and owner stay.
    void assignFrom(const CAlntHe& other);

protected:
    explicit CAlntHe(bool first = false);
    /// Copies the name, the reserved count, the start chainage, the owner and the flag.
    CAlntHe(const CAlntHe& other);
    CAlntHe& operator=(const CAlntHe& other);

    /// Where element `index` of `alignment` starts: the alignment's start for index 0 or
    /// `kNoIndex` (direction 0), else the end of element `index` - 1. A predecessor that gives no
    /// end point or end chainage (one that is not valid) leaves the chainage NaN, so that the
    /// element placed there is not valid either; point (0, 0) and direction 0 then.
    static void findPlacement(const CHorzAlntBase& alignment, std::uint32_t index, double& chainage,
                              double& north, double& east, CPlaneAngle& direction);

    /// Moves (`north`, `east`) |`offset`| metres square to the direction `degrees`, to the right
    /// for a positive offset; not at all below 1e-5 m.
    static void moveByOffset(double degrees, double offset, double& north, double& east);

    /// What `pointOnTangentExtension` finds.
    enum class TangentExtension {
        kOnCurve,     ///< The distance lies on the curve; nothing is written.
        kExtended,    ///< The point and the direction lie on an extended end tangent.
        kNoDirection, ///< Beyond the end, whose direction the curve cannot give; nothing written.
    };
    /// The point `distance` metres along the extension of `curve`'s start tangent (a negative
    /// distance) or end tangent (a distance beyond its `length`, metres), and the tangent's
    /// direction in degrees.
    static TangentExtension pointOnTangentExtension(const CGenericSegment& curve, double distance,
                                                    double length, double& north, double& east,
                                                    double& degrees);

private:
    CHalElementsSequenceBase* owner = nullptr;
    bool firstElement = false;
};

} // namespace zem_math
