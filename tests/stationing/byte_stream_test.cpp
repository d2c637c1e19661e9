/*
 * Pins down the byte format of the sampled alignments and how reading behaves when the bytes are
 * cut short, altered or out of order. An in-memory stream records the bytes and counts the calls,
 * so the tests can check the layout and also that reading or writing stops at the first failure.
 * Most damage tests start from the bytes of fullObject, change them and read them into a new
 * object. That object is then put through queryEverything, because a failed read may leave it
 * partly filled and its queries must still work.
 */
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>
#include <zemmath/stationing/slope/profile_lengths.h>

#include <tests/stationing/memory_stream.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

using test::MemoryStream;
using Bytes = std::vector<std::uint8_t>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void append(Bytes& bytes, std::initializer_list<int> values) {
    for (const int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
}

void appendZeros(Bytes& bytes, std::size_t count) {
    bytes.insert(bytes.end(), count, 0);
}

// Eight 0xFF bytes form a NaN with every bit set. Comparing bytes instead of doubles matters here,
// since a NaN never compares equal to itself.
void appendUnset(Bytes& bytes, std::size_t doubles) {
    bytes.insert(bytes.end(), 8 * doubles, 0xFF);
}

// Copies the bit pattern with memcpy, since reading a double through an integer pointer would be
// undefined, and emits the lowest byte first whatever the host's byte order.
void appendDouble(Bytes& bytes, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void appendCount(Bytes& bytes, std::uint64_t count) {
    for (int i = 0; i < 8; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(count >> (8 * i)));
    }
}

/// Each record kind at least once, with a height step, an unset height and flags.
CAlignment3DPolyLine fullObject() {
    CAlignment3DPolyLine line;
    CAlignment2DPolyLine& plan = line.getHorizontal();
    plan.add(C2DPointAndStation(5400000.25, 500000.5, 0.0), true);
    plan.add(C2DPointAndStation(5400010.25, 500003.5, 10.5, 1), true);
    plan.add(C2DPointAndStation(5400020.25, 500003.5, 20.5), false);
    TIpKeyPoints record;
    record.spiralInStart = {1.0, 2.0};
    record.arcStart = {3.0, 4.0};
    record.spiralOutStart = {5.0, 6.0};
    // One coordinate is set and the other is not, so the round trip must carry a half-set point
    // through unchanged.
    record.intersectionPoint = {7.0, kNaN};
    plan.addIpRecord(record);
    plan.setReferencePoints({5400000, 500000}, {5400001, 500000}, {kNaN, kNaN});
    plan.setEdgeFlag(1);
    CAlntProfilePolyLine& profile = line.getProfile();
    profile.add(StationAndValue(0.0, 100.0), true);
    profile.add(StationAndValue(10.5, 101.0, 1), true);
    // Shares station 10.5 with the value before it, so the height drops from 101 to 99 there and
    // both values have to survive in this order.
    profile.add(StationAndValue(10.5, 99.0), false);
    profile.add(StationAndValue(20.5, kNaN), false);
    profile.addElementTriple(
        {StationAndValue(0, 100), StationAndValue(10.5, 101), StationAndValue(5, 102)});
    return line;
}

TEST(ByteStream, EmptyThreeDimensionalAlignmentHasItsFixedLayout) {
    Bytes expected;
    append(expected, {0});     // sampled together
    append(expected, {0});     // the plan part's unique flag
    appendCount(expected, 0);  // samples
    appendZeros(expected, 32); // box
    append(expected, {0});     // edge flag
    appendCount(expected, 0);  // boundaries
    appendCount(expected, 0);  // IP records
    appendUnset(expected, 6);  // reference points
    append(expected, {0});     // the profile's unique flag
    appendCount(expected, 0);  // values
    appendZeros(expected, 16); // range
    appendCount(expected, 0);  // boundaries
    appendCount(expected, 0);  // triples

    const CAlignment3DPolyLine empty;
    MemoryStream stream;
    ASSERT_TRUE(empty.putToStream(stream));
    EXPECT_EQ(stream.bytes, expected);
    // One leading byte, 106 for the plan part (1 + 8 + 32 + 1 + 8 + 8 + 48) and 41 for the profile
    // (1 + 8 + 16 + 8 + 8) give 148.
    EXPECT_EQ(stream.bytes.size(), 148u);
    EXPECT_EQ(empty.calcStreamSize(), 148u);
    // The layout above has 13 entries but takes 19 calls, so some entries go out in several
    // pieces. Merging or splitting writes changes this count even when the bytes stay the same.
    EXPECT_EQ(stream.calls, 19);
}

TEST(ByteStream, PlanPartPutsEachFieldWhereItBelongs) {
    CAlignment2DPolyLine plan;
    plan.add(C2DPointAndStation(1.0, 2.0, 0.0, 1), true);
    plan.add(C2DPointAndStation(3.0, 4.0, 5.0), true);
    plan.addIpRecord({});
    plan.setEdgeFlag(7);
    MemoryStream stream;
    ASSERT_TRUE(plan.putToStream(stream));
    // 1 flag, 8 count, 2 * 32 samples, 32 box, 1 edge flag, 8 count, 2 * 4 indices, 8 count, one
    // IP record of 64 and 48 for the reference points add up to 242.
    ASSERT_EQ(stream.bytes.size(), 242u);
    EXPECT_EQ(plan.calcStreamSize(), 242u);
    EXPECT_EQ(stream.bytes[0], 1) << "unique";
    // A sample takes 32 bytes: three doubles (24), the flag and seven bytes of padding. The
    // padding must be zero, or equal objects could give different bytes.
    EXPECT_EQ(stream.bytes[1 + 8 + 24], 1) << "the first sample's flag";
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(stream.bytes[1 + 8 + 25 + i], 0) << "padding";
    }
    EXPECT_EQ(stream.bytes[105], 7) << "edge flag";
    // The indices follow the edge flag at 105 and the eight-byte count at 106 to 113. Each takes
    // four bytes, so the second starts at 118, and looking at the lowest byte is enough for values
    // this small.
    EXPECT_EQ(stream.bytes[114], 0) << "first boundary index";
    EXPECT_EQ(stream.bytes[118], 1) << "second boundary index";

    Bytes firstSample;
    appendDouble(firstSample, 1.0);
    appendDouble(firstSample, 2.0);
    appendDouble(firstSample, 0.0);
    EXPECT_TRUE(std::equal(firstSample.begin(), firstSample.end(), stream.bytes.begin() + 9));
}

