#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/road/base/road_base.h>
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/strings/road_string.h>
#include <zemmath/road/strings/road_string_cross_section.h>
#include <zemmath/road/strings/road_string_index.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_ip.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/generic/segment_visitor.h>
#include <zemmath/segments/intersections/intersect_segments.h>
#include <zemmath/segments/lines/generic_line_impl.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zem_math {

namespace {

/// The length that fixes the cutting line's direction; the line itself is unbounded, metres.
constexpr double kCuttingLineLength = 100.0;
/// Offsets this far beyond a limit still count as inside it, metres.
constexpr double kOffsetLimitTolerance = 0.001;
/// Crossings of one piece this close across the section are one crossing, metres.
constexpr double kSameCrossingTolerance = 0.001;

/// The unbounded line across the road at a chainage, collecting where the visited curves meet it.
class CRoadCuttingLine : public CGenericSegmentVisitor {
public:
    CRoadCuttingLine(const C2DPoint& start, const C2DPoint& end)
        : line(start, end, ESegmentBounds::kUnbounded) {}

    bool visitIp(const CGenericIp& ip) override { return IntersectSegments(line, ip, hits); }
    bool visitSpiral(const CGenericSpiral& spiral) override {
        return IntersectSegments(line, spiral, hits);
    }
    bool visitArc(const CGenericArc& arc) override { return IntersectSegments(line, arc, hits); }
    bool visitLine(const CGenericLine& other) override {
        return IntersectSegments(line, other, hits);
    }

    CGenericLineImpl line;
    std::vector<C2DPoint> hits;
};

using PointList = std::vector<std::unique_ptr<CRoadStringCrossSectPoint>>;

/// The crossings of every indexed element whose range holds `chainage`, in index order.
void collectCrossings(const CRoadStringBuilder& index, double chainage,
                      CRoadCuttingLine& cuttingLine, CRoadStringCrossSection& section,
                      PointList& points) {
    for (const CRoadStringIndexEntry& entry : index.getEntries()) {
        if (!entry.containsChainage(chainage)) {
            continue;
        }
        entry.element->AcceptCurveVisitor(cuttingLine);
        for (const C2DPoint& hit : cuttingLine.hits) {
            double pieceChainage = 0.0;
            double offset = 0.0;
            if (!entry.element->getChainageOffset(hit.x, hit.y, pieceChainage, offset)) {
                continue;
            }
            const CVertAlntElemBase* vertElement =
                entry.piece->findVertElementAt(pieceChainage, nullptr, nullptr);
            if (vertElement == nullptr) {
                continue;
            }
            points.push_back(std::make_unique<CRoadStringCrossSectPoint>(
                &section, hit, entry.element, vertElement, pieceChainage, entry.string, entry.piece,
                entry.pieceNumber));
        }
        cuttingLine.hits.clear();
    }
}

/// True when `kept` and `point` are crossings of one piece within the tolerance across the
/// section, as where the line passes through the joint of two elements of the piece.
bool isSameStringPoint(const CRoadStringCrossSectPoint& kept,
                       const CRoadStringCrossSectPoint& point) {
    return kept.getFeatureCode() == point.getFeatureCode() &&
           std::abs(kept.getOffset() - point.getOffset()) <= kSameCrossingTolerance;
}

/// True when any kept point repeats `point`. The kept points ascend in offset, so only those
/// within the tolerance of its offset need a look; the last one alone is not enough, since two
/// strings on one plan line cut at a joint sort as A, B, A, B.
bool isRepeatedCrossing(const std::vector<const CRoadStringCrossSectPoint*>& kept,
                        const CRoadStringCrossSectPoint& point, double offset) {
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        if (offset - (*it)->getOffset() > kSameCrossingTolerance) {
            return false;
        }
        if (isSameStringPoint(**it, point)) {
            return true;
        }
    }
    return false;
}

void setSideRatio(CRoadCrossSectionSide& side, double slope) {
    if (slope >= 0.0) {
        side.setCutGradient(slope);
        side.clearFillRatio();
    } else {
        side.clearCutRatio();
        side.setFillGradient(slope);
    }
}

/// Side ratios from the outermost segments, each slope taken going outward.
void setSideRatiosFromEnds(CRoadStringCrossSection& section) {
    const CRoadCrossSectPoint* first = section.getLeftPoint();
    const CRoadCrossSectPoint* last = section.getRightPoint();
    setSideRatio(section.getLeftSide(), first->getRightPoint()->getSlopeTo(*first));
    setSideRatio(section.getRightSide(), last->getLeftPoint()->getSlopeTo(*last));
}

} // namespace

bool CRoadBase::hasRoadStrings() const {
    const CRoadStringSet* strings = getRoadStringSet();
    return strings != nullptr && strings->getNumberOfStrings() > 0;
}

bool CRoadBase::prepareRoadStringIndex() const {
    if (cache != nullptr) {
        return true;
    }
    RoadStringIndexPtr index(new CRoadStringBuilder(*this), &CRoadStringBuilder::destroy);
    if (!index->build()) {
        return false;
    }
    cache = std::move(index);
    return true;
}

bool CRoadBase::getRoadStringCrossSectionsAt(
    double chainage, std::vector<boost::shared_ptr<CRoadCrossSection>>& sections,
    bool sideSlopes) const {
    sections.clear();
    const CHorzAlntBase* plan = getHorzAlnt();
    if (getRoadStringSet() == nullptr || plan == nullptr) {
        return false;
    }
    C2DPoint base;
    bool outside = false;
    if (!plan->getPointAtChainageOffset(chainage, 0.0, base.x, base.y, &outside)) {
        return false;
    }
    double degrees = 0.0;
    if (!plan->getAzimuthDegAtChainageEx(chainage, true, degrees)) {
        return false;
    }
    if (!prepareRoadStringIndex()) {
        return false;
    }
    const CPlaneAngle direction(degrees);
    CRoadCuttingLine cuttingLine(base, C2DPoint(base.x - direction.getSin() * kCuttingLineLength,
                                                base.y + direction.getCos() * kCuttingLineLength));
    auto section = boost::make_shared<CRoadStringCrossSection>(chainage, base, outside, direction);

    PointList points;
    collectCrossings(*cache, chainage, cuttingLine, *section, points);
    if (!points.empty()) {
        const bool hasLeft = hasLeftOffsetLimit();
        const bool hasRight = hasRightOffsetLimit();
        const double left = hasLeft ? getLeftOffsetLimit() : 0.0;
        const double right = hasRight ? getRightOffsetLimit() : 0.0;
        std::stable_sort(points.begin(), points.end(),
                         [](const std::unique_ptr<CRoadStringCrossSectPoint>& a,
                            const std::unique_ptr<CRoadStringCrossSectPoint>& b) {
                             return CRoadStringCrossSectPoint::lessByOffset(a.get(), b.get());
                         });
        std::vector<const CRoadStringCrossSectPoint*> kept;
        for (std::unique_ptr<CRoadStringCrossSectPoint>& point : points) {
            const double offset = point->getOffset();
            if ((hasLeft && offset < left && left - offset > kOffsetLimitTolerance) ||
                (hasRight && offset > right && offset - right > kOffsetLimitTolerance) ||
                isRepeatedCrossing(kept, *point, offset)) {
                continue; // freed with the list
            }
            kept.push_back(point.get());
            section->addPointRight(point.release());
        }
        if (sideSlopes && kept.size() > 2) {
            setSideRatiosFromEnds(*section);
        }
    }
    sections.push_back(section);
    return true;
}

} // namespace zem_math
