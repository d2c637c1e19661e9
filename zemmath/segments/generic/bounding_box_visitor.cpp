/*
 * Each visit asks its segment for its own bounding box and passes that to include, which merges it
 * into the one box that getBox returns.
 */
#include <zemmath/segments/generic/bounding_box_visitor.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_ip.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>

namespace zem_math {

bool CBoundingBoxVisitor::visitIp(const CGenericIp& ip) {
    return include(ip.getBoundingBox());
}

bool CBoundingBoxVisitor::visitSpiral(const CGenericSpiral& spiral) {
    return include(spiral.getBoundingBox());
}

bool CBoundingBoxVisitor::visitArc(const CGenericArc& arc) {
    return include(arc.getBoundingBox());
}

bool CBoundingBoxVisitor::visitLine(const CGenericLine& line) {
    return include(line.getBoundingBox());
}

bool CBoundingBoxVisitor::include(const C2DMinMaxBox& segmentBox) {
    // Nothing clears the box between visits, so a separate total needs a fresh visitor.
    box |= segmentBox;
    return true;
}

} // namespace zem_math