TEST(ByteStream, WriteReadWriteIsByteIdentical) {
    const CAlignment3DPolyLine original = fullObject();
    MemoryStream first;
    ASSERT_TRUE(original.putToStream(first));
    EXPECT_EQ(first.bytes.size(), original.calcStreamSize());

    CAlignment3DPolyLine copy;
    MemoryStream reading(first.bytes);
    ASSERT_TRUE(copy.fromStream(reading));
    // A reader that stopped early could still return true, so the position must show that the
    // whole stream was consumed.
    EXPECT_EQ(reading.position, first.bytes.size());
    MemoryStream second;
    ASSERT_TRUE(copy.putToStream(second));
    EXPECT_EQ(second.bytes, first.bytes);

    double height = 0.0;
    // Station 10.5 holds both 101 and 99; with 1 as the last argument the answer is the first of
    // the two.
    EXPECT_TRUE(copy.getProfile().getHeightAtStation(10.5, height, 1));
    EXPECT_EQ(height, 101.0);
    TCoord3 point;
    copy.getPoint3DAtStation(20.5, point);
    EXPECT_EQ(point.mask, TCoord3::kMaskPlan) << "no height where the profile has none";
}

TEST(ByteStream, EveryPrefixFailsAtItsFirstShortRead) {
    MemoryStream whole;
    ASSERT_TRUE(fullObject().putToStream(whole));
    // Tries each cut from an empty stream to one byte missing, so the end falls inside and between
    // all the fields in turn.
    for (std::size_t length = 0; length < whole.bytes.size(); ++length) {
        CAlignment3DPolyLine copy;
        MemoryStream prefix(Bytes(whole.bytes.begin(), whole.bytes.begin() + length));
        EXPECT_FALSE(copy.fromStream(prefix)) << length;
        EXPECT_EQ(prefix.shortReads, 1) << length;
        // After the first short read nothing more may be requested, since later fields would be
        // taken from the wrong place. The queries below then run on whatever was read before the
        // cut.
        EXPECT_EQ(prefix.callsAfterShortRead, 0) << length;
        double first = 0.0;
        double last = 0.0;
        (void)copy.getRange(first, last);
        TCoord3 point;
        copy.getPoint3DAtStation(10.0, point);
    }
}

