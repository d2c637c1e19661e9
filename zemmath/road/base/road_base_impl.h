#pragma once

#include <zemmath/alignments/containers/alignment_base_impl.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/optional.h>
#include <zemmath/road/base/road_base.h>
#include <zemmath/road/templates/surface_function.h>
#include <zemmath/stationing/host/chainage_data.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math {

/// The road as the library keeps it: the host's plan, profile, template links or road strings,
/// all **borrowed** (the host keeps them alive longer than the road), and the road's own copies
/// of a set of surface functions and of host chainage groups.
///
/// Setting template links and setting road strings exclude each other: setting one clears the
/// other and frees the road-string index. Its start chainage is the plan's (0 without a plan),
/// and its length the combined alignment's, never cached. Units, directions (degrees from North
/// towards East) and the order (north, east) are those of `CRoadBase`.
///
/// Surprises:
/// - `owner` and the road strings take no part in equality.
/// - `setXsSfSet` with null keeps the set held; copying from a road without a set frees it.
/// A road of one straight of 100 m on a level profile at 50 m, with a lane of 3.5 m falling at
/// 2.5 % on each side, and its cross section at chainage 40 m, from left to right:
/// \code
/// #include <zemmath/alignments/containers/horizontal_alignment.h>
/// #include <zemmath/alignments/containers/vertical_alignment.h>
/// #include <zemmath/alignments/horizontal/straight_element.h>
/// #include <zemmath/alignments/vertical/two_part_vertical_element.h>
/// #include <zemmath/alignments/vertical/vertical_element_data.h>
/// #include <zemmath/road/sections/cross_section.h>
/// #include <zemmath/road/templates/surface_function_impl.h>
/// #include <zemmath/road/templates/template_impl.h>
/// #include <memory>
/// CAlntH plan;
/// plan.setStartPoint(5400000.0, 500000.0);
/// CAlntHeSegment straight;
/// straight.getCurve().getCurveGeom().setLength(100.0);
/// CAlntV profile;
/// CVerticalLSElement start, end;
/// start.setData({0.0, 50.0, 0.0}, false);
/// end.setData({100.0, 50.0, 0.0}, false);
/// if (!plan.appendElement(straight) || !profile.appendElement(start) ||
///     !profile.appendElement(end)) {
///     return;
/// }
/// auto side = std::make_shared<CCrossSectTemplateImpl>();
/// side->addPointByGrade(L"lane", 3.5, -2.5); // width (metres), grade (percent)
/// CXsSfImpl links;
/// links.addLink(0.0, side, 0, false); // left
/// links.addLink(0.0, side, 1, false); // right
/// CRoadBaseImpl road;
/// road.setHorzAlnt(&plan);
/// road.setVertAlnt(&profile);
/// road.setXsSf(&links);
/// boost::shared_ptr<CRoadCrossSection> section;
/// if (road.getFirstCrossSectionAt(40.0, section, false, false)) {
///     for (std::int32_t step = -1; step <= 1; ++step) {
///         const CRoadCrossSectPoint* point = section->getPoint(step);
///         std::printf("%+.3f %.4f\n", point->getOffset(), point->getElevation());
///     }
/// }
/// \endcode
/// prints
/// \verbatim
/// -3.500 49.9125
/// +0.000 50.0000
/// +3.500 49.9125
/// \endverbatim
class ZEMMATH_API CRoadBaseImpl : public CRoadBase, public CAlntBaseImpl {
public:
    ZEMMATH_TYPED_OBJECT(CRoadBaseImpl);

    /// An empty road: no plan, profile or cross-section data, chord length 100, no limits.
    CRoadBaseImpl() = default;
    /// A copy as by `copyFrom`, except that `owner` is 0.
    CRoadBaseImpl(const CRoadBaseImpl& other);
    /// `copyFrom`; assigning a road to itself changes nothing.
    CRoadBaseImpl& operator=(const CRoadBaseImpl& other);
    ~CRoadBaseImpl() override;

    /// The plan's start chainage; 0 without a plan.
    [[nodiscard]] double getStartChainage() const override;
    /// The combined alignment's length (end less start chainage), uncached.
    bool getHLengthInM(double& length) const override;
    bool computeLength(double& length) const override;

