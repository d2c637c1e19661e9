#pragma once

#include <zemmath/alignments/interfaces/horizontal_and_vertical_alignment_base.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/optional.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math {

class ChainageGroup;
class CRoadCrossSection;
class CRoadStringBuilder;
class CRoadStringSet;
class CTemplSetCrossSection;
class CXsSf;
class CXsSfSet;
struct CRoadSectionSample;

/// A road: a three-dimensional alignment (plan and profile) with what describes its cross
/// sections, either template links along the road (`getXsSf`) or road strings
/// (`getRoadStringSet`), plus offset limits, host chainage groups and a few host values.
///
/// Units: chainages and offsets are metres; an offset is signed, negative to the left of the
/// alignment and positive to the right; slopes are percent where said; points are (north, east),
/// north first in every function. Directions run from North towards East: the alignment queries
/// that the road inherits give DEGREES, and the sections' directions and feature azimuths are
/// `CPlaneAngle`s.
///
/// The road owns one cache, the road-string index, which it builds on first need and frees when
/// its template links or road strings change, on assignment, on `clearCache` and with the road.
/// Nothing else drops it: a host that edits a string or an alignment calls `clearCache`.
///
/// Surprises:
/// - With no section at a chainage, `getHeightAtChainageOffset` answers the profile height there,
///   true, whatever the offset.
/// - Right of a section's last point `getHeightAtChainageOffset` continues the last segment,
///   not the template's batter; left of its first point it fails but writes the first point's
///   elevation.
/// - `get3DPointAtChainageOffsetRelative` gives the centre elevation plus dz, not the surface
///   elevation plus dz.
/// - A template road without a profile has elevation 0 everywhere, and the queries succeed.
/// - Templates take precedence: a road with both template links and road strings (a derived road
///   only) is cut through its templates.
/// - Of two links of one side at one chainage the earlier in link order (no flag, flag 3, flag 2)
///   ends the run before and the later starts the next: an abrupt change is an unflagged link
///   followed by a flag-3 link. A flag-2 end and a new start at one chainage sort the other way
///   round, so the run before blends into the new template and that side is not built up to the
///   next link.
/// - The second section at a run change holds only the sides that change there, and one side
///   that builds makes the call true.
class ZEMMATH_API CRoadBase : public CHorzAndVertAlntBase {
public:
    ZEMMATH_TYPED_OBJECT(CRoadBase);

    /// Owns the road-string index; the deleter comes with the index, which is built elsewhere.
    using RoadStringIndexPtr =
        std::unique_ptr<CRoadStringBuilder, void (*)(CRoadStringBuilder*) noexcept>;

    /// Frees the road-string index.
    ~CRoadBase() override;

    /// A plain forward to the extended form below, so that a road overriding that one is used
    /// consistently.
    bool getPointAtChainageOffset(double chainage, double offset, double& north,
                                  double& east) const override;
    using CHorzAndVertAlntBase::getPointAtChainageOffset;

    /// The template links along the road; null when none.
    [[nodiscard]] virtual CXsSf* getXsSf() const = 0;
    /// The road strings; null when none.
    [[nodiscard]] virtual CRoadStringSet* getRoadStringSet() const = 0;
    /// The road's own set of surface functions; null when none.
    [[nodiscard]] virtual CXsSfSet* getXsSfSet() const = 0;
    /// Template links exist and hold at least one link.
    [[nodiscard]] virtual bool hasXsSfLinks() const;
    /// A road-string set is held and has at least one string.
    [[nodiscard]] virtual bool hasRoadStrings() const;
    /// `hasXsSfLinks` or `hasRoadStrings`.
    [[nodiscard]] virtual bool hasCrossSectionData() const;
    /// Metres.
    [[nodiscard]] virtual double getChordLength() const = 0;
    [[nodiscard]] virtual const TOptional<double>& getOptionalValue() const = 0;
    [[nodiscard]] virtual std::uint32_t getTag() const = 0;
    /// Signed offsets in metres (a left limit is normally negative); NaN when none. They act on
    /// road-string sections only.
    ///@{
    [[nodiscard]] virtual double getLeftOffsetLimit() const = 0;
    [[nodiscard]] virtual double getRightOffsetLimit() const = 0;
    ///@}
    [[nodiscard]] virtual TOptional<std::uint32_t> getOptionalWord() const = 0;
    /// The limit is not NaN.
    ///@{
    [[nodiscard]] virtual bool hasLeftOffsetLimit() const;
    [[nodiscard]] virtual bool hasRightOffsetLimit() const;
    ///@}

