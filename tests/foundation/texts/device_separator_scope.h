#pragma once

#include <zemutils/device_separators.h>

namespace zem_math::test {

/// Sets the device's separators for one test and restores the defaults afterwards.
class DeviceSeparatorScope {
public:
    explicit DeviceSeparatorScope(const wchar_t* decimal, const wchar_t* group = L".") {
        zem_utils::setDeviceSeparators(decimal, group);
    }
    ~DeviceSeparatorScope() { zem_utils::setDeviceSeparators(L".", L","); }
    DeviceSeparatorScope(const DeviceSeparatorScope&) = delete;
    DeviceSeparatorScope& operator=(const DeviceSeparatorScope&) = delete;
};

} // namespace zem_math::test
