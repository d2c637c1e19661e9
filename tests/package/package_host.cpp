// A host built against the installed library: it lays out a dog-leg of two straights at grid
// coordinates, asks for a point and projects it back, and exits with 1 when an answer is wrong.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemutils/string.h>

#include <cmath>
#include <cstdio>

using namespace zem_math;

int main() {
    CAlntH alignment;
    alignment.setStartPoint(5400000.0, 500000.0);
    // 300 m north, then 400 m east: 700 m in all.
    if (!appendLineToPoint({5400300.0, 500000.0}, alignment) ||
        !appendLineToPoint({5400300.0, 500400.0}, alignment)) {
        std::puts("cannot build the alignment");
        return 1;
    }
    double length = 0.0, north = 0.0, east = 0.0, chainage = 0.0, offset = 0.0;
    bool extended = false;
    const bool answered = alignment.computeLength(length) &&
                          alignment.getPointAtChainage(500.0, north, east, nullptr) &&
                          alignment.findChainageOffsetOfPoint(north - 2.0, east, chainage, offset,
                                                              extended, nullptr, nullptr);
    const zem_utils::String text = zem_utils::String::format(L"%.3f", length);
    std::printf("%s of %ls m; point at 500 m: %.3f N %.3f E; projected back: %.3f m, %.3f m\n",
                alignment.getTypeName(), text.c_str(), north, east, chainage, offset);
    const bool right = answered && text == zem_utils::String(L"700.000") &&
                       std::fabs(length - 700.0) < 1e-9 && std::fabs(north - 5400300.0) < 1e-6 &&
                       std::fabs(east - 500200.0) < 1e-6 && std::fabs(chainage - 500.0) < 1e-6 &&
                       std::fabs(offset - 2.0) < 1e-6;
    return right ? 0 : 1;
}
