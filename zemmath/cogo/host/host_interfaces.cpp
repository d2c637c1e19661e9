/*
 * Defines the special members outside the header; under the Itanium C++ ABI the out-of-line
 * destructor also anchors each class's vtable here.
 */
#include <zemmath/cogo/host/host_interfaces.h>

namespace zem_math {

IHostInterfaceA::IHostInterfaceA() = default;
IHostInterfaceA::~IHostInterfaceA() = default;

IHostInterfaceB::IHostInterfaceB() = default;
IHostInterfaceB::~IHostInterfaceB() = default;

IHostInterfaceC::IHostInterfaceC() = default;
IHostInterfaceC::~IHostInterfaceC() = default;

IHostInterfaceD::IHostInterfaceD() = default;
IHostInterfaceD::~IHostInterfaceD() = default;

} // namespace zem_math