/// Calls every query of both parts, at the stations the object holds and beside them, through
/// every boundary it holds; a damaged stream must give an object on which all of them are safe.
void queryEverything(const CAlignment3DPolyLine& line) {
    const CAlignment2DPolyLine& plan = line.getHorizontal();
    const CAlntProfilePolyLine& profile = line.getProfile();
    // These stations lie before, on, between and far beyond the samples of fullObject. The loops
    // below add those the object really holds, which damage may have moved.
    std::vector<double> stations = {-1.0, 0.0, 5.0, 10.5, 15.0, 20.5, 1e300};
    for (std::int32_t i = 0; i < plan.count(); ++i) {
        const double station = plan.getVertex(i).station;
        EXPECT_TRUE(std::isfinite(station));
        // The queries look up stations in sorted samples, so the order must hold even after a
        // failed read. Equal neighbours are allowed, as a step needs them.
        EXPECT_TRUE(i == 0 || plan.getVertex(i - 1).station <= station) << "samples in order";
        stations.push_back(station);
    }
    for (std::int32_t i = 0; i < profile.count(); ++i) {
        const double station = profile.getVertex(i).chainage;
        EXPECT_TRUE(std::isfinite(station));
        EXPECT_TRUE(i == 0 || profile.getVertex(i - 1).chainage <= station) << "values in order";
        stations.push_back(station);
    }
    for (const double station : stations) {
        double first = 0.0;
        double last = 0.0;
        (void)line.getRange(first, last);
        (void)line.checkStation(station);
        (void)line.getNextStation(station, first);
        TCoord3 point;
        line.getPoint3DAtStation(station, point);
        double height = 0.0;
        (void)profile.getHeightAtStation(station, height, 2);
        (void)plan.isBoundaryStation(station);
        (void)profile.isBoundaryStation(station);
    }
    // Runs from one below the first boundary to one past the last, so both invalid neighbours are
    // asked as well; an object without boundaries is still asked for -1 and 0.
    for (std::int32_t i = -1; i <= plan.getNumberOfBoundaries(); ++i) {
        std::int32_t first = 0;
        std::int32_t last = 0;
        if (plan.getBoundarySpan(i, first, last)) {
            // A span that is reported holds at least two samples, and both ends are valid indices.
            EXPECT_TRUE(0 <= first && first < last && last < plan.count());
        }
        // The conditional applies to the whole of the || expression: outside the valid range -1 is
        // accepted, inside it the index must be 0 or more. That -1 is then passed on to getVertex
        // and pointToBoundaryNumber, which have to cope with it.
        EXPECT_GE(plan.getPointIndex(i), i < 0 || i == plan.getNumberOfBoundaries() ? -1 : 0);
        (void)plan.getVertex(plan.getPointIndex(i));
        (void)plan.pointToBoundaryNumber(plan.getPointIndex(i));
        double distance = 0.0;
        (void)Math3DStn::GetDistanceOnPolyLine(distance, plan.getPointIndex(i), true, false, &plan,
                                               &profile);
        (void)Math3DStn::GetDistanceOnPolyLine(distance, i, false, true, &plan, &profile);
    }
    for (std::int32_t i = -1; i <= profile.getNumberOfBoundaries(); ++i) {
        std::int32_t first = 0;
        std::int32_t last = 0;
        if (profile.getBoundarySpan(i, first, last)) {
            EXPECT_TRUE(0 <= first && first < last && last < profile.count());
        }
        EXPECT_GE(profile.getPointIndex(i), i < 0 || i == profile.getNumberOfBoundaries() ? -1 : 0);
        (void)profile.getVertex(profile.getPointIndex(i));
    }
    for (std::int32_t i = 0; i < profile.getNumberOfElementTriples(); ++i) {
        (void)profile.getElementTriple(i);
    }
    double distance = 0.0;
    for (const C2DPoint& p : {C2DPoint(5400010.0, 500002.0), C2DPoint(0.0, 0.0)}) {
        (void)plan.IsPointInside(p, 0.001);
        (void)plan.findNearest(p, &distance);
    }
    (void)profile.findNearest(StationAndValue(10.0, 100.0), &distance);
    (void)plan.isAnchored();
}

