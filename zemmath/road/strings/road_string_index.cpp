/*
 * Builds an index from road chainage to the elements of road strings that may cross a section
 * there. Each element of a piece's plan is visited, the corners of its bounding box are projected
 * onto the road's plan, and the lowest and highest chainage become an entry. The entries of a
 * piece are then widened by their neighbours' spans, and a query tests a chainage against an
 * entry's range.
 */
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/foundation/plane/min_max_box.h>
#include <zemmath/road/base/road_base.h>
#include <zemmath/road/strings/road_string.h>
#include <zemmath/road/strings/road_string_index.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_ip.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/generic/range_tests.h>
#include <zemmath/segments/generic/segment_visitor.h>

#include <cmath>

namespace zem_math {

namespace {

/// Tolerance of the chainage ranges of the index, metres.
constexpr double kRangeTolerance = 0.001;

/// The range of road chainages onto which the four corners of a curve's plan box project.
class CRoadStringPointVisitor : public CGenericSegmentVisitor {
public:
    explicit CRoadStringPointVisitor(const CHorzAlntBase& roadPlan) : road(roadPlan) {}

    bool visitIp(const CGenericIp& ip) override { return project(ip); }
    bool visitSpiral(const CGenericSpiral& spiral) override { return project(spiral); }
    bool visitArc(const CGenericArc& arc) override { return project(arc); }
    bool visitLine(const CGenericLine& line) override { return project(line); }

    // NaN means that no corner has projected yet; the first that does sets both ends.
    double min = std::nan("");
    double max = std::nan("");

private:
    // Corners projecting at 120, 135, 128 and 143 give the range 120 to 143. A corner that does
    // not project is left out, and the result is false only when the box is empty or no corner
    // projects, so on true both ends are set.
    bool project(const CGenericSegment& segment) {
        const C2DMinMaxBox box = segment.getBoundingBox();
        if (box.isEmpty()) {
            return false;
        }
        bool projected = false;
        for (int corner = 0; corner < C2DMinMaxBox::kCornerCount; ++corner) {
            const C2DPoint point = box.getCorner(corner);
            double chainage = 0.0;
            double offset = 0.0;
            bool extended = false;
            if (!road.findChainageOffsetOfPoint(point.x, point.y, chainage, offset, extended,
                                                nullptr, nullptr)) {
                continue;
            }
            projected = true;
            if (std::isnan(min) || chainage < min) {
                min = chainage;
            }
            if (std::isnan(max) || chainage > max) {
                max = chainage;
            }
        }
        return projected;
    }

    const CHorzAlntBase& road;
};

} // namespace

bool CRoadStringIndexEntry::containsChainage(double chainage) const {
    double value = chainage;
    return IsInRangeTol(startChainage, value, endChainage, kRangeTolerance);
}

// The plan and the string set are fetched once, here, and the road is kept by reference, so the
// road must outlive the builder.
CRoadStringBuilder::CRoadStringBuilder(const CRoadBase& owner)
    : road(owner), roadAlignment(owner.getHorzAlnt()), stringSet(owner.getRoadStringSet()) {}

CRoadStringBuilder::~CRoadStringBuilder() = default;

void CRoadStringBuilder::destroy(CRoadStringBuilder* index) noexcept {
    delete index;
}

// Clearing first lets the index be rebuilt without duplicates. False means the road has no plan or
// no string set and leaves the index empty; true can also come with no entries.
bool CRoadStringBuilder::build() {
    entries.clear();
    if (roadAlignment == nullptr || stringSet == nullptr) {
        return false;
    }
    std::uint32_t pieceNumber = 0;
    const int stringCount = stringSet->getNumberOfStrings();
    for (int s = 0; s < stringCount; ++s) {
        CRoadString* string = stringSet->getString(s);
        if (string == nullptr) {
            continue;
        }
        const int pieceCount = string->getNumberOfAlignments();
        for (int p = 0; p < pieceCount; ++p) {
            CRoadStringAlnt* piece = string->getAlignment(p);
            if (piece != nullptr) {
                // The number runs on across strings, so it is unique to a piece within one build.
                // Strings with two and one pieces get 0, 1 and 2; a piece without a plan still
                // uses up its number.
                addPiece(string, piece, pieceNumber++);
            }
        }
    }
    return true;
}

void CRoadStringBuilder::addPiece(CRoadString* string, CRoadStringAlnt* piece,
                                  std::uint32_t pieceNumber) {
    const CHorzAlntBase* plan = piece->getHorzAlnt();
    if (plan == nullptr) {
        return;
    }
    // Marks where this piece's entries begin, so that the widening below leaves those of earlier
    // pieces alone.
    const std::size_t first = entries.size();
    std::vector<double> widths;
    const std::uint32_t count = plan->getNumberOfElements();
    for (std::uint32_t i = 0; i < count; ++i) {
        CHorzAlntElemBase* element = plan->getElement(i);
        if (element == nullptr) {
            continue;
        }
        CRoadStringPointVisitor visitor(*roadAlignment);
        // An element that yields no range gets neither an entry nor a width, which keeps the two
        // lists in step.
        if (!element->AcceptCurveVisitor(visitor)) {
            continue;
        }
        entries.push_back({string, piece, element, visitor.min, visitor.max, pieceNumber});
        widths.push_back(visitor.max - visitor.min);
    }
    // Each range also covers the spans of its neighbours in the piece, so that a section near a
    // joint still meets the element that holds the crossing.
    const std::size_t added = widths.size();
    for (std::size_t k = 0; k < added; ++k) {
        CRoadStringIndexEntry& entry = entries[first + k];
        // The original widths are used because the entries themselves change during the loop.
        // Ranges 0 to 10, 10 to 30 and 30 to 35 have widths 10, 20 and 5, and become -10 to 30, 0
        // to 35 and 10 to 40. The first and last entries use their own width on the side without a
        // neighbour.
        entry.startChainage -= widths[k == 0 ? k : k - 1];
        entry.endChainage += widths[k + 1 == added ? k : k + 1];
    }
}

} // namespace zem_math
