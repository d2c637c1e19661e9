#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/road/templates/templ_point_receiver.h>
#include <zemmath/stationing/sampling/polyline_from_alignment.h>

#include <cstdint>
#include <vector>

namespace zem_math {

/// Chains the template points that the links of a road hand out, transition by transition, into
/// string lines: tables of (chainage, signed offset, height) rows, one table per feature run.
///
/// A pair continues the line whose point at the previous link has the first point's feature code;
/// each line takes at most one pair per transition, so points of one code start a line each.
/// A line ends at a link where no pair continues it, and a line continued by a point of code 0
/// ends as well: points of code 0 start a new line at every link, one per point. Offsets are
/// signed, negative to the left; heights are relative to the centre line, metres.
///
/// Surprises: a pair whose link carries flag 2 starts a new line with its later row only, and
/// template points with flag 2 add no rows.
class ZEMMATH_API CRoadPolyLineBuilder : public CCrossSectTemplPointReceiver {
public:
    using Line = std::vector<StationOffsetHeight>;

    void receiveLeftPoint(int mode, const CCrossSectTemplPoint& point,
                          const CCrossSectTemplPoint* paired, bool flag2) override;
    void receiveRightPoint(int mode, const CCrossSectTemplPoint& point,
                           const CCrossSectTemplPoint* paired, bool flag2) override;

    /// Clears the side (0 left, else right) and places its first link at `chainage`, metres.
    void startSide(std::uint8_t side, double chainage);
    /// Ends the running transition of the side and starts the one that leads to `chainage`.
    void moveToChainage(std::uint8_t side, double chainage);
    /// The side's lines in creation order.
    [[nodiscard]] const std::vector<Line>& getLines(std::uint8_t side) const;

private:
    struct OpenEnd {
        std::size_t line;
        std::int32_t code;
        std::int32_t nextCode;
        bool used; ///< Continued, or created, in the running transition.
    };
    struct Collector {
        std::vector<OpenEnd> openEnds;
        std::vector<Line> lines;
        double previousChainage = 0.0;
        double currentChainage = 0.0;
    };

    static void addPair(Collector& collector, const CCrossSectTemplPoint& a,
                        const CCrossSectTemplPoint* b, bool negate, bool flag2);
    Collector& collectorOf(std::uint8_t side) { return side == 0 ? left : right; }

    Collector left;
    Collector right;
};

} // namespace zem_math
