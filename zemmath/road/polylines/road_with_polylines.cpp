/*
 * Caches the polylines of a road: the main and auxiliary alignment lines, the template string
 * lines of both sides and the lines of the road strings. Each group has its own state, is built on
 * request and is kept until it is invalidated. Overridable hooks run first and can take over a
 * build; otherwise the alignments are sampled through the given point converters. Template links
 * are first chained into rows by `CRoadPolyLineBuilder`, then sampled once for each converter. A
 * group counts as built even when sampling failed, so a new attempt needs an invalidation.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/road/polylines/point_transform_adapter.h>
#include <zemmath/road/polylines/road_polyline_builder.h>
#include <zemmath/road/polylines/road_with_polylines.h>
#include <zemmath/road/strings/road_string.h>
#include <zemmath/road/templates/cross_sect_templ_link.h>
#include <zemmath/road/templates/surface_function.h>
#include <zemmath/stationing/sampling/point_transform_provider.h>
#include <zemmath/stationing/sampling/polyline_from_alignment.h>

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr std::uint32_t CRoadWithPolyLines::kNeverBuilt;
constexpr std::uint32_t CRoadWithPolyLines::kInvalidated;
constexpr std::uint32_t CRoadWithPolyLines::kBuilt;
// NOLINTEND(readability-redundant-declaration)

namespace {

/// Chord and height tolerance of the alignment samplings, metres.
constexpr double kAlignmentTolerance = 0.01;
/// Chord and height tolerance of the road-string polylines, metres.
constexpr double kRoadStringTolerance = 0.2;
/// Chord tolerance of the template string lines, metres.
constexpr double kStringLineTolerance = 0.01;
/// A last link lies before the road's end by more than this to be continued to it, metres.
constexpr double kEndTolerance = 1e-12;
/// Clips a string line to the alignment.
constexpr int kClipToAlignment = 0;

} // namespace

// The base's copy constructor clears the owner word, which this copy keeps: `copyFrom` copies all.
// NOLINTNEXTLINE(bugprone-copy-constructor-init, readability-redundant-member-init)
CRoadWithPolyLines::CRoadWithPolyLines(const CRoadWithPolyLines& other) : CRoadBaseImpl() {
    copyFrom(other);
}

CRoadWithPolyLines& CRoadWithPolyLines::operator=(const CRoadWithPolyLines& other) {
    if (this == &other) {
        return *this;
    }
    CRoadBaseImpl::operator=(other);
    return *this;
}

CRoadWithPolyLines::~CRoadWithPolyLines() = default;

// The build hooks answer true when an override has done the work itself; false lets the standard
// build run.
bool CRoadWithPolyLines::onBuildPolyLine() {
    return false;
}
bool CRoadWithPolyLines::onBuildAuxPolyLine() {
    return false;
}
bool CRoadWithPolyLines::onBuildTemplateStringLines() {
    return false;
}
bool CRoadWithPolyLines::onBuildStringPolyLines() {
    return false;
}
void CRoadWithPolyLines::onInvalidate(bool /*flag*/) {}
void CRoadWithPolyLines::onInvalidateTemplateStringLines(bool /*flag*/) {}
void CRoadWithPolyLines::onInvalidateStringPolyLines(bool /*flag*/) {}
// An override that answers false forces the template string lines to be rebuilt on the next
// request, even when their state says built.
bool CRoadWithPolyLines::isTemplateStringLinesValid() {
    return true;
}
void CRoadWithPolyLines::onTemplateStringLinesBuilding() {}

void CRoadWithPolyLines::doBuildPolyLine(const IPointConverter* converter) {
    // Without a converter the state stays as it is, so a later call that brings one can still
    // build.
    if (converter == nullptr || mainState == kBuilt) {
        return;
    }
    // A line that already has points is kept, and the hook is not asked.
    if (mainLine.getHorizontal().count() == 0 && !onBuildPolyLine()) {
        static_cast<void>(mainLine.makeConverted(getHorzAlnt(), getVertAlnt(), kAlignmentTolerance,
                                                 kAlignmentTolerance, *converter));
    }
    // Set whatever the sampling returned, so a failed build is not repeated at every request.
    mainState = kBuilt;
}

