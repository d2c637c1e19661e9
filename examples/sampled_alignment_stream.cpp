// Storing a sampled alignment.
//
// A field computer that stakes a road from a logger keeps the road as samples: points close
// enough together that the chords between them stay within a centimetre of the design in plan
// and five millimetres in height. The office samples the design once, writes the samples to a
// byte stream (here a buffer in memory; on a device a file or a radio link), and the logger reads
// them back. The program checks that the samples stay on the design and that the copy read back
// is exactly the one written, and returns 1 when a check fails.

#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>
#include <zemmath/stationing/stream/byte_stream.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace zem_math;

namespace {

/// The host's byte stream: bytes appended to a vector, and read from its front.
class MemoryStream final : public IByteStream {
public:
    bool write(std::uint32_t byteCount, const void* buffer) override {
        const auto* bytes = static_cast<const std::uint8_t*>(buffer);
        data.insert(data.end(), bytes, bytes + byteCount);
        return true;
    }
    bool read(std::uint32_t byteCount, void* buffer) override {
        if (data.size() - position < byteCount) {
            return false;
        }
        std::memcpy(buffer, data.data() + position, byteCount);
        position += byteCount;
        return true;
    }

    std::vector<std::uint8_t> data;
    std::size_t position = 0;
};

/// A road of a straight, a left-hand bend of radius 250 m between clothoids, and a straight, over
/// a sag curve.
bool buildRoad(CHorzAndVertAlnt& road) {
    road.setStartPoint(5400310.000, 499870.000, 95.0);
    CAlntHeSegment first;
    first.getCurve().getCurveGeom().setLength(90.0);
    first.setStartAzimuth(118.25);
    CAlntHeSpiral in;
    in.getCurve().getCurveGeom().setDefinition(50.0, 250.0, false, true);
    CAlntHeArc bend;
    bend.getCurve().getCurveGeom().SetDefinition(80.0, 250.0, false);
    CAlntHeSpiral out;
    out.getCurve().getCurveGeom().setDefinition(50.0, 250.0, false, false);
    CAlntHeSegment last;
    last.getCurve().getCurveGeom().setLength(60.0);
    if (!road.appendElement(first) || !road.appendElement(in) || !road.appendElement(bend) ||
        !road.appendElement(out) || !road.appendElement(last)) {
        return false;
    }
    // Falling at 3 % into a sag at 150 m, rising at 2 % after it.
    const CVerticalElementData pvis[] = {
        {0.0, 95.0, 0.0}, {150.0, 90.5, 100.0}, {330.0, 94.1, 0.0}};
    for (const CVerticalElementData& data : pvis) {
        CVerticalLSElement pvi;
        pvi.setData(data, false);
        if (!road.appendVertElement(pvi)) {
            return false;
        }
    }
    return true;
}

} // namespace

int main() {
    CHorzAndVertAlnt road;
    if (!buildRoad(road)) {
        std::printf("the road could not be built\n");
        return 1;
    }
    const double planTolerance = 0.01;
    const double heightTolerance = 0.005;
    CAlignment3DPolyLine samples;
    if (!samples.makeByChordTolerance(road, planTolerance, heightTolerance)) {
        std::printf("the road could not be sampled\n");
        return 1;
    }

    // The office writes the samples.
    MemoryStream stream;
    if (!samples.putToStream(stream)) {
        std::printf("the samples could not be written\n");
        return 1;
    }
    std::printf("%d plan samples and %d profile samples in %u bytes\n",
                static_cast<int>(samples.getHorizontal().count()),
                static_cast<int>(samples.getProfile().count()),
                static_cast<unsigned>(stream.data.size()));

    // The logger reads them back.
    CAlignment3DPolyLine copy;
    const bool readBack = copy.fromStream(stream);

    // A transfer cut short is refused, not taken for a shorter road.
    MemoryStream cut;
    cut.data.assign(stream.data.begin(), stream.data.begin() + stream.data.size() / 2);
    CAlignment3DPolyLine partial;
    const bool partialRead = partial.fromStream(cut);

    // Compare, every 5 m: the copy with the samples, the samples with the design.
    double first = 0.0;
    double last = 0.0;
    samples.getRange(first, last);
    double worstPlan = 0.0;
    double worstHeight = 0.0;
    bool identical = true;
    bool onDesign = true;
    for (double chainage = first; chainage <= last; chainage += 5.0) {
        TCoord3 sampled;
        TCoord3 read;
        samples.getPoint3DAtStation(chainage, sampled);
        copy.getPoint3DAtStation(chainage, read);
        identical = identical && read.x == sampled.x && read.y == sampled.y &&
                    read.z == sampled.z && read.mask == sampled.mask;
        double north = 0.0;
        double east = 0.0;
        double height = 0.0;
        onDesign = onDesign && sampled.mask == TCoord3::kMaskAll &&
                   road.getPointAtChainage(chainage, north, east, nullptr) &&
                   road.getVertAlnt()->getHeightAtChainage(chainage, height);
        worstPlan = std::fmax(worstPlan, std::hypot(sampled.x - north, sampled.y - east));
        worstHeight = std::fmax(worstHeight, std::fabs(sampled.z - height));
    }
    std::printf(
        "chainages %.3f to %.3f; off the design by up to %.2f mm in plan, %.2f mm in height\n",
        first, last, worstPlan * 1000.0, worstHeight * 1000.0);
    std::printf("read back: %s, identical: %s; half the bytes: %s\n", readBack ? "yes" : "no",
                identical ? "yes" : "no", partialRead ? "accepted" : "refused");

    int failures = 0;
    const auto check = [&failures](bool passed, const char* what) {
        if (!passed) {
            std::printf("CHECK FAILED: %s\n", what);
            ++failures;
        }
    };
    check(stream.data.size() == samples.calcStreamSize(), "the stream holds what was announced");
    check(readBack && stream.position == stream.data.size(), "the copy reads every byte");
    check(identical, "the copy gives the same points as the samples");
    check(onDesign, "every sample lies where the design has a point and a height");
    check(worstPlan <= planTolerance, "the plan samples stay within their tolerance");
    check(worstHeight <= heightTolerance, "the height samples stay within their tolerance");
    check(!partialRead, "a stream cut short is refused");
    return failures == 0 ? 0 : 1;
}