TEST(ByteStream, DamagedBytesGiveFalseOrAnObjectSafeToQuery) {
    MemoryStream whole;
    ASSERT_TRUE(fullObject().putToStream(whole));
    for (std::size_t at = 0; at < whole.bytes.size(); ++at) {
        // The values cover zero, one, the largest byte without and the smallest with the top bit,
        // all bits set, and a single flipped bit. In the last byte of an index, 0x80 turns the
        // number negative.
        for (const int value : {0x00, 0x01, 0x7F, 0x80, 0xFF, whole.bytes[at] ^ 0x10}) {
            Bytes damaged = whole.bytes;
            damaged[at] = static_cast<std::uint8_t>(value);
            CAlignment3DPolyLine copy;
            MemoryStream reading(damaged);
            (void)copy.fromStream(reading);
            // The result of the read is ignored on purpose: a changed coordinate can still be a
            // valid stream, while a changed count usually is not. What must hold in both cases is
            // that reading stays within the bytes and the object can be queried.
            EXPECT_LE(reading.position, damaged.size());
            queryEverything(copy);
        }
    }
}

TEST(ByteStream, HugeCountsReadOnlyWhatTheStreamHolds) {
    const CAlignment3DPolyLine original = fullObject();
    MemoryStream whole;
    ASSERT_TRUE(original.putToStream(whole));
    const CAlignment2DPolyLine& plan = original.getHorizontal();
    const CAlntProfilePolyLine& profile = original.getProfile();
    const std::size_t n = static_cast<std::size_t>(plan.count());
    const std::size_t planM = static_cast<std::size_t>(plan.getNumberOfBoundaries());
    const std::size_t p = static_cast<std::size_t>(profile.count());
    const std::size_t profileM = static_cast<std::size_t>(profile.getNumberOfBoundaries());
    const std::size_t profileStart = 1 + plan.calcStreamSize();
    struct Count {
        std::size_t offset;
        std::uint64_t stored;
    };
    // Where each of the six counts sits, behind the leading byte of the 3D object. The 42 for the
    // plan's boundary count is 1 flag, 8 sample count, 32 box and 1 edge flag, with 32 more per
    // sample; the 25 for the profile's is 1 flag, 8 count and 16 range, with 24 more per value.
    const Count counts[] = {{1 + 1, n},
                            {1 + 42 + 32 * n, planM},
                            {1 + 50 + 32 * n + 4 * planM, plan.getIpRecords().size()},
                            {profileStart + 1, p},
                            {profileStart + 25 + 24 * p, profileM},
                            {profileStart + 33 + 24 * p + 4 * profileM,
                             static_cast<std::uint64_t>(profile.getNumberOfElementTriples())}};
    for (const Count& count : counts) {
        const auto withCount = [&](std::uint64_t stored) {
            Bytes bytes = whole.bytes;
            for (int i = 0; i < 8; ++i) {
                bytes[count.offset + i] = static_cast<std::uint8_t>(stored >> (8 * i));
            }
            return bytes;
        };
        // Writing back the count that is already there must change nothing, which proves both the
        // offset and the expected number before any larger one is tried.
        ASSERT_EQ(withCount(count.stored), whole.bytes) << count.offset;
        for (const std::uint64_t huge : {std::uint64_t{0xFFFFFFFFu}, ~std::uint64_t{0}}) {
            CAlignment3DPolyLine copy;
            MemoryStream reading(withCount(huge));
            EXPECT_FALSE(copy.fromStream(reading)) << count.offset;
            EXPECT_EQ(reading.callsAfterShortRead, 0) << count.offset;
            // A sample takes 32 bytes and a value 24, so an object can't hold more records than
            // the stream had bytes for, whatever the count claims.
            EXPECT_LE(static_cast<std::size_t>(copy.getHorizontal().count()) * 32 +
                          static_cast<std::size_t>(copy.getProfile().count()) * 24,
                      whole.bytes.size());
            queryEverything(copy);
        }
        // The member readers take the low 32 bits of a count.
        CAlignment3DPolyLine copy;
        // Adding 2^32 leaves the low 32 bits as they were, so the read succeeds and writing again
        // gives back the original count.
        MemoryStream reading(withCount(count.stored + (std::uint64_t{1} << 32)));
        EXPECT_TRUE(copy.fromStream(reading)) << count.offset;
        MemoryStream again;
        ASSERT_TRUE(copy.putToStream(again));
        EXPECT_EQ(again.bytes, whole.bytes) << count.offset;
    }

    std::vector<std::int32_t> indices;
    // Only the count is present, so the read must fail without adding an element or reserving room
    // for the claimed number.
    MemoryStream hugeIndices(Bytes(8, 0xFF));
    EXPECT_FALSE(fromStream(indices, hugeIndices));
    EXPECT_TRUE(indices.empty());
    Bytes twoPlusHighBit;
    // The count claims 2^32 + 2 elements and eight zero bytes follow, enough for two of four
    // bytes. Both are kept and the third read fails; a reader using 32 bits would have stopped at
    // two and returned true.
    appendCount(twoPlusHighBit, (std::uint64_t{1} << 32) + 2);
    appendZeros(twoPlusHighBit, 8);
    std::vector<std::int32_t> read;
    MemoryStream standAlone(twoPlusHighBit);
    EXPECT_FALSE(fromStream(read, standAlone)) << "the stand-alone readers take all 64 bits";
    EXPECT_EQ(read.size(), 2u);
}

