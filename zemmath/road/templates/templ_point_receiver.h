#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

class CCrossSectTemplPoint;

/// Receives the points of a template, or of the transition between two templates, from a link.
///
/// The mode says what a pair is: 0 a point of this link's template with the matching point of the
/// next link's (null when one template alone is produced); 1 a point that only the next template
/// has (`paired`) with the point of this template from which it starts; 2 a point that only this
/// template has with the point of the next template into which it runs. `point` belongs to the
/// link's chainage and `paired` to the next link's. `flag` is the producing link's end-of-region
/// flag.
class ZEMMATH_API CCrossSectTemplPointReceiver {
public:
    virtual ~CCrossSectTemplPointReceiver();
    virtual void receiveLeftPoint(int mode, const CCrossSectTemplPoint& point,
                                  const CCrossSectTemplPoint* paired, bool flag) = 0;
    virtual void receiveRightPoint(int mode, const CCrossSectTemplPoint& point,
                                   const CCrossSectTemplPoint* paired, bool flag) = 0;
};

} // namespace zem_math
