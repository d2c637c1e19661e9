// A host that loads the library. Run it with ZEMUTILS_TRACE=1 to see the library's trace lines.

#include <zemmath/foundation/typed_object.h>

#include <cstdio>

int main() {
    std::puts("zemmath is loaded");
}
