#pragma once

#include <zemmath/stationing/iterator/chainage_iterator.h>

#include <cstdint>
#include <vector>

namespace zem_math::test {

/// The host's side of a chainage walk: it hands out two alignments and an interval, and counts
/// the notifications it gets.
class HostIterator final : public CChainageIterator {
public:
    HostIterator(CHorzAlntBase* horizontal, CVertAlntBase* vertical, double stationInterval)
        : horz(horizontal), vert(vertical), interval(stationInterval) {}

    void HostOperation() override {}
    void OnPositionChanged() override { ++notifications; }
    [[nodiscard]] CHorzAlntBase* getHorzAlnt() const override { return horz; }
    [[nodiscard]] CVertAlntBase* getVertAlnt() const override { return vert; }
    [[nodiscard]] double getStationInterval() const override { return interval; }

    CHorzAlntBase* horz;
    CVertAlntBase* vert;
    double interval;
    int notifications = 0;
};

/// One stop of a walk: chainage in metres and the word of its kinds.
struct Stop {
    double chainage;
    std::uint32_t kinds;
};

/// Up to `count` stops in the direction given, fewer when a step answers false.
inline std::vector<Stop> walk(CChainageIterator& iterator, bool forward, int count) {
    std::vector<Stop> stops;
    for (int i = 0; i < count; ++i) {
        double chainage = 0.0;
        CTypeOfChainage kinds;
        if (!iterator.GetNextChainage(chainage, kinds, forward, true)) {
            break;
        }
        stops.push_back({chainage, kinds.getWord()});
    }
    return stops;
}

} // namespace zem_math::test
