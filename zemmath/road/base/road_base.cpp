/*
 * Answers queries on a road by chainage and offset: plan position, height, slope, cross sections
 * and samples along a section. A 3D query finds the plan position first and then the height, which
 * comes from the first cross section at the chainage or, failing that, from the profile. Sections
 * are built from templates when the road has a link set and a plan alignment, else from road
 * strings. Results go out through reference parameters, and the return value tells whether they
 * count.
 */
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/road/base/road_base.h>
#include <zemmath/road/base/road_section_sample.h>
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/templates/cross_sect_templ_link.h>
#include <zemmath/road/templates/surface_function.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CRoadBase, CHorzAndVertAlntBase);

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr int CRoadBase::kSampleDone;
constexpr int CRoadBase::kSampleEmptySection;
constexpr int CRoadBase::kSampleNoSection;
constexpr double CRoadBase::kMaxSectionSamples;
// NOLINTEND(readability-redundant-declaration)

namespace {

/// The chord (plan) and height (profile) tolerance of the template section chainages, metres.
constexpr double kSectionStepTolerance = 0.01;
/// Steps and element ends closer than this are one chainage, metres.
constexpr double kChainageSnap = 0.001;
/// How far outside its outermost points a section's surface reaches, along its outermost
/// segments, metres.
constexpr double kOffsetSnap = 0.001;

} // namespace

CRoadBase::~CRoadBase() = default;

// `cache` is not taken over from `other`; assignment drops it likewise.
CRoadBase::CRoadBase(const CRoadBase& other) : CTypedObject(other), CHorzAndVertAlntBase(other) {}

CRoadBase& CRoadBase::operator=(const CRoadBase& other) {
    if (this != &other) {
        CHorzAndVertAlntBase::operator=(other);
        // Nothing cached under the old alignment data may outlive the assignment. Self-assignment
        // changes no data and so keeps the cache.
        cache.reset();
    }
    return *this;
}

bool CRoadBase::getPointAtChainageOffset(double chainage, double offset, double& north,
                                         double& east) const {
    return getPointAtChainageOffset(chainage, offset, north, east, nullptr);
}

// A link set that exists but is empty counts as no links here, whereas `getCrossSectionAt` asks
// only whether the set exists.
bool CRoadBase::hasXsSfLinks() const {
    const CXsSf* links = getXsSf();
    return links != nullptr && links->getNumberOfLinks() > 0;
}

bool CRoadBase::hasCrossSectionData() const {
    return hasXsSfLinks() || hasRoadStrings();
}

// NaN stands for "no limit", so the limit has to be tested with `isnan`; a comparison with NaN
// would be false.
bool CRoadBase::hasLeftOffsetLimit() const {
    return !std::isnan(getLeftOffsetLimit());
}

bool CRoadBase::hasRightOffsetLimit() const {
    return !std::isnan(getRightOffsetLimit());
}

std::uint32_t CRoadBase::getChainageGroupCount() const {
    return getNumberOfChainageGroups();
}

// The profile height stands in when sections are not wanted or there is none at the chainage; it
// ignores `offset` and leaves the slope unset. Once a section is found there is no way back to the
// profile: an offset off its surface returns false.
bool CRoadBase::getHeightAtChainageOffset(double chainage, double offset, double& elevation,
                                          bool useCrossSections, TOptional<double>* slope,
                                          bool extrapolateHeight) const {
    boost::shared_ptr<CRoadCrossSection> section;
    if (!useCrossSections || !getFirstCrossSectionAt(chainage, section, true, extrapolateHeight)) {
        // A local takes the height so that `elevation` keeps its old value when the profile has no
        // answer.
        double height = 0.0;
        if (!getHeightAtChainage(chainage, height)) {
            return false;
        }
        elevation = height;
        if (slope != nullptr) {
            slope->reset();
        }
        return true;
    }
    double height = 0.0;
    double segmentSlope = 0.0;
    if (!getSurfaceAtOffset(*section, offset, height, segmentSlope)) {
        // Left of the section the surface ends, and the host gets the edge's elevation.
        const CRoadCrossSectPoint* first = section->getLeftPoint();
        if (first != nullptr && offset < first->getOffset() &&
            std::isfinite(first->getElevation())) {
            elevation = first->getElevation();
        }
        return false;
    }
    elevation = height;
    if (slope != nullptr) {
        // Reset first, so that a surface without a slope leaves the optional unset and not with an
        // earlier result. Slopes are handed out in percent: 0.025 becomes 2.5.
        slope->reset();
        if (!std::isnan(segmentSlope)) {
            slope->set(segmentSlope * 100.0);
        }
    }
    return true;
}

