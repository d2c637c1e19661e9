#include <zemmath/areas/fits/line_fit.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zem_math {

namespace {

/// The points must spread at least this far from the first one.
constexpr double kLeastSpread = 0.001;
/// Above this coordinate difference (in metres) the line equation is normalised by a.
constexpr double kNormaliseByA = 0.5;

/// The line a Y + b X + c = 0, where X is the first (North) and Y the second (East) coordinate.
struct LineEquation {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    void passThrough(const C2DPoint& p) { c = -(b * p.x + a * p.y); }
};

bool initialLineEquation(const std::vector<C2DPoint>& points, LineEquation& line) {
    if (points.size() < 2) {
        return false;
    }
    const C2DPoint& first = points.front();
    std::size_t far = 1;
    double farthest = C2DPoint::getDistance(first, points[1]);
    for (std::size_t i = 2; i < points.size(); ++i) {
        const double distance = C2DPoint::getDistance(first, points[i]);
        if (distance > farthest) {
            farthest = distance;
            far = i;
        }
    }
    if (!(farthest >= kLeastSpread)) {
        return false;
    }
    double a = points[far].x - first.x;
    double b = -(points[far].y - first.y);
    double c = -(a * first.y + b * first.x);
    // A zero b leaves only a to divide by; the distance test keeps them from both being zero.
    if (std::abs(a) > kNormaliseByA || b == 0.0) {
        b /= a;
        c /= a;
        a = 1.0;
    } else {
        a /= b;
        c /= b;
        b = 1.0;
    }
    line = {a, b, c};
    return true;
}

C2DPoint footOnLineEquation(const LineEquation& line, const C2DPoint& p) {
    const double a = line.a;
    const double b = line.b;
    const double s = a * a + b * b;
    return {(a * a * p.x - a * b * p.y - b * line.c) / s,
            (b * b * p.y - a * b * p.x - a * line.c) / s};
}

C2DPoint meanOf(const std::vector<C2DPoint>& points) {
    C2DPoint sum;
    for (const C2DPoint& p : points) {
        sum += p - points.front();
    }
    return points.front() + sum / static_cast<double>(points.size());
}

/// The orthogonal regression line: through the mean, along the major axis of the scatter.
LineEquation principalAxis(const std::vector<C2DPoint>& points) {
    const C2DPoint mean = meanOf(points);
    double sxx = 0.0;
    double syy = 0.0;
    double sxy = 0.0;
    for (const C2DPoint& p : points) {
        const C2DPoint d = p - mean;
        sxx += d.x * d.x;
        syy += d.y * d.y;
        sxy += d.x * d.y;
    }
    const double direction = 0.5 * std::atan2(2.0 * sxy, sxx - syy);
    // The normal (b, a) in (X, Y) is the direction turned by a quarter.
    LineEquation line{std::cos(direction), -std::sin(direction), 0.0};
    line.passThrough(mean);
    return line;
}

struct Extremes {
    std::size_t lowY = 0, highY = 0, lowX = 0, highX = 0;
    C2DPoint low, high; ///< Corners of the box of the feet gathered so far.
};

/// Steps 5 to 8 of every fit of three or more points: the feet of the outermost points.
void endsOnLine(const std::vector<C2DPoint>& points, const LineEquation& line, C2DPoint& start,
                C2DPoint& end, int* startIndex, int* endIndex) {
    Extremes e;
    std::vector<C2DPoint> feet(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        feet[i] = footOnLineEquation(line, points[i]);
        if (i == 0) {
            e.low = e.high = feet[0];
            continue;
        }
        if (feet[i].y < e.low.y) {
            e.low.y = feet[i].y;
            e.lowY = i;
        }
        if (feet[i].y > e.high.y) {
            e.high.y = feet[i].y;
            e.highY = i;
        }
        if (feet[i].x < e.low.x) {
            e.low.x = feet[i].x;
            e.lowX = i;
        }
        if (feet[i].x > e.high.x) {
            e.high.x = feet[i].x;
            e.highX = i;
        }
    }
    const bool alongEast = e.high.y > e.low.y;
    const std::size_t first = alongEast ? e.lowY : e.lowX;
    const std::size_t last = alongEast ? e.highY : e.highX;
    start = feet[first];
    end = feet[last];
    if (startIndex != nullptr) {
        *startIndex = static_cast<int>(first);
    }
    if (endIndex != nullptr) {
        *endIndex = static_cast<int>(last);
    }
}

} // namespace

bool fitLinePoints(const std::vector<C2DPoint>& points, C2DPoint& start, C2DPoint& end,
                   bool throughPoint, const C2DPoint& point, int* startIndex, int* endIndex) {
    LineEquation line;
    const auto isFinite = [](const C2DPoint& p) {
        return std::isfinite(p.x) && std::isfinite(p.y);
    };
    if (!std::all_of(points.begin(), points.end(), isFinite) ||
        !initialLineEquation(points, line)) {
        return false;
    }
    if (points.size() == 2) {
        start = points[0];
        end = points[1];
        if (startIndex != nullptr) {
            *startIndex = 0;
        }
        if (endIndex != nullptr) {
            *endIndex = 1;
        }
        if (throughPoint) {
            line.passThrough(point);
            start = footOnLineEquation(line, start);
            end = footOnLineEquation(line, end);
        }
        return true;
    }
    line = principalAxis(points);
    if (throughPoint) {
        line.passThrough(point);
    }
    endsOnLine(points, line, start, end, startIndex, endIndex);
    return true;
}

bool fitLine(const std::vector<TCoord3>& points, TCoord3& start, TCoord3& end) {
    std::vector<C2DPoint> plan;
    plan.reserve(points.size());
    for (const TCoord3& p : points) {
        plan.push_back(p.get2D());
    }
    C2DPoint planStart = start.get2D();
    C2DPoint planEnd = end.get2D();
    int first = -1;
    int last = -1;
    const bool fitted = fitLinePoints(plan, planStart, planEnd, false, C2DPoint(), &first, &last);
    start = planStart;
    end = planEnd;
    if (!fitted) {
        return false;
    }
    const double height =
        (points[static_cast<std::size_t>(first)].z + points[static_cast<std::size_t>(last)].z) /
        2.0;
    for (TCoord3* p : {&start, &end}) {
        p->z = height;
        p->setValid(TCoord3::kMaskZ);
    }
    return true;
}

} // namespace zem_math
