#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

class CAlntHeArc;
class CAlntHeIp;
class CAlntHeSegment;
class CAlntHeSpiral;
class CAlntHiddenHeSegment;

/// A visitor over the horizontal element classes, which the host implements: an element's
/// `Accept` calls the operation of its own class and passes the answer back.
class ZEMMATH_API CAlntElemVisitor {
public:
    virtual ~CAlntElemVisitor();

    virtual bool visitIp(const CAlntHeIp& element) = 0;
    virtual bool visitSpiral(const CAlntHeSpiral& element) = 0;
    virtual bool visitArc(const CAlntHeArc& element) = 0;
    virtual bool visitHiddenSegment(const CAlntHiddenHeSegment& element) = 0;
    virtual bool visitSegment(const CAlntHeSegment& element) = 0;

protected:
    CAlntElemVisitor() = default;
    CAlntElemVisitor(const CAlntElemVisitor&) = default;
    CAlntElemVisitor& operator=(const CAlntElemVisitor&) = default;
};

} // namespace zem_math
