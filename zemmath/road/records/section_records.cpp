/*
 * Answers what a road's stored cross sections hold at a chainage, by picking a record on the
 * wanted side and blending it linearly with a neighbour. Point values start from `searchRecord`,
 * whose record may lie before or after the chainage, while the records' own two values start from
 * `findRecordIndex`. In both cases `nextRecordTowards` then finds the partner. The searches rely
 * on ascending chainages, which nothing here sorts or checks.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/road/records/section_records.h>

#include <algorithm>
#include <cstdlib>

namespace zem_math {
namespace {

using Records = std::vector<CStringSectionRecord>;

/// Value `index` of `record`, or its last one; the zero value for an empty list.
TOffsetElevation valueOf(const CStringSectionRecord& record, std::size_t index) {
    if (record.values.empty()) {
        return {};
    }
    // Clamps the index: in a record with two points, index 4 reads index 1.
    return record.values[std::min(index, record.values.size() - 1)];
}

/// The record found by the bisection that the interpolation of offsets uses.
int searchRecord(const Records& records, double chainage) {
    // The record found can lie on either side of `chainage`. With records at 0, 10, 20 and 30,
    // chainage 15 ends at low 2 and high 1 and gives the record at 10, while 25 ends at index 3,
    // the record at 30. An empty list would give -1, so the caller must test for it first.
    int low = 0;
    int high = static_cast<int>(records.size()) - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (records[middle].chainage < chainage) {
            low = middle + 1;
        } else {
            high = std::max(middle - 1, 0);
        }
    }
    return std::min(low, high);
}

/// From record `r` at chainage k0, the first record towards `chainage` whose chainage differs
/// from k0; -1 when the walk leaves the records.
int nextRecordTowards(const Records& records, int r, double chainage) {
    const double k0 = records[r].chainage;
    // A chainage equal to k0 walks forward. The record returned differs from k0, so callers can
    // divide by the difference of the two chainages.
    const int step = chainage < k0 ? -1 : 1;
    do {
        r += step;
        if (r < 0 || r >= static_cast<int>(records.size())) {
            return -1;
        }
    } while (records[r].chainage == k0);
    return r;
}

} // namespace

bool CStringSectionRecord::getFlaggedValue(double& offset, double& elevation) const {
    // Both outputs keep their old values whenever the answer is false.
    if (flag1 == 0) {
        return false;
    }
    for (const TOffsetElevation& value : values) {
        if (value.flag2 != 0) {
            offset = value.offset;
            elevation = value.elevation;
            return true;
        }
    }
    return false;
}

bool operator<(const CStringSectionRecord& a, const CStringSectionRecord& b) {
    if (a.chainage != b.chainage) {
        return a.chainage < b.chainage;
    }
    // Two records at one chainage whose `flag2` agree are equivalent, so neither sorts before the
    // other.
    return a.flag2 != 0 && b.flag2 == 0;
}

bool operator>=(const CStringSectionRecord& a, const CStringSectionRecord& b) {
    return !(a < b);
}

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr int CRoadSectionRecords::kLeft;
constexpr int CRoadSectionRecords::kRight;
// NOLINTEND(readability-redundant-declaration)

int CRoadSectionRecords::findRecordIndex(double chainage, int side) const {
    const Records& sideRecords = getRecords(side);
    if (sideRecords.empty()) {
        return -1;
    }
    // Strictly below: with records at 0, 10 and 20, chainage 10 gives index 0, and the
    // interpolation then reaches the record at 10 with a weight of 1.
    const auto firstNotBelow = std::lower_bound(
        sideRecords.begin(), sideRecords.end(), chainage,
        [](const CStringSectionRecord& record, double key) { return record.chainage < key; });
    const auto below = static_cast<int>(firstNotBelow - sideRecords.begin());
    return below > 0 ? below - 1 : 0;
}

const CStringSectionRecord* CRoadSectionRecords::getRecordAt(double chainage, int side) const {
    const int index = findRecordIndex(chainage, side);
    return index < 0 ? nullptr : &getRecords(side)[index];
}

TOffsetElevation InterpolateOffsetElevation(const CRoadSectionRecords& records, double chainage,
                                            int pointNumber) {
    if (pointNumber == 0) {
        return {};
    }
    const Records& sideRecords = records.getRecords(pointNumber < 0 ? 0 : 1);
    if (sideRecords.empty()) {
        return {};
    }
    // Point -3, for example, is index 2 on the left side.
    const auto index = static_cast<std::size_t>(std::abs(pointNumber) - 1);
    const int r = searchRecord(sideRecords, chainage);
    if (r == 0 && sideRecords[0].chainage > chainage) {
        return {};
    }
    const TOffsetElevation a = valueOf(sideRecords[r], index);
    const double k0 = sideRecords[r].chainage;
    const int next = nextRecordTowards(sideRecords, r, chainage);
    // With no partner the stored value is returned whole, flags included; a blended value has both
    // flags 0.
    if (next < 0 || (chainage == k0 && sideRecords[r].values.empty())) {
        return a;
    }
    // This holds for a step backwards too: chainage 25, from 30 towards 20, gives -5 / -10 = 0.5.
    const double t = (chainage - k0) / (sideRecords[next].chainage - k0);
    // A record without points has no value to blend: between it and its neighbour the point is
    // unset.
    if (sideRecords[r].values.empty() || (sideRecords[next].values.empty() && t > 0.0)) {
        return {kLargestDouble, 0.0};
    }
    if (sideRecords[next].values.empty()) {
        return {a.offset, a.elevation};
    }
    const TOffsetElevation b = valueOf(sideRecords[next], index);
    return {(1.0 - t) * a.offset + t * b.offset, (1.0 - t) * a.elevation + t * b.elevation};
}

std::pair<double, double> InterpolateRecordValues(const CRoadSectionRecords& records,
                                                  double chainage, int side) {
    const Records& sideRecords = records.getRecords(side);
    if (sideRecords.empty()) {
        return {0.0, 0.0};
    }
    const int r = records.findRecordIndex(chainage, side);
    if (r == 0 && sideRecords[0].chainage > chainage) {
        return {0.0, 0.0};
    }
    const std::pair<double, double> a(sideRecords[r].value1, sideRecords[r].value2);
    const int next = nextRecordTowards(sideRecords, r, chainage);
    // Beyond the last record there is nothing to blend with, so its values continue unchanged.
    if (next < 0) {
        return a;
    }
    const double k0 = sideRecords[r].chainage;
    const double t = (chainage - k0) / (sideRecords[next].chainage - k0);
    return {a.first * (1.0 - t) + sideRecords[next].value1 * t,
            a.second * (1.0 - t) + sideRecords[next].value2 * t};
}

} // namespace zem_math
