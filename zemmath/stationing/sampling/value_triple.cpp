/*
 * Reduces a vertical element to three points: start, end and tangent intersection. The element
 * type first decides which element supplies them, the given one or a part of it, and the values
 * are then read from that element alone.
 */
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/alignments/vertical/vertical_straight_with_arc.h>
#include <zemmath/stationing/sampling/value_triple.h>

namespace zem_math {
namespace {

/// The element whose key values stand for `element`, or null.
const CAlntVe* keyElementOf(const CVertAlntElemBase& element) {
    switch (element.getType()) {
    case EAlntVeSegment:
    case EAlntVeParabola:
    case EAlntVeArcCurve:
        return CAlntVe::castFrom(&element);
    case EAlntVeTwoPart: {
        const CVerticalLSElement* twoPart = CVerticalLSElement::castFrom(&element);
        // The part belongs to `element`, so the returned pointer is good only while `element`
        // lives.
        return twoPart != nullptr ? twoPart->getSecondPart() : nullptr;
    }
    case EAlntVeLineWithArc: {
        const CAlntVeLsWithArc* withArc = CAlntVeLsWithArc::castFrom(&element);
        return withArc != nullptr ? &withArc->getArc() : nullptr;
    }
    default:
        return nullptr;
    }
}

} // namespace

bool TValueTriple::getValueTriple(const CVertAlntElemBase& element, TValueTriple& triple) {
    const CAlntVe* key = keyElementOf(element);
    // Validity is tested on the chosen part, not on the composite element around it.
    if (key == nullptr || !key->isValid()) {
        return false;
    }
    CVerticalElementData record;
    double startChainage = 0.0;
    // Everything that can fail is done before the first write, so on false `triple` still has its
    // former contents.
    if (!key->getAsElementData(record) || !key->getStartChainage(startChainage)) {
        return false;
    }
    triple.start.chainage = startChainage;
    triple.start.value = key->getStartHeight();
    triple.end.chainage = key->getEndChainageValue();
    triple.end.value = key->getEndHeight();
    triple.intersection.chainage = record.pviChainage;
    triple.intersection.value = record.height;
    return true;
}

} // namespace zem_math
