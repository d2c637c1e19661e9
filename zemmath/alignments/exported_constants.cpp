#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/alignments/records/point_record.h>

// The library's own definitions of the constants of its exported classes, so that it exports them:
// a host that binds one to a reference links against these.

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr int CAlntV::kFits;
constexpr int CAlntV::kOverlapsPrevious;
constexpr int CAlntV::kNoElementData;
constexpr int CAlntV::kOverlapsNext;
constexpr std::uint32_t CAlntV::kWholeProfile;
constexpr int CVertAlntElemBase::kInside;
constexpr int CVertAlntElemBase::kBeforeStart;
constexpr int CVertAlntElemBase::kBeyondEnd;
constexpr std::uint32_t CVertAlntBase::kNoElement;
constexpr std::uint32_t CAlntHe::kNoIndex;
constexpr std::uint32_t CHorzAlntBase::kNoElement;
constexpr double CHorzAndVertAlnt::kChordTolerance;
constexpr double CHorzAndVertAlnt::kUnitScale;

constexpr std::int32_t TAlntPointRecord::kCodeCurveStart;
constexpr std::int32_t TAlntPointRecord::kCodeCurveEnd;
constexpr std::int32_t TAlntPointRecord::kCodeParallelogram;
constexpr std::int32_t TAlntPointRecord::kCodeClosed;
constexpr std::int32_t TAlntPointRecord::kCodeCircleThrough;
constexpr std::int32_t TAlntPointRecord::kCodeCircleAbout;
constexpr std::int32_t TAlntPointRecord::kCodeHidden;
// NOLINTEND(readability-redundant-declaration)
} // namespace zem_math
