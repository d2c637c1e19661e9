/*
 * Saves and loads the two sampled polylines, plan and profile, and two plain vectors through a
 * host's byte stream. Each put function sends its fields through a StreamWriter and asks only at
 * the end whether the writes went well; each fromStream reads the same fields in the same order
 * through a StreamReader, so writer, reader and calcStreamSize have to change together. Reading
 * adds to the lists already held instead of replacing them, and a failed read leaves in place what
 * was merged before it. The polylines' lists are gathered in a temporary vector first, then merged
 * or appended in one go.
 */
#include <zemmath/stationing/detail/sorted_merge.h>
#include <zemmath/stationing/detail/stream_codec.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>

#include <cmath>

namespace zem_math {

using detail::StreamReader;
using detail::StreamWriter;

namespace {

/// The fixed part of each stored form, in bytes.
constexpr std::uint32_t kHorizontalFixedSize = 106;
// 41 is the unique flag 1, the value count 8, minimum and maximum 16, and the boundary and triple
// counts 8 each. The 106 of the plan polyline is made up alike: flag 1, three counts 24, box 32,
// edgeFlag 1 and three reference points 48.
constexpr std::uint32_t kProfileFixedSize = 41;

/// The count of a member list: the reader uses its low 32 bits.
bool getListCount(StreamReader& reader, std::uint32_t& count) {
    std::uint64_t stored = 0;
    if (!reader.getCount(stored)) {
        return false;
    }
    // The high half is dropped: a stored 4294967299 (2^32 + 3) gives 3.
    count = static_cast<std::uint32_t>(stored);
    return true;
}

/// Whether the stored unique flag is `unique`; one byte is read.
bool readUniqueFlag(StreamReader& reader, bool unique) {
    std::uint8_t stored = unique ? 0 : 1;
    // Any byte but the expected one fails, so a 2 is refused whichever way the list is set.
    return reader.getByte(stored) && stored == (unique ? 1 : 0);
}

/// The boundary indices of a plan or a profile polyline: their count, then one index each.
template <class Polyline>
void writeBoundaries(StreamWriter& writer, const Polyline& line) {
    writer.putCount(static_cast<std::uint64_t>(line.getNumberOfBoundaries()));
    for (std::int32_t i = 0; i < line.getNumberOfBoundaries(); ++i) {
        writer.putIndex(line.getPointIndex(i));
    }
}

/// Reads `count` records by `getRecord` while they are good, and hands those read to `take`,
/// which also sees whether the reading went well.
template <class Record, class Get, class Take>
bool readRecords(StreamReader& reader, std::uint32_t count, const Get& getRecord,
                 const Take& take) {
    std::vector<Record> records;
    for (std::uint32_t i = 0; i < count; ++i) {
        Record record{};
        // The reader's state, not this break, decides the result: a getRecord that rejects a
        // record has to turn the reader bad as well, or the shortened list would pass for a
        // complete one.
        if (!getRecord(record)) {
            break;
        }
        records.push_back(record);
    }
    // Runs after a break too, so the records before the bad one still reach the object. For a
    // count of 0 it gets an empty vector.
    take(records);
    return reader.isGood();
}

/// Reads the boundary indices and merges them into `boundaries` in ascending order, repeats
/// kept, refusing a negative one.
bool readBoundaries(StreamReader& reader, TBoundaryIndexList& boundaries) {
    std::uint32_t count = 0;
    if (!getListCount(reader, count)) {
        return false;
    }
    return readRecords<std::int32_t>(
        reader, count,
        [&](std::int32_t& index) {
            return reader.getIndex(index) && (index >= 0 || reader.refuse());
        },
        [&](const std::vector<std::int32_t>& indices) {
            // The three-way comparison and the strict less must describe the same order. With 4
            // and 9 already held, reading 4 and 7 gives 4, 4, 7, 9.
            detail::insertAllSorted(
                boundaries, indices, false,
                [](std::int32_t a, std::int32_t b) { return a < b ? -1 : (a == b ? 0 : 1); },
                [](std::int32_t a, std::int32_t b) { return a < b; });
        });
}

} // namespace

// Has to match the bytes that putToStream writes. With two boundaries but no samples and no
// ipRecords it is 106 + 2 * 4 = 114.
std::uint32_t CAlignment2DPolyLine::calcStreamSize() const {
    return kHorizontalFixedSize + detail::kSampleSize * static_cast<std::uint32_t>(count()) +
           detail::kIndexSize * static_cast<std::uint32_t>(getNumberOfBoundaries()) +
           detail::kIpRecordSize * static_cast<std::uint32_t>(ipRecords.size());
}

bool CAlignment2DPolyLine::putToStream(IByteStream& stream) const {
    StreamWriter writer(stream);
    writer.putFlag(isUnique());
    writer.putCount(static_cast<std::uint64_t>(count()));
    for (std::int32_t i = 0; i < count(); ++i) {
        writer.putSample(getVertex(i));
    }
    // fromStream passes the four numbers to setBox in this order, both limits of the first
    // coordinate before those of the second.
    for (const double value : {getMinFirst(), getMaxFirst(), getMinSecond(), getMaxSecond()}) {
        writer.putDouble(value);
    }
    writer.putByte(edgeFlag);
    writeBoundaries(writer, *this);
    writer.putCount(ipRecords.size());
    for (const TIpKeyPoints& record : ipRecords) {
        writer.putIpRecord(record);
    }
    for (const C2DPoint& point : {reference1, reference2, reference3}) {
        writer.putPoint(point);
    }
    return writer.isGood();
}

// A different unique flag or a missing count returns before the object is touched. After that
// there is no way back: a stream cut inside the box leaves the samples merged, but box, edgeFlag
// and boundaries as they were.
bool CAlignment2DPolyLine::fromStream(IByteStream& stream) {
    StreamReader reader(stream);
    std::uint32_t count = 0;
    if (!readUniqueFlag(reader, isUnique()) || !getListCount(reader, count)) {
        return false;
    }
    const auto compare = [](const C2DPointAndStation& a, const C2DPointAndStation& b) {
        return a.compareStation(b.station);
    };
    const auto less = [](const C2DPointAndStation& a, const C2DPointAndStation& b) {
        return a.station < b.station;
    };
    const bool samplesRead = readRecords<C2DPointAndStation>(
        reader, count,
        [&](C2DPointAndStation& sample) {
            // A NaN station is neither less nor greater than another, which would break the order
            // the merge relies on, so stations that are not finite are refused. The coordinates
            // are not tested.
            return reader.getSample(sample) && (std::isfinite(sample.station) || reader.refuse());
        },
        [&](const std::vector<C2DPointAndStation>& read) {
            detail::insertAllSorted(sampleList(), read, isUnique(), compare, less);
        });
    if (!samplesRead) {
        return false;
    }
    double box[4] = {};
    // These results need no check: after a failed read the reader calls the stream no more and
    // leaves its targets alone, and isGood below stops a partly read box from reaching setBox.
    for (double& value : box) {
        reader.getDouble(value);
    }
    reader.getByte(edgeFlag);
    if (!reader.isGood()) {
        return false;
    }
    // The stored limits are taken as read, without comparing them with the samples.
    setBox(box[0], box[1], box[2], box[3]);
    std::uint32_t ipCount = 0;
    if (!readBoundaries(reader, boundaries) || !getListCount(reader, ipCount)) {
        return false;
    }
    const bool ipRead = readRecords<TIpKeyPoints>(
        reader, ipCount, [&](TIpKeyPoints& record) { return reader.getIpRecord(record); },
        [&](const std::vector<TIpKeyPoints>& records) {
            // Appended in stored order, with no sorting and no search for repeats, unlike the
            // samples and boundaries.
            ipRecords.insert(ipRecords.end(), records.begin(), records.end());
        });
    // Each point is assigned as soon as it is read, so a stream that ends after the first leaves
    // reference1 new and the other two old.
    return ipRead && reader.getPoint(reference1) && reader.getPoint(reference2) &&
           reader.getPoint(reference3);
}

// An empty profile takes 41 bytes; three boundaries alone make it 41 + 3 * 4 = 53.
std::uint32_t CAlntProfilePolyLine::calcStreamSize() const {
    return kProfileFixedSize + detail::kValueSize * static_cast<std::uint32_t>(count()) +
           detail::kIndexSize * static_cast<std::uint32_t>(getNumberOfBoundaries()) +
           detail::kTripleSize * static_cast<std::uint32_t>(triples.size());
}

bool CAlntProfilePolyLine::putToStream(IByteStream& stream) const {
    StreamWriter writer(stream);
    writer.putFlag(isUnique());
    writer.putCount(static_cast<std::uint64_t>(count()));
    for (std::int32_t i = 0; i < count(); ++i) {
        writer.putValue(getVertex(i));
    }
    writer.putDouble(getMinValue());
    writer.putDouble(getMaxValue());
    writeBoundaries(writer, *this);
    writer.putCount(triples.size());
    for (const TValueTriple& triple : triples) {
        writer.putTriple(triple);
    }
    return writer.isGood();
}

bool CAlntProfilePolyLine::fromStream(IByteStream& stream) {
    StreamReader reader(stream);
    std::uint32_t count = 0;
    if (!readUniqueFlag(reader, isUnique()) || !getListCount(reader, count)) {
        return false;
    }
    const auto compare = [](const StationAndValue& a, const StationAndValue& b) {
        return a.compare(b);
    };
    const auto less = [](const StationAndValue& a, const StationAndValue& b) {
        return a.chainage < b.chainage;
    };
    const bool valuesRead = readRecords<StationAndValue>(
        reader, count,
        [&](StationAndValue& value) {
            // Only the chainage, the sort key, must be finite; a NaN in the value itself passes.
            return reader.getValue(value) && (std::isfinite(value.chainage) || reader.refuse());
        },
        [&](const std::vector<StationAndValue>& read) {
            detail::insertAllSorted(valueList(), read, isUnique(), compare, less);
        });
    // Held in locals until both have arrived, so setRange does not see half a pair.
    double minimum = 0.0;
    double maximum = 0.0;
    if (!valuesRead || !reader.getDouble(minimum) || !reader.getDouble(maximum)) {
        return false;
    }
    setRange(minimum, maximum);
    std::uint32_t tripleCount = 0;
    if (!readBoundaries(reader, boundaries) || !getListCount(reader, tripleCount)) {
        return false;
    }
    // The triples come last and decide the result alone, since each earlier failure has already
    // returned.
    return readRecords<TValueTriple>(
        reader, tripleCount, [&](TValueTriple& triple) { return reader.getTriple(triple); },
        [&](const std::vector<TValueTriple>& read) {
            triples.insert(triples.end(), read.begin(), read.end());
        });
}

IByteStream::~IByteStream() = default;

bool putToStream(const std::vector<std::int32_t>& indices, IByteStream& stream) {
    StreamWriter writer(stream);
    writer.putCount(indices.size());
    for (const std::int32_t index : indices) {
        writer.putIndex(index);
    }
    return writer.isGood();
}

bool putToStream(const std::vector<StationAndValue>& values, IByteStream& stream) {
    StreamWriter writer(stream);
    writer.putCount(values.size());
    for (const StationAndValue& value : values) {
        writer.putDouble(value.chainage);
        writer.putDouble(value.value);
        // The flag goes out as an 8-byte number, lowest byte first: flag 1 becomes 01 and seven
        // 00, the flag byte followed by its padding. Two values thus take 8 + 2 * 24 = 56 bytes.
        writer.putCount(value.flag);
    }
    return writer.isGood();
}

bool fromStream(std::vector<std::int32_t>& indices, IByteStream& stream) {
    StreamReader reader(stream);
    std::uint64_t count = 0;
    // When this fails, count stays 0, the loop is skipped and isGood answers false. Here the whole
    // 64-bit count is used; a count larger than the stream's content ends at the first failed
    // read.
    reader.getCount(count);
    for (std::uint64_t i = 0; i < count && reader.isGood(); ++i) {
        std::int32_t index = 0;
        // Negative indices are accepted here; only the boundaries of a polyline refuse them.
        if (reader.getIndex(index)) {
            indices.push_back(index);
        }
    }
    return reader.isGood();
}

bool fromStream(std::vector<StationAndValue>& values, IByteStream& stream) {
    StreamReader reader(stream);
    std::uint64_t count = 0;
    reader.getCount(count);
    for (std::uint64_t i = 0; i < count && reader.isGood(); ++i) {
        StationAndValue value;
        std::uint64_t flagAndPadding = 0;
        // A value is added only when all three reads succeed, so one cut short leaves no partial
        // entry.
        if (reader.getDouble(value.chainage) && reader.getDouble(value.value) &&
            reader.getCount(flagAndPadding)) {
            // The flag is the lowest byte; the cast drops the seven padding bytes, whatever they
            // hold.
            value.flag = static_cast<std::uint8_t>(flagAndPadding);
            values.push_back(value);
        }
    }
    return reader.isGood();
}

} // namespace zem_math
