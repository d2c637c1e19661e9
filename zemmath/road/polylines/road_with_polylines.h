#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/road/base/road_base_impl.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math {

class CAlignment2DPolyLine;
class CAlntProfilePolyLine;
class CRoadPolyLineBuilder;
class IPointConverter;
class IPointTransformProvider;

/// A road that keeps sampled polylines: of its alignment (a main and an auxiliary sampling, 0.01 m
/// chord and height tolerance), of the string lines that its template points trace along each
/// side (a primary and a secondary collection per side), and of its road strings.
///
/// Each group is built by the first getter that needs it and kept until it is invalidated; a
/// converter argument that is null builds nothing. The getters without a converter convert
/// through the point-transformation provider when one is set and active, else not at all. A
/// derived class takes over or observes builds and invalidations through the hooks.
///
/// Surprises:
/// - Nothing is dropped when the alignment or the templates change: call `invalidate`. Assignment
///   copies the road part only and keeps the polylines; setting a first provider keeps them too.
/// - An alignment polyline that already holds samples is not rebuilt.
/// - With template links the template string lines are built, and the road-string collections
///   stay empty.
/// - The road-string polylines (0.2 m tolerances) need both converters. A piece whose primary
///   sampling fails still gets its polyline in both collections, as far as it was built and
///   empty, so that the two collections keep one polyline per piece in the same order.
/// - The class names itself "CRoadBaseImpl" and casts as one.
class ZEMMATH_API CRoadWithPolyLines : public CRoadBaseImpl {
public:
    using PolyLines = std::vector<std::unique_ptr<CAlignment3DPolyLine>>;

    /// The states of a group of polylines.
    ///@{
    static constexpr std::uint32_t kNeverBuilt = 0;
    static constexpr std::uint32_t kInvalidated = 1;
    static constexpr std::uint32_t kBuilt = 2;
    ///@}

    CRoadWithPolyLines() = default;
    /// Copies the road part (`copyFrom`, the owner word included); the polylines start empty and
    /// no provider is set.
    CRoadWithPolyLines(const CRoadWithPolyLines& other);
    /// Copies the road part only.
    CRoadWithPolyLines& operator=(const CRoadWithPolyLines& other);
    ~CRoadWithPolyLines() override;

    /// Hooks: a build hook answers true when the derived class did the build itself.
    ///@{
    virtual bool onBuildPolyLine();
    virtual bool onBuildAuxPolyLine();
    virtual bool onBuildTemplateStringLines();
    virtual bool onBuildStringPolyLines();
    virtual void onInvalidate(bool flag);
    virtual void onInvalidateTemplateStringLines(bool flag);
    virtual void onInvalidateStringPolyLines(bool flag);
    /// False forces the string lines to be rebuilt by the next getter.
    virtual bool isTemplateStringLinesValid();
    virtual void onTemplateStringLinesBuilding();
    ///@}

    /// The main sampling of the alignment, its plan part and its profile part, built first when
    /// needed.
    ///@{
    const CAlignment3DPolyLine& getCachedPolyLine(const IPointConverter* converter);
    const CAlignment2DPolyLine& getPlanPolyLine(const IPointConverter* converter);
    const CAlntProfilePolyLine& getPlanProfile(const IPointConverter* converter);
    const CAlignment3DPolyLine& getCachedPolyLine();
    const CAlignment2DPolyLine& getPlanPolyLine();
    const CAlntProfilePolyLine& getPlanProfile();
    ///@}
    /// The same for the auxiliary sampling.
    ///@{
    const CAlignment3DPolyLine& getCachedPolyLineAux(const IPointConverter* converter);
    const CAlignment2DPolyLine& getPlanPolyLineAux(const IPointConverter* converter);
    const CAlntProfilePolyLine& getPlanProfileAux(const IPointConverter* converter);
    ///@}

