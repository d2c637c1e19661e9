/*
 * Checks that host classes work through their interfaces, both for calls and for deletion.
 */
#include <zemmath/cogo/host/host_interfaces.h>

#include <gtest/gtest.h>

#include <memory>

namespace zem_math {
namespace {

bool gDestroyed = false;

class HostD : public IHostInterfaceD {
public:
    // The override compiles only if the interface's destructor is virtual, which deletion through
    // a base pointer requires.
    ~HostD() override { gDestroyed = true; }
};

class HostC : public IHostInterfaceC {
public:
    void operation1() override { ++calls; }
    void operation2() override {}
    void operation3() override {}
    void operation4() override {}
    void operation5() override {}
    void operation6() override {}
    void operation7() override {}
    void operation8() override {}
    void operation9() override {}
    void operation10() override { calls += 10; }
    int calls = 0;
};

TEST(HostInterfaces, HostObjectsAreCalledAndDeletedThroughTheInterface) {
    // The flag is global and outlives the test, so it is reset first.
    gDestroyed = false;
    std::unique_ptr<IHostInterfaceD> d = std::make_unique<HostD>();
    d.reset();
    EXPECT_TRUE(gDestroyed);

    HostC host;
    IHostInterfaceC& c = host;
    c.operation1();
    c.operation10();
    // operation1 adds 1 and operation10 adds 10, so 11 shows that each reached its own override.
    EXPECT_EQ(host.calls, 11);
}

} // namespace
} // namespace zem_math
