// A morning's work on site, on the national grid near 5,400,000 N, 500,000 E.
//
// The surveyor sets up the total station on a free station, sights four control points and
// resects the station. The office has sent the design of a road: straights, clothoids and an arc
// in plan, a crest curve in profile, a station equation where the chainage was redone after a
// redesign, and a two-lane template. The surveyor walks the road at 25 m and at its key points,
// prints the setting-out table, then measures a point of the ground and asks how far it is to
// cut or fill there.
//
// The program computes every number it prints and checks what it can; it returns 1 when a check
// fails. Run it with ZEMUTILS_TRACE=1 to see the library's trace lines.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/stations/station_equation.h>
#include <zemmath/alignments/stations/station_equations.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/foundation/texts/angle_text.h>
#include <zemmath/foundation/texts/station_text.h>
#include <zemmath/road/base/road_base_impl.h>
#include <zemmath/road/templates/surface_function_impl.h>
#include <zemmath/road/templates/template_impl.h>
#include <zemmath/stationing/iterator/chainage_iterator.h>
#include <zemmath/survey/resection/compute_resection.h>
#include <zemmath/survey/resection/total_station_resection.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace zem_math;

namespace {

const double kPi = std::acos(-1.0);
const double kRadiansPerDegree = kPi / 180.0;
const double kRadiansPerSecond = kRadiansPerDegree / 3600.0;

int failures = 0;

/// Reports a check that the program makes on its own results.
void check(bool passed, const char* what) {
    if (!passed) {
        std::printf("CHECK FAILED: %s\n", what);
        ++failures;
    }
}

double roundTo(double value, double step) {
    return std::round(value / step) * step;
}

// ---------------------------------------------------------------------------------------------
// The field book. Nobody has a real instrument in a test run, so the readings are made here from
// the station where the tripod really stands, and rounded as the instrument displays them: the
// circle to a second of arc, the distance to a millimetre.

struct Point3 {
    double north;
    double east;
    double height;
};

const Point3 kTrueStation{5400135.412, 500087.236, 252.118};
const double kInstrumentHeight = 1.552; // metres, taped from the mark to the trunnion axis
const double kPrismHeight = 1.800;      // metres, the pole's setting
const double kCircleZero = 117.4033;    // degrees: where the horizontal circle happens to read 0

struct Reading {
    double direction; ///< radians, as the horizontal circle reads
    double zenith;    ///< radians, 0 straight up
    double slope;     ///< metres
};

Reading observe(const Point3& from, const Point3& to) {
    const double dN = to.north - from.north;
    const double dE = to.east - from.east;
    const double dH = to.height + kPrismHeight - from.height - kInstrumentHeight;
    const double horizontal = std::hypot(dN, dE);
    double direction = std::atan2(dE, dN) - kCircleZero * kRadiansPerDegree;
    direction -= 2.0 * kPi * std::floor(direction / (2.0 * kPi));
    return {roundTo(direction, kRadiansPerSecond),
            roundTo(std::atan2(horizontal, dH), kRadiansPerSecond),
            roundTo(std::hypot(horizontal, dH), 0.001)};
}

// ---------------------------------------------------------------------------------------------
// Setting up: a free station on four control points of the site network.

const Point3 kControl[] = {{5400301.884, 500012.507, 249.736},
                           {5400226.050, 500311.942, 255.410},
                           {5399948.713, 500240.168, 247.902},
                           {5400012.377, 499896.624, 251.035}};

bool resectStation(TResectionResult& result) {
    TResectionInput input;
    input.mode = kStationPositionAndHeight;
    input.instrumentHeight = kInstrumentHeight;
    input.distanceSigmaConstant = 0.002; // the instrument's stated accuracy: 2 mm + 2 ppm, 1"
    input.distanceSigmaPpm = 2.0;
    input.directionSigma = 1.0;
    input.zenithSigma = 1.0;
    input.scaleMode = kScaleGiven; // grid distances equal ground distances on this small site
    input.scaleFactor = 1.0;
    std::int32_t index = 0;
    for (const Point3& control : kControl) {
        const Reading r = observe(kTrueStation, control);
        input.knownPoints.emplace_back(control.north, control.east, control.height);
        input.targets.emplace_back(r.direction, true, r.zenith, true, r.slope, true, kPrismHeight,
                                   true, true, index++);
    }
    if (ComputeResection(input, result) != kResectionConverged) {
        return false;
    }
    std::printf("Free station from %d control points\n", index);
    std::printf("  north %.4f  east %.4f  height %.4f\n", result.station.x, result.station.y,
                result.station.z);
    std::printf(
        "  circle orientation %s\n",
        FormatAngleTextB(std::remainder(result.orientation / kRadiansPerDegree, 360.0), false, 1)
            .toUtf8()
            .c_str());
    for (unsigned i = 0; i < result.residuals.size(); ++i) {
        const TResectionResidual& residual = result.residuals[i];
        std::printf("  control %u: residual dN %+.4f dE %+.4f dH %+.4f m\n", i + 1,
                    residual.differences.x, residual.differences.y, residual.differences.z);
    }
    const double planError =
        std::hypot(result.station.x - kTrueStation.north, result.station.y - kTrueStation.east);
    const double heightError = result.station.z - kTrueStation.height;
    std::printf("  off the tripod's true position by %.1f mm in plan and %.1f mm in height\n\n",
                planError * 1000.0, heightError * 1000.0);
    check(planError < 0.005, "the resected station is within 5 mm of the true one in plan");
    check(std::fabs(heightError) < 0.005, "the resected height is within 5 mm of the true one");
    return true;
}

// ---------------------------------------------------------------------------------------------
// The design: plan, profile, station equation and template.

CAlntHeSegment straight(double length) {
    CAlntHeSegment element;
    element.getCurve().getCurveGeom().setLength(length);
    return element;
}

/// A clothoid from the straight into an arc of `radius` (positive turns right), or back out.
CAlntHeSpiral clothoid(double length, double radius, bool entering) {
    CAlntHeSpiral element;
    element.getCurve().getCurveGeom().setDefinition(length, std::fabs(radius), radius > 0.0,
                                                    entering);
    return element;
}

CAlntHeArc arc(double length, double radius) {
    CAlntHeArc element;
    element.getCurve().getCurveGeom().SetDefinition(length, std::fabs(radius), radius > 0.0);
    return element;
}

/// The plan: a straight, a right-hand bend of radius 350 m between two clothoids of 70 m, and a
/// straight. The first element carries the start direction, so the road leaves on 41.5 degrees.
bool buildPlan(CAlntH& plan) {
    plan.setStartPoint(5400052.300, 500018.750);
    CAlntHeSegment first = straight(140.0);
    first.setStartAzimuth(41.5);
    return plan.appendElement(first) && plan.appendElement(clothoid(70.0, 350.0, true)) &&
           plan.appendElement(arc(115.0, 350.0)) &&
           plan.appendElement(clothoid(70.0, 350.0, false)) && plan.appendElement(straight(120.0));
}

/// The profile: grades of +2.4 % and -1.6 % joined by a parabola of 160 m over a PVI at 260 m.
bool buildProfile(CAlntV& profile) {
    const CVerticalElementData pvis[] = {
        {0.0, 250.400, 0.0}, {260.0, 256.640, 160.0}, {515.0, 252.560, 0.0}};
    for (const CVerticalElementData& data : pvis) {
        CVerticalLSElement pvi;
        pvi.setData(data, false);
        if (!profile.appendElement(pvi)) {
            return false;
        }
    }
    return true;
}

/// Each side, from the centre line outward: a lane of 3.50 m falling 2.5 % to the edge, a
/// shoulder of 1.00 m at 4 % and a verge of 2.00 m at 1 in 3 down to the ditch.
std::shared_ptr<CCrossSectTemplateImpl> twoLaneSide() {
    auto side = std::make_shared<CCrossSectTemplateImpl>();
    side->addPointByGrade(L"lane", 3.50, -2.5);
    side->addPointByGrade(L"shoulder", 1.00, -4.0);
    side->addPointByRatio(L"verge", 2.00, -3.0); // ratio: run over rise
    return side;
}

/// The design cross section at `chainage`, point by point, as the surveyor checks the template
/// before using it: both sides alike, the lane edge 2.5 % of 3.50 m below the centre line.
void printCrossSection(const CRoadBaseImpl& road, double chainage) {
    const double offsets[] = {-6.5, -4.5, -3.5, 0.0, 3.5, 4.5, 6.5};
    double centre = 0.0;
    road.getHeightAtChainageOffset(chainage, 0.0, centre, true, nullptr, false);
    std::printf("Design cross section at chainage %.3f (offset: height)\n ", chainage);
    for (double offset : offsets) {
        double height = 0.0;
        double mirrored = 0.0;
        const bool known =
            road.getHeightAtChainageOffset(chainage, offset, height, true, nullptr, false) &&
            road.getHeightAtChainageOffset(chainage, -offset, mirrored, true, nullptr, false);
        check(known && std::fabs(height - mirrored) < 1e-9, "the template is the same both sides");
        std::printf(" %+.1f: %.3f", offset, height);
        if (std::fabs(offset) == 3.5) {
            check(std::fabs(centre - 0.025 * 3.5 - height) < 1e-9,
                  "the lane edge lies 2.5 % of the lane width below the centre line");
        }
    }
    std::printf("\n\n");
}

// ---------------------------------------------------------------------------------------------
// Walking the road. The host supplies the iterator with the alignments and the interval.

class SettingOutWalk final : public CChainageIterator {
public:
    SettingOutWalk(CHorzAlntBase* plan, CVertAlntBase* profile, double interval)
        : horizontal(plan), vertical(profile), stationInterval(interval) {}