// Writes `elevation` and `slope` only on success. A height without a slope is still a success,
// with NaN as the slope, so callers must test for it.
bool CRoadBase::getSurfaceAtOffset(const CRoadCrossSection& section, double offset,
                                   double& elevation, double& slope) {
    // The section answers for itself: right of its last point its last segment goes on, and
    // left of its first point it ends, a millimetre out along its first segment.
    const CRoadCrossSectPoint* first = section.getLeftPoint();
    // Written as a negation so that a NaN offset is refused too. With the first point at -5, an
    // offset of -5.0005 passes and -5.002 does not.
    if (first == nullptr || !(first->getOffset() - kOffsetSnap <= offset)) {
        return false;
    }
    double height = 0.0;
    double segmentSlope = kNaN;
    if (offset < first->getOffset()) {
        height = first->getElevationAtOffsetRight(offset);
        if (first->getRightPoint() != nullptr) {
            segmentSlope = first->getSlopeTo(*first->getRightPoint());
        }
    } else if (!section.getElevationAtOffset(offset, height)) {
        return false;
    } else if (!section.getSlopeAtOffset(offset, segmentSlope)) {
        // A missing slope does not void the height; setting NaN again discards whatever the failed
        // query may have written.
        segmentSlope = kNaN;
    }
    if (!std::isfinite(height)) {
        return false;
    }
    elevation = height;
    slope = segmentSlope;
    return true;
}

// If the plan position fails, `elevation` and `slope` stay as they were. If only the height fails,
// `north` and `east` have already been written although the result is false.
bool CRoadBase::get3DPointAtChainageOffset(double chainage, double offset, double& north,
                                           double& east, double& elevation, bool useCrossSections,
                                           TOptional<double>* slope, bool extrapolateHeight) const {
    if (!getPointAtChainageOffset(chainage, offset, north, east, nullptr)) {
        return false;
    }
    return getHeightAtChainageOffset(chainage, offset, elevation, useCrossSections, slope,
                                     extrapolateHeight);
}

// The elevation is that of the centre line plus `dz`, not that of the surface at `offset`: centre
// 100.0, `dz` 0.5 and a surface of 99.8 give 100.5. The surface at `offset` decides the return
// value and, when found, the slope.
bool CRoadBase::get3DPointAtChainageOffsetRelative(double chainage, double offset, double dz,
                                                   double& north, double& east, double& elevation,
                                                   bool useCrossSections, TOptional<double>* slope,
                                                   bool extrapolateHeight) const {
    double centreElevation = 0.0;
    double centreNorth = 0.0;
    double centreEast = 0.0;
    if (getPointAtChainageOffset(chainage, 0.0, centreNorth, centreEast, nullptr)) {
        static_cast<void>(getHeightAtChainageOffset(chainage, 0.0, centreElevation,
                                                    useCrossSections, slope, extrapolateHeight));
    }
    bool found = false;
    if (getPointAtChainageOffset(chainage, offset, north, east, nullptr)) {
        double surface = 0.0;
        // Runs after the centre query because both write to `slope`: the one at `offset` has to
        // come last to replace that of the centre.
        found = getHeightAtChainageOffset(chainage, offset, surface, useCrossSections, slope,
                                          extrapolateHeight);
    }
    elevation = centreElevation + dz;
    return found;
}

bool CRoadBase::getCrossSectionChainages(std::vector<double>& chainages) const {
    if (getXsSf() != nullptr) {
        return getTemplateSectionChainages(chainages);
    }
    return getRoadStringSet() != nullptr;
}

bool CRoadBase::getFirstCrossSectionAt(double chainage,
                                       boost::shared_ptr<CRoadCrossSection>& section,
                                       bool sideSlopes, bool extrapolateHeight) const {
    // Cleared before the search, so a false result comes with a null section. When several
    // sections share the chainage, the first one is taken.
    section.reset();
    std::vector<boost::shared_ptr<CRoadCrossSection>> sections;
    if (!getCrossSectionAt(chainage, sections, sideSlopes, extrapolateHeight) || sections.empty()) {
        return false;
    }
    section = sections.front();
    return true;
}

bool CRoadBase::getCrossSectionAt(double chainage,
                                  std::vector<boost::shared_ptr<CRoadCrossSection>>& sections,
                                  bool sideSlopes, bool extrapolateHeight) const {
    sections.clear();
    // The choice is final: if the templates give no section, the road strings are not tried.
    // `extrapolateHeight` matters only to template sections and `sideSlopes` only to string
    // sections.
    if (getXsSf() != nullptr && getHorzAlnt() != nullptr) {
        return getTemplateCrossSectionsAt(chainage, sections, extrapolateHeight);
    }
    return getRoadStringCrossSectionsAt(chainage, sections, sideSlopes);
}

