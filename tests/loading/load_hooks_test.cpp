#include <tests/support/trace_capture.h>

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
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

void* symbol(HMODULE library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(library, name));
}

void unload(HMODULE library) {
    FreeLibrary(library);
}
#else
void* load() {
    return dlopen(ZEMMATH_LIBRARY_FILE, RTLD_NOW);
}

void* symbol(void* library, const char* name) {
    return dlsym(library, name);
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

// A host that binds an exported function by name finds it in the library, not only in a header.
TEST(LoadHooks, ExportTheBearingOfADisplacementByName) {
    const test::TraceCapture trace;
    const auto library = load();
    ASSERT_NE(library, nullptr);

    using Bearing = double (*)(double, double);
    const auto bearing =
        reinterpret_cast<Bearing>(symbol(library, "_ZN8zem_math14GetSafeBearingEdd"));
    ASSERT_NE(bearing, nullptr);
    EXPECT_EQ(bearing(0.0, -10.0), 180.0);
    EXPECT_EQ(bearing(-10.0, 0.0), 270.0);
    unload(library);
}

/// A sink that ends the process with code 3 when it is called after its end: a call through a
/// dangling sink would otherwise go unseen, or crash only on some targets.
class MortalSink final : public zem_utils::TraceSink {
public:
    MortalSink() { alive = true; }
    MortalSink(const MortalSink&) = delete;
    MortalSink& operator=(const MortalSink&) = delete;
    ~MortalSink() override { alive = false; }

    void write(zem_utils::TraceChannel /*channel*/, const char* /*line*/) override {
        if (!alive) {
            std::_Exit(3);
        }
    }

    static inline std::atomic<bool> alive{false};
};

// The host installs a sink and never takes it back; the library unloads when the process ends,
// after the host's statics and its `main`'s locals are gone, and writes its shutdown line then.
TEST(LoadHooksDeathTest, NeverCallASinkThatEndedBeforeTheLibraryUnloads) {
    EXPECT_EXIT(
        {
            ASSERT_NE(load(), nullptr);
            static MortalSink sink;
            zem_utils::setTraceSink(&sink);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            ASSERT_NE(load(), nullptr);
            {
                MortalSink sink;
                zem_utils::setTraceSink(&sink);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(LoadHooks, ASinkThatEndsWhileAnotherIsInstalledLeavesThatOne) {
    test::TraceCapture trace;
    {
        MortalSink replaced;
        zem_utils::setTraceSink(&replaced);
        zem_utils::setTraceSink(&trace);
    }
    zem_utils::traceSummary("after");
    EXPECT_THAT(trace.lines, ElementsAre("after"));
}

} // namespace
} // namespace zem_math