    void HostOperation() override {}
    [[nodiscard]] CHorzAlntBase* getHorzAlnt() const override { return horizontal; }
    [[nodiscard]] CVertAlntBase* getVertAlnt() const override { return vertical; }
    [[nodiscard]] double getStationInterval() const override { return stationInterval; }

private:
    CHorzAlntBase* horizontal;
    CVertAlntBase* vertical;
    double stationInterval;
};

/// The name of a plan element for the sheet.
const char* elementName(const CHorzAlntElemBase* element) {
    switch (element->getType()) {
    case EAlntHeSegment:
        return "straight";
    case EAlntHeArc:
        return "arc";
    case EAlntHeSpiral:
        return "clothoid";
    default:
        return "element";
    }
}

/// What the stop is, in the words of a setting-out sheet. `startsHere` is the plan element that
/// begins at the stop, null at the end of the road.
std::string kindText(const CTypeOfChainage& kinds, const CHorzAlntElemBase* startsHere) {
    std::string text;
    const auto add = [&text](const std::string& part) {
        text += text.empty() ? part : ", " + part;
    };
    if (kinds.Includes(kChainageElementStart)) {
        add(startsHere != nullptr ? std::string(elementName(startsHere)) + " begins"
                                  : std::string("end of road"));
    }
    if (kinds.Includes(kChainageCurveA)) {
        add("middle of arc");
    }
    // A profile element defined by its PVI begins where the curve before it ends.
    if (kinds.Includes(kChainageVertStart)) {
        add("profile element");
    }
    if (kinds.Includes(kChainageHighPoint)) {
        add("high point");
    }
    if (kinds.Includes(kChainageLowPoint)) {
        add("low point");
    }
    return text.empty() ? "regular" : text;
}

void printRow(const CAlntH& plan, const CAlntV& profile, const StationEquations& equations,
              double chainage, const std::string& kind) {
    double north = 0.0;
    double east = 0.0;
    double height = 0.0;
    double azimuth = 0.0;
    const bool known = plan.getPointAtChainage(chainage, north, east, nullptr) &&
                       profile.getHeightAtChainage(chainage, height) &&
                       plan.getAzimuthDegAtChainage(chainage, azimuth);
    check(known, "every stop of the walk lies on the plan and the profile");
    azimuth -= 360.0 * std::floor(azimuth / 360.0);
    std::printf("%-10s %8.3f  %-30s %13.3f %12.3f %8.3f  %s\n",
                FormatStation(equations.evaluateStation(chainage, nullptr), 100.0).toUtf8().c_str(),
                chainage, kind.c_str(), north, east, height,
                FormatAngleTextB(azimuth, false, 0).toUtf8().c_str());

    // Every point of the table must project back onto its own chainage, on the centre line.
    double backChainage = 0.0;
    double backOffset = 0.0;
    check(plan.FindChainageOffset(north, east, backChainage, backOffset, nullptr, nullptr) &&
              std::fabs(backChainage - chainage) < 1e-6 && std::fabs(backOffset) < 1e-6,
          "a point of the table projects back onto its chainage");
}

void printSettingOutTable(CAlntH& plan, CAlntV& profile, const StationEquations& equations) {
    double length = 0.0;
    plan.getHLengthInM(length);
    const double end = plan.getStartChainage() + length;

    SettingOutWalk walk(&plan, &profile, 25.0);
    for (std::uint8_t kind : {kChainageRegular, kChainageElementStart, kChainageCurveA,
                              kChainageVertStart, kChainageHighPoint, kChainageLowPoint}) {
        walk.SetType(kind);
    }
    walk.Restart();
    walk.SetAlong(0.0, 0.0);

    // The regular stops are every 25 m of chainage, so beyond the station equation they carry
    // its 18.50 m in their station text.
    std::printf("Setting-out table, every 25 m and at the key points\n");
    std::printf("%-10s %8s  %-30s %13s %12s %8s  %s\n", "station", "chainage", "point", "north",
                "east", "height", "bearing");
    std::uint32_t elementStarts = 1;
    printRow(plan, profile, equations, plan.getStartChainage(),
             kindText(walk.GetFoundTypes(), plan.getElement(0)));

    int highPoints = 0;
    double previous = plan.getStartChainage();
    double chainage = 0.0;
    CTypeOfChainage kinds;
    // The walk goes on with regular stations beyond the end: the host stops it there.
    while (walk.GetNextChainage(chainage, kinds, true, true) &&
           chainage <= end + CChainageIterator::kEventTolerance) {
        check(chainage > previous, "the walk moves forward");
        previous = chainage;
        const CHorzAlntElemBase* startsHere = nullptr;
        if (kinds.Includes(kChainageElementStart)) {
            startsHere = plan.getElement(elementStarts++); // null beyond the last element
        }
        if (kinds.Includes(kChainageHighPoint)) {
            ++highPoints;
            // On the parabola from 180 m to 340 m the grade falls from +2.4 % to -1.6 %: it is
            // level 2.4 / 4.0 of the way along.
            check(std::fabs(chainage - (180.0 + 160.0 * 2.4 / 4.0)) < 0.001,
                  "the high point lies where the grade is level");
        }
        printRow(plan, profile, equations, chainage, kindText(kinds, startsHere));
    }
    std::printf("\n");
    check(std::fabs(previous - end) < CChainageIterator::kEventTolerance,
          "the walk reaches the end of the road");
    check(elementStarts == plan.getNumberOfElements() + 1,
          "the walk stops at every element start and at the end");
    check(highPoints == 1, "the walk finds the one high point of the crest");
}

// ---------------------------------------------------------------------------------------------
// Checking the ground: a point measured from the station, turned into station, offset and cut or
// fill against the template.

void cutOrFill(const TResectionResult& station, CAlntH& plan, const CRoadBaseImpl& road,
               const StationEquations& equations) {
    // Where the staff really stands: 6.1 m left of the centre line at chainage 231.7, 0.214 m above
    // the finished surface there (so the machine cuts 0.214 m).
    const double trueChainage = 231.7;
    const double trueOffset = -6.1;
    const double trueCut = 0.214;
    double north = 0.0;
    double east = 0.0;
    double surface = 0.0;
    if (!plan.getPointAtChainageOffset(trueChainage, trueOffset, north, east, nullptr) ||
        !road.getHeightAtChainageOffset(trueChainage, trueOffset, surface, true, nullptr, false)) {
        check(false, "the design answers at the staff's position");
        return;
    }
    const Reading r = observe(kTrueStation, {north, east, surface + trueCut});

    // The station's resected position and orientation turn the reading into coordinates.
    const double azimuth = r.direction + station.orientation;
    const double horizontal = r.slope * std::sin(r.zenith);
    const double measuredNorth = station.station.x + horizontal * std::cos(azimuth);
    const double measuredEast = station.station.y + horizontal * std::sin(azimuth);
    const double measuredHeight =
        station.station.z + kInstrumentHeight + r.slope * std::cos(r.zenith) - kPrismHeight;

    double chainage = 0.0;
    double offset = 0.0;
    double design = 0.0;
    if (!plan.FindChainageOffset(measuredNorth, measuredEast, chainage, offset, nullptr, nullptr) ||
        !road.getHeightAtChainageOffset(chainage, offset, design, true, nullptr, false)) {
        check(false, "the measured point lies beside the road");
        return;
    }
    const double difference = measuredHeight - design;
    std::printf("Measured point  north %.3f  east %.3f  height %.3f\n", measuredNorth, measuredEast,
                measuredHeight);
    std::printf("  station %s, offset %.3f m %s, design %.3f: %s %.3f m\n",
                FormatStation(equations.evaluateStation(chainage, nullptr), 100.0).toUtf8().c_str(),
                std::fabs(offset), offset < 0.0 ? "left" : "right", design,
                difference >= 0.0 ? "cut" : "fill", std::fabs(difference));
    check(std::fabs(chainage - trueChainage) < 0.005, "the measured chainage is within 5 mm");
    check(std::fabs(offset - trueOffset) < 0.005, "the measured offset is within 5 mm");
    check(std::fabs(difference - trueCut) < 0.005, "the cut is within 5 mm");
}

} // namespace

