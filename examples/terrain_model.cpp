// Triangulating a terrain survey.
//
// The surveyor has picked up a field of 100 m by 100 m on a 10 m grid, the top of a bank that
// crosses it, and the outline of a pond. The model of the ground must follow the bank (a
// breakline: no triangle may cut across it) and leave the pond out (a hole). The triangulation
// reports its progress, as a field computer shows it on a bar. The program checks the result and
// returns 1 when a check fails.

#include <zemmath/foundation/points/cartesian_vector3.h>
#include <zemmath/foundation/progress_callback.h>
#include <zemmath/surfaces/surface_tin.h>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace zem_math;

namespace {

const double kNorth = 5400000.0;
const double kEast = 500000.0;

/// Prints the progress as a bar of 20 steps, and never cancels.
class ProgressBar final : public IProgressCallback {
public:
    void setRange(int) override {}
    void setProgress(int value) override {
        progress = value;
        while (shown < value / 5) {
            std::putchar('#');
            ++shown;
        }
        std::fflush(stdout);
        ++reports;
    }
    int getProgress() override { return progress; }
    bool isCancelled() override { return false; }

    int progress = 0;
    int shown = 0;
    int reports = 0;
};

/// The ground height of the field: a gentle slope with a swell. The points are shifted a little
/// off the grid, as a rod is never held exactly on a grid node.
TCartesianVector3 groundPoint(int row, int column) {
    const double north = kNorth + 10.0 * row + 0.37 * std::sin(1.3 * row + 0.7 * column);
    const double east = kEast + 10.0 * column + 0.41 * std::cos(0.9 * row - 1.1 * column);
    const double height = 120.0 + 0.02 * (north - kNorth) + 0.5 * std::sin((east - kEast) / 30.0);
    return {north, east, height};
}

/// Twice the signed plan area of the triangle, positive when a, b, c turn counter-clockwise in
/// (North, East).
double doubleArea(const TCartesianVector3& a, const TCartesianVector3& b,
                  const TCartesianVector3& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace

int main() {
    SurfaceTin terrain;
    // The points on the fence are taken on the fence line, so that the model covers the square.
    for (int row = 0; row <= 10; ++row) {
        for (int column = 0; column <= 10; ++column) {
            TCartesianVector3 p = groundPoint(row, column);
            if (row == 0 || row == 10) {
                p.x = kNorth + 10.0 * row;
            }
            if (column == 0 || column == 10) {
                p.y = kEast + 10.0 * column;
            }
            terrain.addPoint(p);
        }
    }

    // The top of the bank, picked up at three points, runs from the south-west to the north-east.
    const std::vector<TCartesianVector3> bank = {{kNorth + 8.3, kEast + 4.6, 121.9},
                                                 {kNorth + 47.2, kEast + 52.5, 123.4},
                                                 {kNorth + 93.6, kEast + 86.1, 124.2}};
    // The pond, a quadrilateral in the south-east of the field.
    const std::vector<TCartesianVector3> pond = {{kNorth + 12.5, kEast + 62.5, 119.6},
                                                 {kNorth + 32.5, kEast + 62.5, 119.6},
                                                 {kNorth + 32.5, kEast + 87.5, 119.6},
                                                 {kNorth + 12.5, kEast + 87.5, 119.6}};
    if (!terrain.addConstraint(bank, SurfaceTin::kBreakline, false) ||
        !terrain.addConstraint(pond, SurfaceTin::kHole, true)) {
        std::printf("the bank or the pond was refused\n");
        return 1;
    }

    std::printf("Triangulating %d points: ", terrain.getNumberOfPoints());
    ProgressBar bar;
    const bool built = terrain.triangulate(&bar);
    std::printf("\n");
    if (!built) {
        std::printf("the triangulation failed\n");
        return 1;
    }

    // Walk the triangles: their plan area, whether one lies in the pond, and whether each leg of
    // the bank is an edge of the model.
    double area = 0.0;
    int inThePond = 0;
    bool bankLegFound[2] = {false, false};
    for (std::int32_t t = 0; t < terrain.getNumberOfTriangles(); ++t) {
        const SurfaceTin::TriangleIndices& corners = terrain.getTriangle(t);
        const TCartesianVector3& a = terrain.getPoint(corners[0]);
        const TCartesianVector3& b = terrain.getPoint(corners[1]);
        const TCartesianVector3& c = terrain.getPoint(corners[2]);
        area += std::fabs(doubleArea(a, b, c)) / 2.0;
        const double north = (a.x + b.x + c.x) / 3.0;
        const double east = (a.y + b.y + c.y) / 3.0;
        if (north > pond[0].x && north < pond[1].x && east > pond[0].y && east < pond[2].y) {
            ++inThePond;
        }
        for (int leg = 0; leg < 2; ++leg) {
            int ends = 0;
            for (std::int32_t corner : corners) {
                const TCartesianVector3& p = terrain.getPoint(corner);
                ends += p == bank[leg] || p == bank[leg + 1] ? 1 : 0;
            }
            bankLegFound[leg] = bankLegFound[leg] || ends == 2;
        }
    }
    const double pondArea = 20.0 * 25.0;
    std::printf("%d triangles over %.3f m^2; the field less the pond is %.3f m^2\n",
                terrain.getNumberOfTriangles(), area, 100.0 * 100.0 - pondArea);
    std::printf("%d progress reports, the last at %d %%\n", bar.reports, bar.progress);

    int failures = 0;
    const auto check = [&failures](bool passed, const char* what) {
        if (!passed) {
            std::printf("CHECK FAILED: %s\n", what);
            ++failures;
        }
    };
    check(std::fabs(area - (100.0 * 100.0 - pondArea)) < 1e-6,
          "the triangles cover the field less the pond");
    check(inThePond == 0, "no triangle lies in the pond");
    check(bankLegFound[0] && bankLegFound[1], "both legs of the bank are edges of the model");
    check(bar.reports > 0 && bar.progress <= 99, "the progress was reported, up to 99 %");
    return failures == 0 ? 0 : 1;
}