    /// The template string lines of a side, built first when needed with both converters.
    ///@{
    const PolyLines& getLeftStringLines(const IPointConverter* primary,
                                        const IPointConverter* secondary);
    const PolyLines& getRightStringLines(const IPointConverter* primary,
                                         const IPointConverter* secondary);
    const PolyLines& getLeftStringLinesSecondary(const IPointConverter* primary,
                                                 const IPointConverter* secondary);
    const PolyLines& getRightStringLinesSecondary(const IPointConverter* primary,
                                                  const IPointConverter* secondary);
    ///@}
    /// The road-string polylines, one per string piece.
    ///@{
    const PolyLines& getRoadStringPolyLines(const IPointConverter* primary,
                                            const IPointConverter* secondary);
    const PolyLines& getRoadStringPolyLinesSecondary(const IPointConverter* primary,
                                                     const IPointConverter* secondary);
    ///@}

    /// Drops every polyline; `flag` is handed to the hooks only.
    void invalidate(bool flag);
    /// Drops the template string lines, or the road-string polylines, alone.
    ///@{
    void invalidateTemplateStringLines(bool flag);
    void invalidateStringPolyLines(bool flag);
    ///@}
    /// Stores the borrowed provider; replacing one that was set invalidates everything first.
    void setPointTransformProvider(IPointTransformProvider* transformProvider);
    [[nodiscard]] IPointTransformProvider* getPointTransformProvider() const { return provider; }

    /// The state of each group: `kNeverBuilt`, `kInvalidated` or `kBuilt`.
    ///@{
    [[nodiscard]] std::uint32_t getMainState() const { return mainState; }
    [[nodiscard]] std::uint32_t getAuxState() const { return auxState; }
    [[nodiscard]] std::uint32_t getRoadStringState() const { return roadStringState; }
    [[nodiscard]] std::uint32_t getStringLineState() const { return stringLineState; }
    ///@}
    /// The alignment samplings themselves, for a derived class that builds them.
    ///@{
    CAlignment3DPolyLine& mainPolyLine() { return mainLine; }
    CAlignment3DPolyLine& auxPolyLine() { return auxLine; }
    ///@}

protected:
    /// Builds the main or the auxiliary sampling unless it is built or `converter` is null; a
    /// sampling that already holds samples, or that the hook builds, is kept.
    ///@{
    void doBuildPolyLine(const IPointConverter* converter);
    void doBuildAuxPolyLine(const IPointConverter* converter);
    ///@}
    /// Builds the template string lines when the road has template links, else the road-string
    /// polylines when it has road strings; nothing without a plan.
    void buildPolyLinesIfNeeded(const IPointConverter* primary, const IPointConverter* secondary);
    /// `buildPolyLinesIfNeeded` when the template string lines are not built or not valid.
    void doCheckBuildAll(const IPointConverter* primary, const IPointConverter* secondary);
    /// `buildPolyLinesIfNeeded` when the road-string polylines are not built.
    void doCheckBuild(const IPointConverter* primary, const IPointConverter* secondary);
    /// Follows the template points from link to link along each side and samples the lines.
    void buildEdgePolyLines(const IPointConverter* primary, const IPointConverter* secondary);
    void buildPolyLines(const IPointConverter* primary, const IPointConverter* secondary);

private:
    template <class Build>
    void withOwnConverter(Build build);
    void chainTemplateLinks(CRoadPolyLineBuilder& builder) const;
    void sampleLines(const CRoadPolyLineBuilder& builder, std::uint8_t side, PolyLines& target,
                     const IPointConverter* converter) const;

    CAlignment3DPolyLine mainLine;
    CAlignment3DPolyLine auxLine;
    PolyLines rightLinesSecondary;
    PolyLines leftLinesSecondary;
    PolyLines rightLines;
    PolyLines leftLines;
    PolyLines roadStringLinesSecondary;
    PolyLines roadStringLines;
    std::uint32_t mainState = kNeverBuilt;
    std::uint32_t auxState = kNeverBuilt;
    std::uint32_t roadStringState = kNeverBuilt;
    std::uint32_t stringLineState = kNeverBuilt;
    IPointTransformProvider* provider = nullptr;
};

} // namespace zem_math