TEST(ByteStream, ARefusedWriteEndsTheWriting) {
    MemoryStream whole;
    ASSERT_TRUE(fullObject().putToStream(whole));
    // Moves the refusal through each write call of a full object. The counter must be 1 every
    // time, so a refusal of any field ends the writing there and isn't passed over.
    for (int refused = 1; refused <= whole.calls; ++refused) {
        MemoryStream stream;
        stream.refuseFromCall = refused - 1;
        EXPECT_FALSE(fullObject().putToStream(stream)) << refused;
        EXPECT_EQ(stream.callsAfterRefusal, 1) << refused;
    }
}

TEST(ByteStream, AMismatchedUniqueFlagIsRefusedAfterOneRead) {
    MemoryStream stream;
    ASSERT_TRUE(CAlignment2DPolyLine().putToStream(stream));
    // A plan line made on its own is unique by default and writes 1, unlike the one inside a 3D
    // alignment, which writes 0. The flag belongs to the object and isn't taken from the stream,
    // so a mismatch ends the read before any sample is touched.
    CAlignment2DPolyLine notUnique(false);
    MemoryStream reading(stream.bytes);
    EXPECT_FALSE(notUnique.fromStream(reading));
    EXPECT_EQ(reading.calls, 1);

    // Only the exact value 1 matches a unique object; another nonzero byte isn't taken as true.
    stream.bytes[0] = 2;
    CAlignment2DPolyLine unique;
    MemoryStream other(stream.bytes);
    EXPECT_FALSE(unique.fromStream(other));
    EXPECT_EQ(other.calls, 1);
}

/// The plan part with one sample, and `count` claimed for the samples.
Bytes planWithClaimedCount(std::uint64_t count, double station) {
    Bytes bytes;
    append(bytes, {1});
    appendCount(bytes, count);
    appendDouble(bytes, 1.0);
    appendDouble(bytes, 2.0);
    appendDouble(bytes, station);
    // Zero bytes for the sample's flag and its seven bytes of padding. Nothing follows, so reading
    // beyond this sample always falls short.
    appendZeros(bytes, 8);
    return bytes;
}

