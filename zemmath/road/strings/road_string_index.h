#pragma once

#include <zemmath/foundation/export.h>

#include <cstdint>
#include <vector>

namespace zem_math {

class CHorzAlntBase;
class CHorzAlntElemBase;
class CRoadBase;
class CRoadString;
class CRoadStringAlnt;
class CRoadStringSet;

/// One horizontal element of a road-string piece with the range of road chainages (metres) over
/// which it can lie across the road.
struct ZEMMATH_API CRoadStringIndexEntry {
    CRoadString* string = nullptr;
    CRoadStringAlnt* piece = nullptr;
    CHorzAlntElemBase* element = nullptr;
    double startChainage = 0.0;
    double endChainage = 0.0;
    /// The number of the piece in its index, from 0: equal for all entries of one piece and
    /// different for different pieces. It is the feature code of the piece's section points.
    std::uint32_t pieceNumber = 0;

    /// True when `chainage` lies between the ends or within 0.001 m of either.
    [[nodiscard]] bool containsChainage(double chainage) const;
};

/// The road-string index of a road: for every horizontal element of every piece of every road
/// string, the range of road chainages that its plan box projects to on the road's plan,
/// widened on each side by the span of the neighbouring element of the piece (its own span at an
/// end of the piece). A cross section at a chainage cuts only the elements whose range holds it.
///
/// The index is a heuristic. It holds pointers to the host's strings, pieces and elements and is
/// not told of changes: after editing a string or the road's plan the road's `clearCache` drops
/// it. Where the road crosses itself, or the extension of an end tangent, a short element can be
/// missed, since only the four corners of each element's box are projected.
class ZEMMATH_API CRoadStringBuilder {
public:
    /// An empty index for `road`, taking its plan and road-string set as they are now.
    explicit CRoadStringBuilder(const CRoadBase& road);
    CRoadStringBuilder(const CRoadStringBuilder&) = delete;
    CRoadStringBuilder& operator=(const CRoadStringBuilder&) = delete;
    virtual ~CRoadStringBuilder();

    /// Fills the entries anew. False, entries cleared, without a road plan or a road-string set;
    /// an index without entries is a success. Pieces without a plan, and elements whose box
    /// projects nowhere onto the road's plan, add no entries.
    bool build();

    [[nodiscard]] const std::vector<CRoadStringIndexEntry>& getEntries() const { return entries; }
    [[nodiscard]] const CRoadBase& getRoad() const { return road; }
    /// The road's plan and strings taken at construction; null when the road had none.
    ///@{
    [[nodiscard]] const CHorzAlntBase* getRoadAlignment() const { return roadAlignment; }
    [[nodiscard]] const CRoadStringSet* getStringSet() const { return stringSet; }
    ///@}

    /// Deletes `index`; the deleter of the road's index pointer.
    static void destroy(CRoadStringBuilder* index) noexcept;

private:
    void addPiece(CRoadString* string, CRoadStringAlnt* piece, std::uint32_t pieceNumber);

    const CRoadBase& road;
    const CHorzAlntBase* roadAlignment;
    const CRoadStringSet* stringSet;
    std::vector<CRoadStringIndexEntry> entries;
};

} // namespace zem_math