// Follows the rules of the main line with a state of its own, so the two lines can be built with
// different converters.
void CRoadWithPolyLines::doBuildAuxPolyLine(const IPointConverter* converter) {
    if (converter == nullptr || auxState == kBuilt) {
        return;
    }
    if (auxLine.getHorizontal().count() == 0 && !onBuildAuxPolyLine()) {
        static_cast<void>(auxLine.makeConverted(getHorzAlnt(), getVertAlnt(), kAlignmentTolerance,
                                                kAlignmentTolerance, *converter));
    }
    auxState = kBuilt;
}

// Runs `build` with the provider's transformation when the provider is active, else with the
// default converter. Either converter lives only for the call, so `build` must not keep the
// pointer.
template <class Build>
void CRoadWithPolyLines::withOwnConverter(Build build) {
    if (provider != nullptr && provider->isActive()) {
        const CPointTransformAdapter adapter(provider);
        build(&adapter);
    } else {
        const DefaultPointConverter identity;
        build(&identity);
    }
}

// The converter matters only when this call builds the line. Once built, the same line is returned
// for every converter until it is invalidated; with a null converter the result is whatever is
// cached, possibly an empty line.
const CAlignment3DPolyLine&
CRoadWithPolyLines::getCachedPolyLine(const IPointConverter* converter) {
    doBuildPolyLine(converter);
    return mainLine;
}

const CAlignment2DPolyLine& CRoadWithPolyLines::getPlanPolyLine(const IPointConverter* converter) {
    return getCachedPolyLine(converter).getHorizontal();
}

const CAlntProfilePolyLine& CRoadWithPolyLines::getPlanProfile(const IPointConverter* converter) {
    return getCachedPolyLine(converter).getProfile();
}

// Shares its cache with the overload that takes a converter, so whichever is called first decides
// how the points are converted.
const CAlignment3DPolyLine& CRoadWithPolyLines::getCachedPolyLine() {
    withOwnConverter([this](const IPointConverter* converter) { doBuildPolyLine(converter); });
    return mainLine;
}

const CAlignment2DPolyLine& CRoadWithPolyLines::getPlanPolyLine() {
    return getCachedPolyLine().getHorizontal();
}

const CAlntProfilePolyLine& CRoadWithPolyLines::getPlanProfile() {
    return getCachedPolyLine().getProfile();
}

const CAlignment3DPolyLine&
CRoadWithPolyLines::getCachedPolyLineAux(const IPointConverter* converter) {
    doBuildAuxPolyLine(converter);
    return auxLine;
}

const CAlignment2DPolyLine&
CRoadWithPolyLines::getPlanPolyLineAux(const IPointConverter* converter) {
    return getCachedPolyLineAux(converter).getHorizontal();
}

const CAlntProfilePolyLine&
CRoadWithPolyLines::getPlanProfileAux(const IPointConverter* converter) {
    return getCachedPolyLineAux(converter).getProfile();
}

// Templates take precedence: road strings are built only for a road without a template set.
void CRoadWithPolyLines::buildPolyLinesIfNeeded(const IPointConverter* primary,
                                                const IPointConverter* secondary) {
    // No state changes here, so a request made after the alignment is set tries again.
    if (getHorzAlnt() == nullptr) {
        return;
    }
    if (getXsSf() != nullptr) {
        buildEdgePolyLines(primary, secondary);
    } else if (getRoadStringSet() != nullptr) {
        buildPolyLines(primary, secondary);
    }
}

// One build fills all four template collections. The converters of the call that triggers it
// therefore decide the primary and the secondary lines alike, and those of later calls are ignored
// while the lines stay valid.
void CRoadWithPolyLines::doCheckBuildAll(const IPointConverter* primary,
                                         const IPointConverter* secondary) {
    if (getXsSf() != nullptr && (stringLineState != kBuilt || !isTemplateStringLinesValid())) {
        buildPolyLinesIfNeeded(primary, secondary);
    }
}

// Fills both road-string collections in one build, so asking for either one needs both converters.
void CRoadWithPolyLines::doCheckBuild(const IPointConverter* primary,
                                      const IPointConverter* secondary) {
    if (getRoadStringSet() != nullptr && roadStringState != kBuilt) {
        buildPolyLinesIfNeeded(primary, secondary);
    }
}

const CRoadWithPolyLines::PolyLines&
CRoadWithPolyLines::getLeftStringLines(const IPointConverter* primary,
                                       const IPointConverter* secondary) {
    doCheckBuildAll(primary, secondary);
    return leftLines;
}

