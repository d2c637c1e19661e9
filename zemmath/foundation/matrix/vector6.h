#pragma once

namespace zem_math {

/// Six doubles, zero by default. Copies are plain component copies.
class TVector6 {
public:
    TVector6() = default;
    /// Six zeros, whatever `ignored` is.
    explicit TVector6(int /*ignored*/) {}
    TVector6(double v0, double v1, double v2, double v3, double v4, double v5)
        : values{v0, v1, v2, v3, v4, v5} {}
    /// Six zeros, whatever `ignored` is.
    TVector6& operator=(int /*ignored*/) { return *this = TVector6(); }

    double values[6] = {};
};

} // namespace zem_math