    /// The surface elevation at `chainage` and `offset` (metres, offset negative left) from the
    /// first cross section there, with the cross slope in percent when `slope` is given (cleared
    /// when the section gives none). Without `useCrossSections`, or without a section at the
    /// chainage, the profile height at the chainage, whatever the offset, and no slope.
    ///
    /// The surface spans the section from its first point on, and 0.001 m left of it along the
    /// first segment. Right of the last point the last segment goes on, with no slope, for a
    /// template section as for a road-string one. Further left the result is false and
    /// `elevation` receives the first point's elevation; the slope is untouched. Beyond a
    /// template's outermost points its cut or fill slope, chosen by the terrain, is the batter:
    /// a host that wants it asks the section's sides (`getFirstCrossSectionAt`, then
    /// `CRoadCrossSection::getLeftSide` or `getRightSide` and `getHeightToTerrain` with the
    /// terrain elevation).
    ///
    /// `extrapolateHeight` acts at a chainage outside the profile on a template section: set, the
    /// section's base height continues the profile's first or last grade; clear, it is HELD at
    /// the profile's start or end height, however far outside. Road-string sections take their
    /// heights from the strings and ignore it. Without cross sections the result outside the
    /// profile is false either way, with `elevation` untouched.
    virtual bool getHeightAtChainageOffset(double chainage, double offset, double& elevation,
                                           bool useCrossSections, TOptional<double>* slope,
                                           bool extrapolateHeight) const;
    /// The plan point at (`chainage`, `offset`), continued along the end tangents outside the
    /// plan, and `getHeightAtChainageOffset` there. False, elevation untouched, without a plan
    /// point.
    virtual bool get3DPointAtChainageOffset(double chainage, double offset, double& north,
                                            double& east, double& elevation, bool useCrossSections,
                                            TOptional<double>* slope, bool extrapolateHeight) const;
    /// As `get3DPointAtChainageOffset`, but `elevation` is always the centre-line elevation (0
    /// without a plan point at offset 0) plus `dz`. The result says whether the surface exists at
    /// the offset.
    virtual bool get3DPointAtChainageOffsetRelative(double chainage, double offset, double dz,
                                                    double& north, double& east, double& elevation,
                                                    bool useCrossSections, TOptional<double>* slope,
                                                    bool extrapolateHeight) const;
    /// The chainages at which to take cross sections: `getTemplateSectionChainages` for a
    /// template road; otherwise whether the road has road strings, with `chainages` untouched.
    virtual bool getCrossSectionChainages(std::vector<double>& chainages) const;
    /// The first of `getCrossSectionAt`'s sections; false, `section` reset, when there is none.
    virtual bool getFirstCrossSectionAt(double chainage,
                                        boost::shared_ptr<CRoadCrossSection>& section,
                                        bool sideSlopes, bool extrapolateHeight) const;
    /// The cross sections at `chainage`, the list cleared first. A template road gives one
    /// section, or two where a side's template run ends and the next begins at the chainage.
    /// `extrapolateHeight` continues the profile's end grades outside it instead of holding its
    /// end heights. The caller owns the sections.
    ///
    /// A road without template links (or without a plan) is cut through its road strings: one
    /// section, also when no string crosses, whose points are the crossings of the unbounded line
    /// at right angles to the plan at `chainage`, in ascending offset (offsets within 1e-12 by the
    /// strings' `getId`, then in the order found). Crossings beyond a set offset limit by more
    /// than 0.001 m are left out, as are repeated crossings of one piece within 0.001 m of each
    /// other. With `sideSlopes` and more than two points, the side ratios follow the outermost
    /// segments (a level one gives cut ratio 0, which reads as vertical). The first such call
    /// builds the road-string index. False, list empty, without a road-string set, a plan, or a
    /// plan point and direction at `chainage`: so beyond about 0.001 m past the plan's ends.
    virtual bool getCrossSectionAt(double chainage,
                                   std::vector<boost::shared_ptr<CRoadCrossSection>>& sections,
                                   bool sideSlopes, bool extrapolateHeight) const;
    [[nodiscard]] virtual std::uint32_t getNumberOfChainageGroups() const = 0;
    /// Group `index`; null when it is not below the count.
    [[nodiscard]] virtual const ChainageGroup* getChainageGroup(std::uint32_t index) const = 0;
    /// `getNumberOfChainageGroups`.
    [[nodiscard]] virtual std::uint32_t getChainageGroupCount() const;
    /// A word naming the road's owner for the host.
    [[nodiscard]] virtual std::uint32_t getOwner() const = 0;
    /// Group `index`, modifiable; null when it is not below the count.
    [[nodiscard]] virtual ChainageGroup* getChainageGroup(std::uint32_t index) = 0;