TEST(ByteStream, HostileContentIsRefused) {
    CAlignment2DPolyLine line;
    MemoryStream huge(planWithClaimedCount(0xFFFFFFFFu, 1.0));
    EXPECT_FALSE(line.fromStream(huge));
    EXPECT_EQ(line.count(), 1) << "the records read stay";

    CAlignment2DPolyLine other;
    MemoryStream notFinite(planWithClaimedCount(1, kNaN));
    EXPECT_FALSE(other.fromStream(notFinite));
    // The complete sample above was kept although the read failed; here the count of 0 shows that
    // a sample without a finite station is itself turned down.
    EXPECT_EQ(other.count(), 0);

    // A plan part whose only boundary index is negative.
    CAlignment2DPolyLine source;
    source.add(C2DPointAndStation(0, 0, 0), true);
    MemoryStream written;
    ASSERT_TRUE(source.putToStream(written));
    // Flag, sample count, one sample, box, edge flag and boundary count come to 82. The index is
    // stored lowest byte first, so offset 3 within it is the byte with the sign.
    const std::size_t indexOffset = 1 + 8 + 32 + 32 + 1 + 8;
    written.bytes[indexOffset + 3] = 0x80;
    CAlignment2DPolyLine target;
    MemoryStream reading(written.bytes);
    EXPECT_FALSE(target.fromStream(reading));
    EXPECT_EQ(target.getNumberOfBoundaries(), 0);
}

