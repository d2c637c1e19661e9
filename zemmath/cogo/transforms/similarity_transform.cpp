/*
 * Stores the parameters of a similarity: the constructor and `reset` start from the member
 * defaults, and `set` decides whether a new scale is taken over.
 */
#include <zemmath/cogo/transforms/similarity_transform.h>
#include <zemmath/foundation/scalar/tolerance.h>

namespace zem_math {

CHorzSimilarityTransform::CHorzSimilarityTransform(double newScale,
                                                   const C2DPoint& newSourceCentroid,
                                                   const C2DPoint& newTranslation,
                                                   const CPlaneAngle& newRotation) {
    set(newScale, newSourceCentroid, newTranslation, newRotation);
}

void CHorzSimilarityTransform::reset() {
    *this = CHorzSimilarityTransform();
}

void CHorzSimilarityTransform::set(double newScale, const C2DPoint& newSourceCentroid,
                                   const C2DPoint& newTranslation, const CPlaneAngle& newRotation) {
    // A zero scale would collapse the plane to one point. Passing 0 to an object with scale 2
    // keeps 2, while the constructor, starting from the default, ends with 1.
    if (!isZero(newScale)) {
        scale = newScale;
    }
    rotationAngle = newRotation;
    sourceCentroid = newSourceCentroid;
    translation = newTranslation;
}

} // namespace zem_math
