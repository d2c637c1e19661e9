#pragma once

/// \file
/// Four interfaces that a host implements for its own use. The library exports them so that host
/// modules share one definition, but never creates, calls or keeps an object of them. Only the
/// number and the order of their operations are fixed; what each operation means is the host's.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// A host interface with 25 operations.
class ZEMMATH_API IHostInterfaceA {
public:
    IHostInterfaceA();
    IHostInterfaceA(const IHostInterfaceA&) = default;
    IHostInterfaceA& operator=(const IHostInterfaceA&) = default;
    virtual ~IHostInterfaceA();

    virtual void operation1() = 0;
    virtual void operation2() = 0;
    virtual void operation3() = 0;
    virtual void operation4() = 0;
    virtual void operation5() = 0;
    virtual void operation6() = 0;
    virtual void operation7() = 0;
    virtual void operation8() = 0;
    virtual void operation9() = 0;
    virtual void operation10() = 0;
    virtual void operation11() = 0;
    virtual void operation12() = 0;
    virtual void operation13() = 0;
    virtual void operation14() = 0;
    virtual void operation15() = 0;
    virtual void operation16() = 0;
    virtual void operation17() = 0;
    virtual void operation18() = 0;
    virtual void operation19() = 0;
    virtual void operation20() = 0;
    virtual void operation21() = 0;
    virtual void operation22() = 0;
    virtual void operation23() = 0;
    virtual void operation24() = 0;
    virtual void operation25() = 0;
};

/// A host interface with 12 operations.
class ZEMMATH_API IHostInterfaceB {
public:
    IHostInterfaceB();
    IHostInterfaceB(const IHostInterfaceB&) = default;
    IHostInterfaceB& operator=(const IHostInterfaceB&) = default;
    virtual ~IHostInterfaceB();

    virtual void operation1() = 0;
    virtual void operation2() = 0;
    virtual void operation3() = 0;
    virtual void operation4() = 0;
    virtual void operation5() = 0;
    virtual void operation6() = 0;
    virtual void operation7() = 0;
    virtual void operation8() = 0;
    virtual void operation9() = 0;
    virtual void operation10() = 0;
    virtual void operation11() = 0;
    virtual void operation12() = 0;
};

/// A host interface with 10 operations.
class ZEMMATH_API IHostInterfaceC {
public:
    IHostInterfaceC();
    IHostInterfaceC(const IHostInterfaceC&) = default;
    IHostInterfaceC& operator=(const IHostInterfaceC&) = default;
    virtual ~IHostInterfaceC();

    virtual void operation1() = 0;
    virtual void operation2() = 0;
    virtual void operation3() = 0;
    virtual void operation4() = 0;
    virtual void operation5() = 0;
    virtual void operation6() = 0;
    virtual void operation7() = 0;
    virtual void operation8() = 0;
    virtual void operation9() = 0;
    virtual void operation10() = 0;
};

/// A host interface without operations of its own.
class ZEMMATH_API IHostInterfaceD {
public:
    IHostInterfaceD();
    IHostInterfaceD(const IHostInterfaceD&) = default;
    IHostInterfaceD& operator=(const IHostInterfaceD&) = default;
    virtual ~IHostInterfaceD();
};

} // namespace zem_math
