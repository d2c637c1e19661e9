#pragma once

#include <zemmath/alignments/interfaces/alignment_base.h>
#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CAlntHe;
class CAlntVe;
class CHorzAlntBase;
class CHorzAlntElemBase;
class CVertAlntBase;
class CVertAlntElemBase;

/// A three-dimensional alignment made of one horizontal alignment (`getHorzAlnt`) and one profile
/// (`getVertAlnt`), neither of which it need own. Its queries forward to the member they concern,
/// with that member's units (metres, directions in degrees, points north first); every forward
/// answers false (null, 0.0 for doubles) when that member is null.
class ZEMMATH_API CHorzAndVertAlntBase : public CAlntBase {
public:
    ZEMMATH_TYPED_OBJECT(CHorzAndVertAlntBase);

    ~CHorzAndVertAlntBase() override;

    /// The later of the plan's end chainage and the start chainage, else the profile's, when the
    /// member has an element; false when neither has.
    bool getEndChainage(double& chainage) const override;
    /// The end chainage less the start chainage; 0 and false when there is no end chainage.
    bool getHLengthInM(double& length) const override;
    /// The plan's conversions; the argument itself without a plan.
    ///@{
    [[nodiscard]] double distanceToChainage(double distance) const override;
    [[nodiscard]] double chainageToDistance(double chainage) const override;
    ///@}

    /// The plan and the profile; either may be null.
    ///@{
    [[nodiscard]] virtual CHorzAlntBase* getHorzAlnt() const = 0;
    [[nodiscard]] virtual CVertAlntBase* getVertAlnt() const = 0;
    ///@}
    /// The plan's start point, metres; 0.0 without a plan.
    ///@{
    [[nodiscard]] virtual double getStartNorth() const;
    [[nodiscard]] virtual double getStartEast() const;
    ///@}
    /// The plan's end point, metres north first; false without a plan or an end.
    virtual bool getEndPoint(double& north, double& east) const;
    /// The plan's point at `chainage`; `indexHint` may be null, as for
    /// `CHorzAlntBase::getPointAtChainage`.
    virtual bool getPointAtChainage(double chainage, double& north, double& east,
                                    std::uint32_t* indexHint) const;
    /// The profile's height at `chainage`, metres; false without a profile or outside it.
    virtual bool getHeightAtChainage(double chainage, double& height) const;
    /// The plan's direction at `chainage`, in degrees.
    virtual bool getAzimuthAtChainage(double chainage, double& degrees) const;
    /// The plan's point at `chainage`, or on the extension of its end tangents beyond its ends.
    virtual bool getPointAtChainageOrExtension(double chainage, double& north, double& east) const;
    /// The plan's point at `chainage` moved `offset` metres square to it, positive to the right;
    /// `extended`, when given, says that the point lies on an end tangent's extension.
    virtual bool getPointAtChainageOffset(double chainage, double offset, double& north,
                                          double& east, bool* extended) const;
    /// The plan's direction at `chainage`, in degrees.
    virtual bool getAzimuthDegAtChainage(double chainage, double& degrees) const;
    /// The plan's element that holds `chainage`, as `CHorzAlntBase::findElementAt`; null without
    /// a plan.
    virtual CHorzAlntElemBase* findHorzElementAt(double chainage, double* distance,
                                                 std::uint32_t* indexHint) const;
    /// The five-argument form without the extension flag.
    virtual bool getPointAtChainageOffset(double chainage, double offset, double& north,
                                          double& east) const;
    /// 0 without a profile.
    [[nodiscard]] virtual std::uint32_t getVertElementCount() const;
    /// The profile's start height, metres; 0.0 without a profile.
    [[nodiscard]] virtual double getStartHeight() const;
    /// The profile's last element's end height; false when there is none.
    virtual bool getEndHeight(double& height) const;
    /// True when the chainage lies inside an element of the profile.
    virtual bool getHeightCodeAtChainage(double chainage, double& height) const;
    /// The profile's height at `chainage`, metres, continued beyond its ends along its first or
    /// last grade, as `CVertAlntBase::getHeightAtChainageExtrapolated`; false without a profile.
    virtual bool getHeightAtChainageExtrapolated(double chainage, double& height) const;
    /// The profile's element that holds `chainage`, as `CVertAlntBase::findElementAt`; null
    /// without a profile.
    virtual CVertAlntElemBase* findVertElementAt(double chainage, double* distance,
                                                 std::uint32_t* indexHint) const;

    /// Elements of the members; null when the member is null or has no such element.
    ///@{
    [[nodiscard]] CHorzAlntElemBase* getFirstHorzElement() const;
    [[nodiscard]] CHorzAlntElemBase* getLastHorzElement() const;
    [[nodiscard]] CHorzAlntElemBase* getHorzElementAt(std::uint32_t index) const;
    [[nodiscard]] CVertAlntElemBase* getFirstVertElement() const;
    [[nodiscard]] CVertAlntElemBase* getLastVertElement() const;
    [[nodiscard]] CVertAlntElemBase* getVertElementAt(std::uint32_t index) const;
    ///@}
    /// 0 without a plan.
    [[nodiscard]] std::uint32_t getHorzElementCount() const;
    /// The library's own element classes; null for any other element.
    ///@{
    [[nodiscard]] CAlntHe* getHorzElement(std::uint32_t index) const;
    [[nodiscard]] CAlntVe* getVertElement(std::uint32_t index) const;
    [[nodiscard]] CAlntHe* getFirstHorzElementTyped() const;
    [[nodiscard]] CAlntHe* getLastHorzElementTyped() const;
    [[nodiscard]] CAlntVe* getFirstVertElementTyped() const;
    [[nodiscard]] CAlntVe* getLastVertElementTyped() const;
    CAlntHe* findHorzElementAtTyped(double chainage, double* distance,
                                    std::uint32_t* indexHint) const;
    CAlntVe* findVertElementAtTyped(double chainage, double* distance,
                                    std::uint32_t* indexHint) const;
    ///@}

protected:
    CHorzAndVertAlntBase() = default;
    CHorzAndVertAlntBase(const CHorzAndVertAlntBase&) = default;
    CHorzAndVertAlntBase& operator=(const CHorzAndVertAlntBase&) = default;
};

} // namespace zem_math
