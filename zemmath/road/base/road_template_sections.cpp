/*
 * Builds the cross sections of a templated road at one chainage. The position, direction and base
 * height are worked out once and shared by every section made there. The left side is then handled
 * before the right: each looks up the links around the chainage, lets them produce points into a
 * section and sets the side's cut and fill ratios. One section is the normal result. Where one
 * template run ends and another begins at the same chainage, a second section is created by the
 * first side that needs it, and both sides then work on that same pair.
 */
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/road/base/road_base.h>
#include <zemmath/road/sections/cross_section_side.h>
#include <zemmath/road/sections/templ_set_cross_section.h>
#include <zemmath/road/templates/cross_sect_templ_link.h>
#include <zemmath/road/templates/cross_sect_template.h>
#include <zemmath/road/templates/surface_function.h>

#include <cmath>

namespace zem_math {

/// What every section of one chainage shares: where it lies and its base elevation.
struct CRoadBase::TemplateSectionArguments {
    double chainage = 0.0;
    C2DPoint basePoint;
    bool outside = false;
    // Stays false without a vertical alignment or when the height lookup fails; the section is
    // then made by the constructor that takes no height.
    bool heightFound = false;
    double height = 0.0;
    bool heightOutside = false;
    CPlaneAngle direction;
};

namespace {

/// A link that lies before the chainage by more than this builds nothing after a flag-2 end.
constexpr double kLinkReach = 0.001;
/// Ratios and spans closer than this are taken as equal.
constexpr double kRatioTolerance = 1e-12;

// Side 0 is the left; every other value means the right.
CRoadCrossSectionSide& sideOf(CTemplSetCrossSection& section, std::uint8_t side) {
    return side == 0 ? section.getLeftSide() : section.getRightSide();
}

/// A linear blend from `a` at distance 0 to `b` at `span`; `a` for a span or a difference
/// within the tolerance.
double interpolate(double a, double b, double span, double distance) {
    // The span test also keeps the division below from dividing by zero.
    if (std::abs(span) <= kRatioTolerance || std::abs(b - a) <= kRatioTolerance) {
        return a;
    }
    // The distance is not clamped, so a value outside 0 to `span` extrapolates. Ratios 2 and 3
    // with span 20 and distance 5 give 2 + 5 * 1 / 20 = 2.25.
    return a + distance * (b - a) / span;
}

/// Templates keep the fill ratio positive, sections negative.
void setRatios(CTemplSetCrossSection& section, std::uint8_t side, double cut, double fill) {
    CRoadCrossSectionSide& target = sideOf(section, side);
    target.setCutRatio(cut);
    target.setFillRatio(-fill);
}

/// The side ratios blended from template `a`'s at the first link to `b`'s at the next.
void setInterpolatedRatios(CTemplSetCrossSection& section, std::uint8_t side,
                           const CCrossSectTemplate& a, const CCrossSectTemplate& b, double span,
                           double distance) {
    // Both fill ratios go in with the template's positive sign; the blended value is negated once,
    // in `setRatios`.
    setRatios(section, side, interpolate(a.getCutRatio(), b.getCutRatio(), span, distance),
              interpolate(a.getFillRatio(), b.getFillRatio(), span, distance));
}

bool applyTemplateLink(CTemplSetCrossSection& section, std::uint8_t side,
                       const CCrossSectTemplLink& link, double distance) {
    CTemplSetSectionBuilder builder(&section, 0.0, distance);
    const CCrossSectTemplate* templ = link.getTemplate();
    if (!link.producePoints(builder) || templ == nullptr) {
        return false;
    }
    // Reached only after the points were produced, so a link that fails leaves the ratios of the
    // side as they were.
    setRatios(section, side, templ->getCutRatio(), templ->getFillRatio());
    return true;
}

bool applyInterpolatedLinks(CTemplSetCrossSection& section, std::uint8_t side,
                            const CCrossSectTemplLink& a, const CCrossSectTemplLink& b, double span,
                            double distance) {
    CTemplSetSectionBuilder builder(&section, span, distance);
    const CCrossSectTemplate* ta = a.getTemplate();
    const CCrossSectTemplate* tb = b.getTemplate();
    if (!a.producePoints(b, builder) || ta == nullptr || tb == nullptr) {
        return false;
    }
    setInterpolatedRatios(section, side, *ta, *tb, span, distance);
    return true;
}

// Chooses between a blend of two links and a single link. The tests for run ends come first, since
// they must also stop a blend.
bool applyTemplateLinks(CTemplSetCrossSection& section, std::uint8_t side,
                        const CCrossSectTemplLink* a, const CCrossSectTemplLink* b, double span,
                        double distance, bool lastFlag2) {
    // At distance 0 the ending link itself still builds.
    if (a != nullptr && a->getFlag2() && distance > 0.0) {
        return false; // nothing is built beyond the end of a template run
    }
    // Distances slightly below zero are tolerated: -0.0005 still builds, -0.002 does not.
    if (lastFlag2 && isLess(distance, 0.0, kLinkReach)) {
        return false;
    }
    // The same link in both places is no transition and falls through to the single-link case.
    if (a != nullptr && b != nullptr && a != b) {
        return applyInterpolatedLinks(section, side, *a, *b, span, distance);
    }
    if (b != nullptr) {
        return applyTemplateLink(section, side, *b, distance);
    }
    if (a != nullptr) {
        return applyTemplateLink(section, side, *a, distance);
    }
    return false;
}

} // namespace

// The caller owns the returned section.
CTemplSetCrossSection* CRoadBase::makeTemplateSection(const TemplateSectionArguments& arguments) {
    if (arguments.heightFound) {
        return new CTemplSetCrossSection(arguments.chainage, arguments.basePoint, arguments.outside,
                                         arguments.height, arguments.heightOutside,
                                         arguments.direction);
    }
    return new CTemplSetCrossSection(arguments.chainage, arguments.basePoint, arguments.outside,
                                     arguments.direction);
}

// Adds the points of one side to `first` and, at a change of run, to `second`. False means that a
// link built nothing, which is fatal for the chainage only if the other side fails too.
bool CRoadBase::buildTemplateSide(const CXsSf& links, double chainage, std::uint8_t side,
                                  CTemplSetCrossSection& first,
                                  std::unique_ptr<CTemplSetCrossSection>& second,
                                  const TemplateSectionArguments& arguments) {
    const CCrossSectTemplLink* a = nullptr;
    const CCrossSectTemplLink* b = nullptr;
    double span = -1.0;
    double distance = 0.0;
    if (!links.FindLinksAtChainage(chainage, side, a, b, span, distance)) {
        return true; // a side without links is left alone
    }
    if (a == b && a != nullptr && a->getFlag2()) {
        b = nullptr;
    }
    const bool lastFlag2 = links.isLastLinkFlag2();
    // For example, two links at chainage 120 whose packed flags differ. Links at one chainage with
    // equal flags take the ordinary path below.
    if (a != nullptr && b != nullptr && a->getChainage() == b->getChainage() &&
        a->getPackedFlags() != b->getPackedFlags()) {
        // One run ends and the next begins here: the first section ends the old run, the second
        // starts the new one.
        if (!applyTemplateLinks(first, side, a, nullptr, span, distance, lastFlag2)) {
            return false;
        }
        // The other side may have created the second section already, and replacing it would lose
        // that side's points.
        if (!second) {
            second.reset(makeTemplateSection(arguments));
        }
        // `applyTemplateLink` does not make this test itself, so the direct call below needs it
        // here.
        if (lastFlag2 && isLess(distance, 0.0, kLinkReach)) {
            return false;
        }
        return applyTemplateLink(*second, side, *b, distance);
    }
    return applyTemplateLinks(first, side, a, b, span, distance, lastFlag2);
}

// Appends one or two sections and leaves those already in the list alone. The template set and the
// horizontal alignment must exist, since both are dereferenced at once.
bool CRoadBase::getTemplateCrossSectionsAt(
    double chainage, std::vector<boost::shared_ptr<CRoadCrossSection>>& sections,
    bool extrapolateHeight) const {
    const CXsSf& links = *getXsSf();
    const CHorzAlntBase& plan = *getHorzAlnt();
    // The end chainage itself still gets a section; only chainages past it are refused.
    if (links.isLastLinkFlag2() && chainage > links.getEndChainage()) {
        return false;
    }
    TemplateSectionArguments arguments;
    arguments.chainage = chainage;
    double north = 0.0;
    double east = 0.0;
    if (!plan.getPointAtChainageOffset(chainage, 0.0, north, east, &arguments.outside)) {
        return false;
    }
    arguments.basePoint = C2DPoint(north, east);
    double degrees = 0.0;
    if (!plan.getAzimuthDegAtChainage(chainage, degrees)) {
        return false;
    }
    arguments.direction = CPlaneAngle(degrees);
    if (const CVertAlntBase* profile = getVertAlnt()) {
        arguments.heightFound =
            extrapolateHeight ? profile->getHeightAtChainageExtrapolated(chainage, arguments.height,
                                                                         arguments.heightOutside)
                              : profile->getHeightAtChainageClamped(chainage, arguments.height,
                                                                    arguments.heightOutside);
    }

    std::unique_ptr<CTemplSetCrossSection> first(makeTemplateSection(arguments));
    std::unique_ptr<CTemplSetCrossSection> second;
    // Both calls run before either result is tested, so a failing left side does not keep the
    // right side from being built.
    const bool left = buildTemplateSide(links, chainage, 0, *first, second, arguments);
    const bool right = buildTemplateSide(links, chainage, 1, *first, second, arguments);
    // One successful side is enough, and a side without links counts as successful.
    if (!left && !right) {
        return false;
    }
    // The section that ends the old run comes before the one that starts the new run.
    sections.emplace_back(first.release());
    if (second) {
        sections.emplace_back(second.release());
    }
    return true;
}

} // namespace zem_math
