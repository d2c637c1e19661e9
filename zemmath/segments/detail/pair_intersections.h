#pragma once

#include <zemmath/segments/generic/generic_segment.h>

#include <vector>

namespace zem_math::detail {

/// One routine for each pair of kinds, in which the double dispatch of `intersectWith` ends. Each
/// appends its hits and answers whether there was one.
bool intersectPair(const CGenericLine& a, const CGenericLine& b, std::vector<C2DPoint>& hits);
bool intersectPair(const CGenericArc& arc, const CGenericLine& line, std::vector<C2DPoint>& hits);
bool intersectPair(const CGenericArc& a, const CGenericArc& b, std::vector<C2DPoint>& hits);
bool intersectPair(const CGenericSpiral& spiral, const CGenericLine& line,
                   std::vector<C2DPoint>& hits);
bool intersectPair(const CGenericSpiral& spiral, const CGenericArc& arc,
                   std::vector<C2DPoint>& hits);
bool intersectPair(const CGenericSpiral& a, const CGenericSpiral& b, std::vector<C2DPoint>& hits);

} // namespace zem_math::detail