const CRoadWithPolyLines::PolyLines&
CRoadWithPolyLines::getRightStringLines(const IPointConverter* primary,
                                        const IPointConverter* secondary) {
    doCheckBuildAll(primary, secondary);
    return rightLines;
}

const CRoadWithPolyLines::PolyLines&
CRoadWithPolyLines::getLeftStringLinesSecondary(const IPointConverter* primary,
                                                const IPointConverter* secondary) {
    doCheckBuildAll(primary, secondary);
    return leftLinesSecondary;
}

const CRoadWithPolyLines::PolyLines&
CRoadWithPolyLines::getRightStringLinesSecondary(const IPointConverter* primary,
                                                 const IPointConverter* secondary) {
    doCheckBuildAll(primary, secondary);
    return rightLinesSecondary;
}

const CRoadWithPolyLines::PolyLines&
CRoadWithPolyLines::getRoadStringPolyLines(const IPointConverter* primary,
                                           const IPointConverter* secondary) {
    doCheckBuild(primary, secondary);
    return roadStringLines;
}

const CRoadWithPolyLines::PolyLines&
CRoadWithPolyLines::getRoadStringPolyLinesSecondary(const IPointConverter* primary,
                                                    const IPointConverter* secondary) {
    doCheckBuild(primary, secondary);
    return roadStringLinesSecondary;
}

// Drops every cached group. The hooks of a group run before its lines are cleared, so an override
// still finds the old content. References handed out by the getters stay bound to the members, but
// what they refer to is emptied.
void CRoadWithPolyLines::invalidate(bool flag) {
    onInvalidate(flag);
    mainState = kInvalidated;
    auxState = kInvalidated;
    mainLine.reset();
    auxLine.reset();
    // Goes through the separate method, so its hook runs here as well.
    invalidateTemplateStringLines(flag);
    onInvalidateStringPolyLines(flag);
    roadStringState = kInvalidated;
    roadStringLines.clear();
    roadStringLinesSecondary.clear();
}

void CRoadWithPolyLines::invalidateTemplateStringLines(bool flag) {
    onInvalidateTemplateStringLines(flag);
    stringLineState = kInvalidated;
    rightLinesSecondary.clear();
    leftLinesSecondary.clear();
    rightLines.clear();
    leftLines.clear();
}

void CRoadWithPolyLines::invalidateStringPolyLines(bool flag) {
    onInvalidateStringPolyLines(flag);
    roadStringState = kInvalidated;
    roadStringLines.clear();
    roadStringLinesSecondary.clear();
}

void CRoadWithPolyLines::setPointTransformProvider(IPointTransformProvider* transformProvider) {
    // Setting the same provider again keeps the cached lines.
    if (transformProvider == provider) {
        return;
    }
    if (provider != nullptr) {
        // Done before the new provider is stored, so the hooks run while the old one is still set.
        invalidate(true);
    }
    provider = transformProvider;
}

void CRoadWithPolyLines::buildPolyLines(const IPointConverter* primary,
                                        const IPointConverter* secondary) {
    // The loops below append, so without clearing first a second build would double every line.
    if (roadStringState == kBuilt) {
        invalidateStringPolyLines(true);
    }
    const bool handled = onBuildStringPolyLines();
    // Set before the converters are checked: a build with a null converter counts as done and
    // leaves the collections empty.
    roadStringState = kBuilt;
    const CRoadStringSet* strings = getRoadStringSet();
    if (handled || primary == nullptr || secondary == nullptr || strings == nullptr) {
        return;
    }
    // Both collections hold one polyline per piece in the same order, built or not.
    for (int s = 0; s < strings->getNumberOfStrings(); ++s) {
        const CRoadString* string = strings->getString(s);
        // A null string counts as having no pieces and so takes no place in the collections.
        const int pieces = string != nullptr ? string->getNumberOfAlignments() : 0;
        for (int i = 0; i < pieces; ++i) {
            const CRoadStringAlnt* piece = string->getAlignment(i);
            auto first = std::make_unique<CAlignment3DPolyLine>();
            auto second = std::make_unique<CAlignment3DPolyLine>();
            // The secondary line is sampled only after the primary one succeeded; otherwise it is
            // stored empty. With strings of 2 and 3 pieces, the second piece of the second string
            // is at index 2 + 1 = 3 in both collections.
            if (piece != nullptr &&
                first->makeConverted(piece->getHorzAlnt(), piece->getVertAlnt(),
                                     kRoadStringTolerance, kRoadStringTolerance, *primary)) {
                static_cast<void>(second->makeConverted(piece->getHorzAlnt(), piece->getVertAlnt(),
                                                        kRoadStringTolerance, kRoadStringTolerance,
                                                        *secondary));
            }
            roadStringLines.push_back(std::move(first));
            roadStringLinesSecondary.push_back(std::move(second));
        }
    }
}