namespace {

/// The chainage ranges of a template road that its section chainages walk.
struct SectionChainageWalk {
    // Held by reference, so a walk must not outlive its road.
    const CRoadBase& road;
    double hStart;
    double hEnd;
    double vStart;
    double vEnd;
    // The greater of the plan and profile ends, so that the walk covers the longer of the two.
    double end;

    /// The next profile chainage after `cur`: a step within the height tolerance inside an
    /// element, the profile start before it, the walk's end from the profile end on.
    [[nodiscard]] double nextVertical(double cur) const {
        double next = vEnd;
        const CVertAlntElemBase* element = cur < vStart - kSectionStepTolerance
                                               ? nullptr
                                               : road.findVertElementAt(cur, nullptr, nullptr);
        if (element != nullptr) {
            next = snapToEnd(cur + element->getStepLength(cur, kSectionStepTolerance), *element);
        } else if (cur < vStart) {
            // Before the profile start no element answers; the start is the next stop.
            next = vStart;
        }
        // From the profile end on, the profile must no longer hold the walk back. Otherwise `next`
        // could stay at `vEnd`, at or behind `cur`, and the caller would creep on by its minimum
        // step of 0.01.
        if (cur >= vEnd - kSectionStepTolerance) {
            next = end;
        }
        return next;
    }

    /// The next plan chainage after `cur`: a chord step inside an element, else the walk's end.
    [[nodiscard]] double nextHorizontal(double cur) const {
        const CHorzAlntElemBase* element = road.findHorzElementAt(cur, nullptr, nullptr);
        if (element == nullptr) {
            return end;
        }
        return snapToEnd(cur + element->getStepLength(cur, kSectionStepTolerance), *element);
    }

    template <class Element>
    [[nodiscard]] static double snapToEnd(double chainage, const Element& element) {
        // A step that ends 0.4 mm from the element end becomes exactly that end, which saves a
        // further tiny step to reach it.
        double elementEnd = 0.0;
        if (element.getEndChainage(elementEnd) &&
            std::abs(chainage - elementEnd) <= kChainageSnap) {
            return elementEnd;
        }
        return chainage;
    }
};

} // namespace

// Walks from the start to the farther end, each time to the nearest of the next profile stop, plan
// stop and link. Without a plan or link set it returns false before clearing, so `chainages` keeps
// its content.
bool CRoadBase::getTemplateSectionChainages(std::vector<double>& chainages) const {
    const CHorzAlntBase* plan = getHorzAlnt();
    const CXsSf* links = getXsSf();
    if (plan == nullptr || links == nullptr) {
        return false;
    }
    chainages.clear();
    const double hStart = plan->getStartChainage();
    double hEnd = hStart;
    if (!plan->getEndChainage(hEnd)) {
        // Set again because the failed call may have written to it; the plan then has zero length.
        hEnd = hStart;
    }
    double vStart = hStart;
    double vEnd = hEnd;
    if (const CVertAlntBase* profile = getVertAlnt();
        profile != nullptr && profile->getEndChainage(vEnd)) {
        vStart = profile->getStartChainage();
    } else {
        // A profile that is missing or has no end is treated as running along the whole plan.
        vEnd = hEnd;
    }

    std::vector<double> linkChainages;
    const std::uint32_t count = links->getNumberOfLinks();
    linkChainages.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        linkChainages.push_back(links->getElement(i)->getChainage());
    }
    // With links, the list does not begin before the first of them: plan start 0 and first link 20
    // give 20. Links are used in stored order, so the walk relies on ascending chainages.
    const double start = linkChainages.empty() ? hStart : std::max(hStart, linkChainages.front());
    const SectionChainageWalk walk{*this, hStart, hEnd, vStart, vEnd, std::max(vEnd, hEnd)};

    // Links at or before the start would send the walk backwards.
    std::size_t nextLink = 0;
    while (nextLink < linkChainages.size() && linkChainages[nextLink] <= start) {
        ++nextLink;
    }

    // The start is listed even when the walk has no length, so the list is never empty on success.
    chainages.push_back(start);
    double cur = start;
    while (cur < walk.end - kSectionStepTolerance) {
        double next = std::min(walk.nextVertical(cur), walk.nextHorizontal(cur));
        // Keeps the walk moving: a step that is too short, goes backwards or is NaN becomes 0.01.
        // The negated comparison is what catches NaN.
        if (std::abs(next - cur) < kChainageSnap || !(next >= cur)) {
            next = cur + kSectionStepTolerance;
        }
        if (nextLink < linkChainages.size()) {
            next = std::min(next, linkChainages[nextLink]);
            // A link less than 0.01 beyond the stop counts as reached and gets no stop of its own:
            // with `next` at 49.995, a link at 50 is passed over.
            if (linkChainages[nextLink] - next < kSectionStepTolerance) {
                ++nextLink;
            }
        }
        const double beforeProfile = next - kSectionStepTolerance;
        // Where the profile begins after the plan, a stop is added just before it, so that the
        // list has a chainage on both sides of the change: a profile from 100 gives 99.99 and 100.
        // The comparison with the last entry keeps the list ascending.
        if (hStart < vStart - kSectionStepTolerance &&
            std::abs(next - vStart) <= kSectionStepTolerance && beforeProfile > chainages.back()) {
            chainages.push_back(beforeProfile);
        }
        chainages.push_back(next);
        cur = next;
    }
    // Links that share a chainage stop the walk there more than once. Only exactly equal
    // neighbours are removed.
    chainages.erase(std::unique(chainages.begin(), chainages.end()), chainages.end());
    return true;
}