    [[nodiscard]] CHorzAlntBase* getHorzAlnt() const override { return horzAlnt; }
    [[nodiscard]] CVertAlntBase* getVertAlnt() const override { return vertAlnt; }
    [[nodiscard]] CXsSf* getXsSf() const override { return xsSf; }
    [[nodiscard]] CRoadStringSet* getRoadStringSet() const override { return roadStringSet; }
    [[nodiscard]] CXsSfSet* getXsSfSet() const override { return xsSfSet.get(); }
    [[nodiscard]] double getChordLength() const override { return chordLength; }
    [[nodiscard]] const TOptional<double>& getOptionalValue() const override {
        return optionalValue;
    }
    [[nodiscard]] std::uint32_t getTag() const override { return tag; }
    [[nodiscard]] double getLeftOffsetLimit() const override { return leftOffsetLimit; }
    [[nodiscard]] double getRightOffsetLimit() const override { return rightOffsetLimit; }
    [[nodiscard]] TOptional<std::uint32_t> getOptionalWord() const override { return optionalWord; }
    [[nodiscard]] std::uint32_t getNumberOfChainageGroups() const override;
    [[nodiscard]] const ChainageGroup* getChainageGroup(std::uint32_t index) const override;
    [[nodiscard]] std::uint32_t getOwner() const override { return owner; }
    [[nodiscard]] ChainageGroup* getChainageGroup(std::uint32_t index) override;

    /// Metres.
    virtual void setChordLength(double length);
    virtual void setOptionalValue(const TOptional<double>& value);
    virtual void setTag(std::uint32_t word);
    /// Signed offsets in metres, negative to the left.
    ///@{
    virtual void setLeftOffsetLimit(double offset);
    virtual void setRightOffsetLimit(double offset);
    ///@}
    /// Sets the limit to NaN (no limit).
    ///@{
    virtual void clearLeftOffsetLimit();
    virtual void clearRightOffsetLimit();
    ///@}

    /// Stores the borrowed plan; a different one frees the road-string index, whose ranges belong
    /// to the plan.
    void setHorzAlnt(CHorzAlntBase* alignment);
    /// Stores the borrowed profile.
    void setVertAlnt(CVertAlntBase* alignment) { vertAlnt = alignment; }
    /// Stores the borrowed template links, clears the road strings and frees the index.
    void setXsSf(CXsSf* links);
    /// Stores the borrowed road strings and clears the template links; a different set frees the
    /// index.
    void setRoadStringSet(CRoadStringSet* set);
    /// Keeps a clone of `set` in place of the one held; null changes nothing.
    void setXsSfSet(const CXsSfSet* set);
    void setOptionalWord(const TOptional<std::uint32_t>& word) { optionalWord = word; }
    void setOwner(std::uint32_t word) { owner = word; }
    /// Appends a clone of `group`; its index. A clone that the host's `clone` could not make (null)
    /// stays in the list as a null group, so that the indices of later groups hold; copies and
    /// comparisons take it as an empty place.
    std::uint32_t appendChainageGroup(const ChainageGroup& group);
    /// Frees group `index`; nothing when it is not below the count.
    void removeChainageGroup(std::uint32_t index);
    void removeAllChainageGroups();
    /// Null when there is no group.
    ///@{
    [[nodiscard]] const ChainageGroup* getFirstChainageGroup() const;
    [[nodiscard]] const ChainageGroup* getLastChainageGroup() const;
    ///@}
    /// The plan's tangent intersection of element `index` (metres); false when the plan is not
    /// one of the library's horizontal alignments or has none.
    bool getTangentIntersection(std::uint32_t index, double& north, double& east) const;

    /// Replaces every member by the other's (the borrowed pointers as they are, the owned set and
    /// groups by clones) and frees the road-string index. Copying from itself changes nothing.
    void copyFrom(const CRoadBaseImpl& other);
    /// Plans and profiles by geometry, the template links and each surface function by their
    /// equality, chainage groups pair by pair, and every value within 1e-12. The plan and the
    /// profile compare by geometry only when they are the library's own alignments; otherwise only
    /// the same object is equal.
    [[nodiscard]] bool operator==(const CRoadBaseImpl& other) const;
    [[nodiscard]] bool operator!=(const CRoadBaseImpl& other) const { return !(*this == other); }

private:
    void copyRoadMembers(const CRoadBaseImpl& other);

    std::uint32_t owner = 0;
    double chordLength = 100.0;
    TOptional<double> optionalValue;
    std::uint32_t tag = 0;
    double leftOffsetLimit = kNaN;
    double rightOffsetLimit = kNaN;
    CHorzAlntBase* horzAlnt = nullptr;
    CVertAlntBase* vertAlnt = nullptr;
    CXsSf* xsSf = nullptr;
    CRoadStringSet* roadStringSet = nullptr;
    std::unique_ptr<CXsSfSet> xsSfSet;
    TOptional<std::uint32_t> optionalWord;
    std::vector<std::unique_ptr<ChainageGroup>> chainageGroups;
};

} // namespace zem_math
