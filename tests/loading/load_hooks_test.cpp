#include <tests/support/trace_capture.h>

#include <gmock/gmock.h>

#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace zem_math {
namespace {

using testing::ElementsAre;

#ifdef _WIN32
HMODULE load() {
    return LoadLibraryA(ZEMMATH_LIBRARY_FILE);
}

void unload(HMODULE library) {
    FreeLibrary(library);
}
#else
void* load() {
    return dlopen(ZEMMATH_LIBRARY_FILE, RTLD_NOW);
}

void unload(void* library) {
    dlclose(library);
}
#endif

TEST(LoadHooks, TraceLoadingAndUnloadingButNoThread) {
    const test::TraceCapture trace;

    const auto library = load();
    ASSERT_NE(library, nullptr);
    std::thread([] {}).join();
    EXPECT_THAT(trace.lines, ElementsAre("init zemmath.dll"));

    unload(library);
    EXPECT_THAT(trace.lines, ElementsAre("init zemmath.dll", "shutdown zemmath.dll"));
}

} // namespace
} // namespace zem_math