TEST(ByteStream, QueriesBetweenSamplesBeyondTheDoublesAreRefused) {
    // Streams a host may hold: samples, chainages or heights further apart than the doubles hold,
    // a sample without a plan position, the unset marker as a height. Each is read, and each
    // query answers false (outputs untouched) or a missing height, never a number it made up.
    constexpr double big = std::numeric_limits<double>::max();
    // Two neighbouring samples, the station asked for and what each part must answer. heightFound
    // means that the height query returns true, which it also does when the height it gives is
    // missing.
    struct Case {
        const char* what;
        double station1, north1, height1;
        double station2, north2, height2;
        double asked;
        bool planFound, heightFound;
    };
    // Where an answer is expected, 5 lies halfway between 0 and 10. In the case of the heights the
    // factor 1.9 / 2 keeps the second height below the largest double, which counts as unset,
    // while the difference from -big still overflows.
    const Case cases[] = {
        {"plan points 3.4e308 m apart", 0.0, -big, 1.0, 10.0, big, 2.0, 5.0, false, true},
        {"heights 3.4e308 m apart", 0.0, 1.0, -big, 10.0, 2.0, big / 2.0 * 1.9, 5.0, true, false},
        {"chainages 2e308 m apart", -1e308, 1.0, 1.0, 1e308, 2.0, 2.0, 5e307, false, false},
        {"a sample without a plan position", 0.0, kNaN, 1.0, 10.0, 2.0, 2.0, 5.0, false, true},
        {"the unset marker as a plan position", 0.0, big, 1.0, 10.0, 2.0, 2.0, 5.0, false, true},
        {"the unset marker as a height", 0.0, 1.0, big, 10.0, 2.0, 2.0, 5.0, true, true},
        {"finite neighbours", 0.0, 1.0, 1.0, 10.0, 3.0, 2.0, 5.0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAlignment3DPolyLine source;
        source.getHorizontal().add(C2DPointAndStation(c.north1, 7.0, c.station1), true);
        source.getHorizontal().add(C2DPointAndStation(c.north2, 7.0, c.station2), false);
        source.getProfile().add(StationAndValue(c.station1, c.height1), true);
        source.getProfile().add(StationAndValue(c.station2, c.height2), false);
        MemoryStream stream;
        ASSERT_TRUE(source.putToStream(stream));
        CAlignment3DPolyLine read;
        ASSERT_TRUE(read.fromStream(stream));

        // Starts from -1, which no expected answer equals, so a write into the output on a false
        // result would show.
        C2DPoint point(-1.0, -1.0);
        EXPECT_EQ(read.getHorizontal().getPointAtStation(c.asked, point), c.planFound);
        if (c.planFound) {
            EXPECT_DOUBLE_EQ(point.x, c.north1 + (c.north2 - c.north1) / 2.0);
        } else {
            EXPECT_EQ(point.x, -1.0) << "untouched";
        }
        double height = -1.0;
        EXPECT_EQ(read.getProfile().getHeightAtStation(c.asked, height, 0), c.heightFound);
        if (!c.heightFound) {
            // Three outcomes are told apart: no answer with the output left alone, a real height
            // of (1 + 2) / 2 = 1.5, and a found station whose height is NaN.
            EXPECT_EQ(height, -1.0) << "untouched";
        } else if (isValidValue(c.height1) && isValidValue(c.height2)) {
            EXPECT_DOUBLE_EQ(height, 1.5);
        } else {
            EXPECT_TRUE(std::isnan(height)) << "missing, as one of its neighbours";
        }
        TCoord3 both;
        read.getPoint3DAtStation(c.asked, both);
        EXPECT_EQ((both.mask & TCoord3::kMaskPlan) != 0, c.planFound);
        // The combined query has no separate state for a missing height: the Z bit is clear both
        // when the profile gives no answer and when it answers NaN.
        EXPECT_EQ((both.mask & TCoord3::kMaskZ) != 0,
                  c.heightFound && isValidValue(c.height1) && isValidValue(c.height2));
    }
}

TEST(ByteStream, RecordsOutOfOrderAreSortedInAndDuplicatesDropped) {
    CAlignment2DPolyLine source(false);
    for (const double station : {3.0, 2.0, 1.0}) {
        source.add(C2DPointAndStation(station, 0, station), false);
    }
    MemoryStream stream;
    ASSERT_TRUE(source.putToStream(stream));
    // Reverse the three sample records.
    const std::size_t first = 9;
    Bytes reversed = stream.bytes;
    for (int i = 0; i < 3; ++i) {
        // Record i goes to slot 2 - i, so the first and last change places and the middle one
        // stays. The records begin at 9, after the flag and the count.
        std::copy(stream.bytes.begin() + first + 32 * i,
                  stream.bytes.begin() + first + 32 * (i + 1),
                  reversed.begin() + first + 32 * (2 - i));
    }
    // The source isn't unique and wrote 0; the unique reader below would refuse that byte before
    // reaching the records.
    reversed[0] = 1;
    CAlignment2DPolyLine unique;
    MemoryStream once(reversed);
    ASSERT_TRUE(unique.fromStream(once));
    // Reads the same three records into the object that already holds them; the count must stay at
    // 3 instead of growing to 6.
    MemoryStream twice(reversed);
    ASSERT_TRUE(unique.fromStream(twice));
    ASSERT_EQ(unique.count(), 3);
    EXPECT_EQ(unique.getVertex(0).station, 1.0);
    EXPECT_EQ(unique.getVertex(2).station, 3.0);
}

TEST(ByteStream, StandAloneVectors) {
    const std::vector<std::int32_t> indices = {4, -1, 7};
    MemoryStream stream;
    ASSERT_TRUE(putToStream(indices, stream));
    EXPECT_EQ(stream.bytes.size(), 8u + 12u);
    std::vector<std::int32_t> read = {9};
    MemoryStream reading(stream.bytes);
    ASSERT_TRUE(fromStream(read, reading));
    // Reading appends: the 9 that was there stays in front of the three values read.
    EXPECT_EQ(read, (std::vector<std::int32_t>{9, 4, -1, 7}));

    const std::vector<StationAndValue> values = {{1.0, 2.0, 1}, {3.0, kNaN, 0}};
    MemoryStream valueStream;
    ASSERT_TRUE(putToStream(values, valueStream));
    // One call for the count and three for each record, whose 24 bytes hold two doubles, the flag
    // and padding.
    EXPECT_EQ(valueStream.calls, 1 + 3 * 2);
    EXPECT_EQ(valueStream.bytes.size(), 8u + 48u);
    std::vector<StationAndValue> readValues;
    MemoryStream readingValues(valueStream.bytes);
    ASSERT_TRUE(fromStream(readValues, readingValues));
    ASSERT_EQ(readValues.size(), 2u);
    EXPECT_EQ(readValues[0].flag, 1);
    EXPECT_TRUE(std::isnan(readValues[1].value));

    // Only the last padding byte is missing, yet the second record isn't complete and therefore
    // isn't added.
    MemoryStream truncated(Bytes(valueStream.bytes.begin(), valueStream.bytes.end() - 1));
    std::vector<StationAndValue> partial;
    EXPECT_FALSE(fromStream(partial, truncated));
    EXPECT_EQ(partial.size(), 1u);
}

} // namespace
} // namespace zem_math