// Chains the template links once and samples the result for both sides and both converters. Needs
// a horizontal alignment, which `buildPolyLinesIfNeeded` checks before calling.
void CRoadWithPolyLines::buildEdgePolyLines(const IPointConverter* primary,
                                            const IPointConverter* secondary) {
    if (stringLineState == kBuilt) {
        invalidateTemplateStringLines(true);
    }
    const bool handled = onBuildTemplateStringLines();
    // Called for every build, also when the hook above has handled it.
    onTemplateStringLinesBuilding();
    stringLineState = kBuilt;
    const CXsSf* links = getXsSf();
    if (handled || links == nullptr || links->getNumberOfLinks() == 0) {
        return;
    }
    CRoadPolyLineBuilder builder;
    chainTemplateLinks(builder);
    sampleLines(builder, 1, rightLines, primary);
    sampleLines(builder, 0, leftLines, primary);
    sampleLines(builder, 1, rightLinesSecondary, secondary);
    sampleLines(builder, 0, leftLinesSecondary, secondary);
}

// Feeds the links to the builder in index order. The sides may be interleaved, since the previous
// link is remembered for each side: with links left 100, right 100 and left 150, the third is
// paired with the first.
void CRoadWithPolyLines::chainTemplateLinks(CRoadPolyLineBuilder& builder) const {
    const CXsSf& links = *getXsSf();
    const CCrossSectTemplLink* last[2] = {nullptr, nullptr};
    const std::uint32_t count = links.getNumberOfLinks();
    for (std::uint32_t i = 0; i < count; ++i) {
        const CCrossSectTemplLink* link = links.getElementAt(i);
        // A null link is skipped, and its neighbours on a side are paired with each other.
        if (link == nullptr) {
            continue;
        }
        // Reduced to 0 or 1 because it also indexes `last`.
        const std::uint8_t side = link->getSide() == 0 ? 0 : 1;
        // The first link of a side only fixes the starting chainage; rows need a pair of links.
        if (last[side] == nullptr) {
            builder.startSide(side, link->getChainage());
        } else {
            // The move has to precede the points, as the builder stamps their rows with the
            // chainage it was last moved to.
            builder.moveToChainage(side, link->getChainage());
            static_cast<void>(last[side]->producePoints(*link, builder));
        }
        last[side] = link;
    }
    double end = 0.0;
    // Without an end chainage the lines stop at their last link.
    if (!getEndChainage(end)) {
        return;
    }
    // Every point of a last link that does not end its run continues to the road's end.
    for (std::uint8_t side = 0; side < 2; ++side) {
        const CCrossSectTemplLink* link = last[side];
        if (link != nullptr && !link->getFlag2() &&
            isLess(link->getChainage(), end, kEndTolerance)) {
            // Pairing the link with itself keeps offsets and heights constant: with a last link at
            // 480 and the road's end at 500, a line gets a row at 500 that repeats its values at
            // 480.
            builder.moveToChainage(side, end);
            static_cast<void>(link->producePoints(*link, builder));
        }
    }
}

void CRoadWithPolyLines::sampleLines(const CRoadPolyLineBuilder& builder, std::uint8_t side,
                                     PolyLines& target, const IPointConverter* converter) const {
    // A null converter leaves the collection empty instead of keeping old lines.
    target.clear();
    if (converter == nullptr) {
        return;
    }
    for (const CRoadPolyLineBuilder::Line& line : builder.getLines(side)) {
        auto polyline = std::make_unique<CAlignment3DPolyLine>();
        static_cast<void>(PolyLineFromAlignment(*getHorzAlnt(), polyline->getHorizontal(), line,
                                                kStringLineTolerance, kClipToAlignment, *converter,
                                                getVertAlnt(), &polyline->getProfile()));
        // Added even when the sampling failed, so each polyline keeps the index of its builder
        // line and the primary and secondary collections match when both converters are given.
        target.push_back(std::move(polyline));
    }
}

} // namespace zem_math
