/*
 * Turns pairs of template points into string lines, with a separate collector for each side. A
 * side is started once, then moved to the next chainage before the pairs of that transition
 * arrive, because rows take their chainage from the collector and not from the points.
 */
#include <zemmath/road/polylines/road_polyline_builder.h>
#include <zemmath/road/templates/cross_sect_templ_point.h>

#include <algorithm>

namespace zem_math {

void CRoadPolyLineBuilder::receiveLeftPoint(int /*mode*/, const CCrossSectTemplPoint& point,
                                            const CCrossSectTemplPoint* paired, bool flag2) {
    // Left offsets are negated: 3.5 is stored as -3.5.
    addPair(left, point, paired, true, flag2);
}

void CRoadPolyLineBuilder::receiveRightPoint(int /*mode*/, const CCrossSectTemplPoint& point,
                                             const CCrossSectTemplPoint* paired, bool flag2) {
    addPair(right, point, paired, false, flag2);
}

void CRoadPolyLineBuilder::startSide(std::uint8_t side, double chainage) {
    Collector& collector = collectorOf(side);
    collector.openEnds.clear();
    collector.lines.clear();
    collector.currentChainage = chainage;
}

void CRoadPolyLineBuilder::moveToChainage(std::uint8_t side, double chainage) {
    Collector& collector = collectorOf(side);
    collector.previousChainage = collector.currentChainage;
    collector.currentChainage = chainage;
    // A line that no pair continued has ended; code 0 marks no feature and continues nothing.
    auto& ends = collector.openEnds;
    ends.erase(std::remove_if(ends.begin(), ends.end(),
                              [](const OpenEnd& end) { return !end.used || end.nextCode == 0; }),
               ends.end());
    // The later code of the last transition becomes the one to match, and each line may take one
    // pair again.
    for (OpenEnd& end : ends) {
        end.code = end.nextCode;
        end.nextCode = 0;
        end.used = false;
    }
}

const std::vector<CRoadPolyLineBuilder::Line>&
CRoadPolyLineBuilder::getLines(std::uint8_t side) const {
    return side == 0 ? left.lines : right.lines;
}

void CRoadPolyLineBuilder::addPair(Collector& collector, const CCrossSectTemplPoint& a,
                                   const CCrossSectTemplPoint* b, bool negate, bool flag2) {
    // The line that such a pair would have continued stays unused and is dropped at the next move.
    if (b == nullptr || a.getFlag2() || b->getFlag2()) {
        return;
    }
    const double sign = negate ? -1.0 : 1.0;
    const StationOffsetHeight later{collector.currentChainage, sign * b->getOffsetAbsolute(),
                                    b->getHeightAbsolute()};
    const std::int32_t codeA = a.getFeatureCode();
    const std::int32_t codeB = b->getFeatureCode();
    // Ends created in this transition are already marked used, so its later pairs cannot continue
    // them.
    auto end = std::find_if(collector.openEnds.begin(), collector.openEnds.end(),
                            [codeA](const OpenEnd& e) { return e.code == codeA && !e.used; });
    if (!flag2 && end != collector.openEnds.end()) {
        // The earlier row is in the line already. A line started from 100 to 120 has two rows, and
        // a move to 140 adds one.
        collector.lines[end->line].push_back(later);
        end->nextCode = codeB;
        end->used = true;
        return;
    }
    Line line;
    if (!flag2) {
        line.push_back(
            {collector.previousChainage, sign * a.getOffsetAbsolute(), a.getHeightAbsolute()});
    }
    line.push_back(later);
    collector.lines.push_back(std::move(line));
    // The line is remembered by index, since growing `lines` can move its elements.
    collector.openEnds.push_back({collector.lines.size() - 1, codeA, codeB, true});
}

} // namespace zem_math