int main() {
    TResectionResult station;
    if (!resectStation(station)) {
        std::printf("the resection did not converge\n");
        return 1;
    }

    CAlntH plan;
    CAlntV profile;
    if (!buildPlan(plan) || !buildProfile(profile)) {
        std::printf("the design could not be built\n");
        return 1;
    }
    // After the redesign the stations from chainage 300 on were kept as they were staked: the
    // road is 18.5 m shorter there than before, so station 318.5 follows chainage 300.
    StationEquation redesign(L"redesign", 300.0, 318.5);
    StationEquations equations(&redesign, 1);
    plan.setStationEquations(&equations);

    const std::shared_ptr<CCrossSectTemplateImpl> side = twoLaneSide();
    CXsSfImpl links;
    links.addLink(plan.getStartChainage(), side, 0, false); // left
    links.addLink(plan.getStartChainage(), side, 1, false); // right
    CRoadBaseImpl road;
    road.setHorzAlnt(&plan);
    road.setVertAlnt(&profile);
    road.setXsSf(&links);

    double length = 0.0;
    plan.getHLengthInM(length);
    std::printf("Road of %u elements, %.3f m long, stations %s to %s\n\n",
                plan.getNumberOfElements(), length,
                FormatStation(equations.evaluateStation(0.0, nullptr), 100.0).toUtf8().c_str(),
                FormatStation(equations.evaluateStation(length, nullptr), 100.0).toUtf8().c_str());

    check(std::fabs(equations.evaluateStation(length, nullptr) - (length + 18.5)) < 1e-9,
          "the stations beyond the equation run 18.5 m ahead of the chainage");

    printCrossSection(road, 250.0);
    printSettingOutTable(plan, profile, equations);
    cutOrFill(station, plan, road, equations);

    if (failures != 0) {
        std::printf("%d checks failed\n", failures);
        return 1;
    }
    std::printf("all checks passed\n");
    return 0;
}
