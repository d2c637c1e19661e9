/*
 * Supplies the shared queries over host-provided road strings: look-up by name, bounding boxes and
 * a piece's start chainage. Boxes are gathered bottom up, from the plans of the pieces into a
 * string's box and from the strings' boxes into the set's box, with missing objects and empty
 * boxes skipped at both levels.
 */
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/foundation/plane/min_max_box.h>
#include <zemmath/road/strings/road_string.h>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CRoadStringSet);
ZEMMATH_DEFINE_TYPED_OBJECT(CRoadString);
ZEMMATH_DEFINE_TYPED_OBJECT(CRoadStringAlnt, CHorzAndVertAlntBase);

CRoadStringSet::~CRoadStringSet() = default;

CRoadString* CRoadStringSet::findStringByName(const zem_utils::String& name) const {
    const int count = getNumberOfStrings();
    for (int i = 0; i < count; ++i) {
        CRoadString* string = getString(i);
        // A null entry is passed over rather than ending the search, so gaps in the host's
        // numbering do not hide later strings.
        if (string != nullptr && string->getName().compare(name) == 0) {
            return string;
        }
    }
    return nullptr;
}

void CRoadStringSet::getBoundingBox(C2DMinMaxBox& box) const {
    // Starts from a fresh box, so whatever the caller's box held before does not leak into the
    // union.
    box = C2DMinMaxBox();
    const int count = getNumberOfStrings();
    for (int i = 0; i < count; ++i) {
        const CRoadString* string = getString(i);
        if (string == nullptr) {
            continue;
        }
        C2DMinMaxBox part;
        string->getBoundingBox(part);
        // A string whose pieces have no plan leaves its box empty, and an empty box has no
        // meaningful corners to add.
        if (!part.isEmpty()) {
            box.add(part.getBottomLeft(), part.getTopRight());
        }
    }
}

CRoadString::~CRoadString() = default;

void CRoadString::getBoundingBox(C2DMinMaxBox& box) const {
    box = C2DMinMaxBox();
    const int count = getNumberOfAlignments();
    for (int i = 0; i < count; ++i) {
        const CRoadStringAlnt* piece = getAlignment(i);
        const CHorzAlntBase* plan = piece != nullptr ? piece->getHorzAlnt() : nullptr;
        if (plan == nullptr) {
            continue;
        }
        const C2DMinMaxBox part = plan->getBoundingBox();
        if (!part.isEmpty()) {
            box.add(part.getBottomLeft(), part.getTopRight());
        }
    }
}

CRoadStringAlnt::~CRoadStringAlnt() = default;

double CRoadStringAlnt::getStartChainage() const {
    const CHorzAlntBase* plan = getHorzAlnt();
    return plan != nullptr ? plan->getStartChainage() : 0.0;
}

} // namespace zem_math