// Merges a grid of offsets, laid from the first point at every `interval`, with the section's own
// points, from left to right. Points at -5, 0 and 5 with interval 2 give -5, -3, -1, 0, 1, 3, 5.
// `samples` is empty unless the result is `kSampleDone`.
int CRoadBase::sampleCrossSectionAt(double chainage, double interval, double tolerance,
                                    std::vector<CRoadSectionSample>& samples) const {
    samples.clear();
    // The negation refuses NaN along with zero and negative intervals, with which the walk could
    // not advance.
    if (!(interval > 0.0) || !std::isfinite(interval)) {
        return kSampleNoSection;
    }
    boost::shared_ptr<CRoadCrossSection> section;
    if (!getFirstCrossSectionAt(chainage, section, false, true)) {
        return kSampleNoSection;
    }
    const CRoadCrossSectPoint* first = section->getLeftPoint();
    const CRoadCrossSectPoint* last = section->getRightPoint();
    if (first == nullptr || last == nullptr) {
        return kSampleEmptySection;
    }
    const double firstOffset = first->getOffset();
    const double lastOffset = last->getOffset();
    // A walk over a span that is not finite, or of more steps than memory holds samples, would
    // not end.
    if (!std::isfinite(firstOffset) || !std::isfinite(lastOffset) ||
        !((lastOffset - firstOffset) / interval <= kMaxSectionSamples)) {
        return kSampleNoSection;
    }
    const double base = section->getBaseElevation();
    auto appendPoint = [&samples, base](const CRoadCrossSectPoint& point) {
        const double e = point.getElevation();
        samples.push_back({TCoord3(point.getPlanPosition(), e), point.getOffset(), e - base});
    };

    const CRoadCrossSectPoint* p = first;
    const CRoadCrossSectPoint* prev = nullptr;
    // The bound lies one interval past the last point, so that a last point between grid offsets
    // is still met: from -5 to 5 by 3, the pass at 7 writes the point at 5.
    for (double x = firstOffset; x < lastOffset + interval;) {
        // `p` is the next point to write and `prev` the last one written. Points that share an
        // offset, as on a vertical face, are all written, in their order in the section.
        for (; p != nullptr && p->getOffset() <= x; p = p->getRightPoint()) {
            appendPoint(*p);
            prev = p;
        }
        double e = 0.0;
        // A grid sample too close to a section point on either side is left out, as the point
        // itself stands for it: with tolerance 0.01, 2.995 is dropped beside a point at 3.
        if (x < lastOffset && (prev == nullptr || !isZero(x - prev->getOffset(), tolerance)) &&
            (p == nullptr || !isZero(x - p->getOffset(), tolerance)) &&
            section->getElevationAtOffset(x, e)) {
            C2DPoint plan;
            section->getPlanPointAtOffset(plan, x);
            samples.push_back({TCoord3(plan, e), x, e - base});
        }
        const double next = x + interval;
        // At very large offsets the interval is lost in rounding, as in 1e17 + 1 = 1e17, and the
        // loop would never end. The samples taken so far are dropped, so no partial section is
        // returned.
        if (!(next > x)) {
            samples.clear();
            return kSampleNoSection;
        }
        x = next;
    }
    // Rounding of x can end the walk before the last points are written.
    for (; p != nullptr; p = p->getRightPoint()) {
        appendPoint(*p);
    }
    return kSampleDone;
}

} // namespace zem_math
