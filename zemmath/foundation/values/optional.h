#pragma once

#include <zemutils/guard.h>

namespace zem_math {

/// A value with a flag that says whether it has been set.
///
/// Reading an unset value is not fatal: it reports an assertion to the trace log and gives what is
/// stored, which is the last value held, or `T()` if there has been none.
template <typename T>
class TOptional {
public:
    TOptional() = default;
    explicit TOptional(const T& initial) : value(initial), initialised(true) {}

    /// The value of `other` is copied only when it is set.
    ///@{
    TOptional(const TOptional& other) { *this = other; }
    TOptional& operator=(const TOptional& other) {
        if (other.initialised) {
            value = other.value;
        }
        initialised = other.initialised;
        return *this;
    }
    ///@}

    bool isSet() const { return initialised; }

    void set(const T& newValue) {
        value = newValue;
        initialised = true;
    }

    /// Clears the flag and leaves the stored value.
    void reset() { initialised = false; }

    const T& get() const {
        reportIfUnset(kGetAssertionLine);
        return value;
    }

    /// The value, writable. Writing through it does not set the flag.
    T& getRef() {
        reportIfUnset(kGetRefAssertionLine);
        return value;
    }

private:
    // The places by which the two reports are known in a trace log: fixed texts that hosts match,
    // not the name and lines of this file.
    static constexpr const char* kAssertionHeader = "zem_traits";
    static constexpr int kGetRefAssertionLine = 525;
    static constexpr int kGetAssertionLine = 531;

    void reportIfUnset(int line) const {
        if (!initialised) {
            zem_utils::reportAssertion(kAssertionHeader, line, "");
        }
    }

    T value{};
    bool initialised = false;
};

} // namespace zem_math
