// Writes the seed corpus of the sampled-stream target: streams that the library itself writes, of
// every object kind, each behind the byte that chooses its kind. Usage: fuzz_seed_streams DIR.

#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>
#include <zemmath/stationing/stream/byte_stream.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace zem_math;

namespace {

// Turns one small road into seven files of stream bytes. buildRoad fills the alignment,
// makeByChordTolerance samples it, and the sampled plan and profile then feed two polylines made
// with the flag true and two plain vectors. Each object is serialised into a VectorStream of its
// own, in memory, behind the byte given at construction. Files are written only once every object
// has been serialised, and the first step that fails ends the run with exit code 1.
class VectorStream final : public IByteStream {
public:
    // The braces choose the initializer-list constructor, so VectorStream(4) starts with the
    // single byte 4; parentheses would give four zero bytes.
    explicit VectorStream(std::uint8_t kind) : bytes{kind} {}
    // The stream only collects: a read reports failure and leaves the buffer untouched.
    bool read(std::uint32_t, void*) override { return false; }
    bool write(std::uint32_t byteCount, const void* buffer) override {
        const auto* first = static_cast<const std::uint8_t*>(buffer);
        bytes.insert(bytes.end(), first, first + byteCount);
        return true;
    }
    std::vector<std::uint8_t> bytes;
};

// Stops at the first append that fails and leaves the road partly built, so the caller must not
// use it after false.
bool buildRoad(CHorzAndVertAlnt& road) {
    road.setStartPoint(5400310.0, 499870.0, 95.0);
    CAlntHeSegment first;
    first.getCurve().getCurveGeom().setLength(40.0);
    first.setStartAzimuth(118.25);
    CAlntHeSpiral in;
    // Spiral and arc share the radius 150 and the turn flag false, so the one leads into the
    // other.
    in.getCurve().getCurveGeom().setDefinition(20.0, 150.0, false, true);
    CAlntHeArc bend;
    bend.getCurve().getCurveGeom().SetDefinition(30.0, 150.0, false);
    if (!road.appendElement(first) || !road.appendElement(in) || !road.appendElement(bend)) {
        return false;
    }
    // The first numbers run from 0 to 90, the sum of the plan's lengths 40 + 20 + 30, so the
    // profile ends where the plan does. The first height repeats the 95.0 of the start point.
    const CVerticalElementData pvis[] = {{0.0, 95.0, 0.0}, {40.0, 93.5, 30.0}, {90.0, 94.1, 0.0}};
    for (const CVerticalElementData& data : pvis) {
        CVerticalLSElement pvi;
        pvi.setData(data, false);
        if (!road.appendVertElement(pvi)) {
            return false;
        }
    }
    return true;
}

bool save(const std::string& directory, const char* name, const VectorStream& stream) {
    std::FILE* file = std::fopen((directory + "/" + name).c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written =
        std::fwrite(stream.bytes.data(), 1, stream.bytes.size(), file) == stream.bytes.size();
    // fclose stands first so that the file is closed after a short write too. Its result counts,
    // because buffered bytes may fail to reach the disk only then.
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv) {
    CHorzAndVertAlnt road;
    CAlignment3DPolyLine samples;
    // The order matters: the argument count is tested before any work, and sampling needs the
    // finished road.
    if (argc != 2 || !buildRoad(road) || !samples.makeByChordTolerance(road, 0.05, 0.01)) {
        return 1;
    }
    // The kinds in the order of the target's first byte.
    VectorStream uniquePlan(0);
    VectorStream plan(1);
    VectorStream uniqueProfile(2);
    VectorStream profile(3);
    VectorStream threeD(4);
    VectorStream indices(5);
    VectorStream values(6);
    CAlignment2DPolyLine unique(true);
    CAlntProfilePolyLine uniqueHeights(true);
    std::vector<std::int32_t> boundaries;
    std::vector<StationAndValue> heights;
    for (std::int32_t i = 0; i < samples.getHorizontal().count(); ++i) {
        // Every fourth vertex gets a true flag, so both flag values occur in the seed. The index
        // goes into boundaries whatever add returns.
        static_cast<void>(unique.add(samples.getHorizontal().getVertex(i), i % 4 == 0));
        boundaries.push_back(i);
    }
    for (std::int32_t i = 0; i < samples.getProfile().count(); ++i) {
        static_cast<void>(uniqueHeights.add(samples.getProfile().getVertex(i), i % 3 == 0));
        heights.push_back(samples.getProfile().getVertex(i));
    }
    // A failure here leaves the directory untouched, while a failed save below leaves the files
    // saved before it.
    const bool written = unique.putToStream(uniquePlan) &&
                         samples.getHorizontal().putToStream(plan) &&
                         uniqueHeights.putToStream(uniqueProfile) &&
                         samples.getProfile().putToStream(profile) && samples.putToStream(threeD) &&
                         putToStream(boundaries, indices) && putToStream(heights, values);
    const std::string directory = argv[1];
    return written && save(directory, "seed_unique_plan", uniquePlan) &&
                   save(directory, "seed_plan", plan) &&
                   save(directory, "seed_unique_profile", uniqueProfile) &&
                   save(directory, "seed_profile", profile) && save(directory, "seed_3d", threeD) &&
                   save(directory, "seed_indices", indices) &&
                   save(directory, "seed_values", values)
               ? 0
               : 1;
}