    /// The chainages of a template road's cross sections, strictly ascending from the later of the
    /// plan start and the first link: every plan or profile step of 0.01 m chord tolerance, every
    /// link, and a chainage 0.01 m before the profile start when the profile starts later than the
    /// plan. Without links the list starts at the plan start. False, list untouched, without a
    /// plan or without template links.
    bool getTemplateSectionChainages(std::vector<double>& chainages) const;
    /// Result codes of `sampleCrossSectionAt`.
    ///@{
    static constexpr int kSampleDone = 0;
    static constexpr int kSampleEmptySection = 1;
    static constexpr int kSampleNoSection = 2;
    ///@}
    /// The most steps of `interval` that `sampleCrossSectionAt` takes across a section: a
    /// millimetre over a kilometre.
    static constexpr double kMaxSectionSamples = 1e6;
    /// The points of the first section at `chainage` (the profile's end grades continued outside
    /// it), ascending in offset: the section's own points and one sample every `interval` metres
    /// of offset from the first point on, except within `tolerance` of a section point.
    /// `kSampleDone`; `kSampleEmptySection` for a section without points; `kSampleNoSection`,
    /// list empty, without a section, for an interval that is not positive and finite or that
    /// does not advance the offset, for a section whose first or last offset is not finite, and
    /// for a span between them of more than `kMaxSectionSamples` intervals.
    int sampleCrossSectionAt(double chainage, double interval, double tolerance,
                             std::vector<CRoadSectionSample>& samples) const;

    /// Builds the road-string index unless the road holds one. False, no index kept, without a
    /// plan or a road-string set.
    bool prepareRoadStringIndex() const;
    /// The road-string index, null until it is built.
    [[nodiscard]] CRoadStringBuilder* getRoadStringIndex() const { return cache.get(); }
    /// Takes over `index` in place of the one held (which is freed).
    void storeRoadStringIndex(RoadStringIndexPtr index) const { cache = std::move(index); }
    /// Frees the road-string index.
    void clearCache() { cache.reset(); }

protected:
    CRoadBase() = default;
    /// The copy starts without a road-string index.
    CRoadBase(const CRoadBase& other);
    /// Frees the own index; the other's is not copied.
    CRoadBase& operator=(const CRoadBase& other);

    /// The road-string way of `getCrossSectionAt`.
    bool getRoadStringCrossSectionsAt(double chainage,
                                      std::vector<boost::shared_ptr<CRoadCrossSection>>& sections,
                                      bool sideSlopes) const;

private:
    struct TemplateSectionArguments;

    bool getTemplateCrossSectionsAt(double chainage,
                                    std::vector<boost::shared_ptr<CRoadCrossSection>>& sections,
                                    bool extrapolateHeight) const;
    static CTemplSetCrossSection* makeTemplateSection(const TemplateSectionArguments& arguments);
    /// The elevation and the slope (rise per metre, NaN for none) of `section` at `offset`, within
    /// the surface that `getHeightAtChainageOffset` describes; false, both untouched, outside.
    static bool getSurfaceAtOffset(const CRoadCrossSection& section, double offset,
                                   double& elevation, double& slope);
    static bool buildTemplateSide(const CXsSf& links, double chainage, std::uint8_t side,
                                  CTemplSetCrossSection& first,
                                  std::unique_ptr<CTemplSetCrossSection>& second,
                                  const TemplateSectionArguments& arguments);

    mutable RoadStringIndexPtr cache{nullptr, nullptr};
};

} // namespace zem_math
