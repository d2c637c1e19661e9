/*
 * Pins down how the scale settings turn height, grid scale and explicit factor into one combined
 * factor. The state bits decide which fields count, and a record without them has its factor
 * reinterpreted as a height by the first query. A query can therefore change the record, and its
 * order relative to reading the fields matters.
 */
#include <zemmath/cogo/reductions/scale_factor_settings.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(ScaleFactorSettings, FirstQueryMovesTheFactorIntoTheHeight) {
    CScaleFactorSettings settings;
    settings.factor = 250.0;
    settings.enabled = 1;
    // No state bit is set yet, so 250 is read as a height. The radius argument 0 stands for
    // 6371000, which gives about 1.0000392.
    EXPECT_DOUBLE_EQ(settings.getCombinedFactor(1.0, 0.0), 1.0 + 250.0 / 6371000.0);
    EXPECT_EQ(settings.height, 250.0);
    EXPECT_EQ(settings.factor, 1.0);
    EXPECT_EQ(settings.gridScale, 1.0);
    EXPECT_EQ(settings.state, CScaleFactorSettings::kHeightValid);
    EXPECT_TRUE(settings.usesElevationFactor());
    EXPECT_DOUBLE_EQ(settings.scaleDistance(1000.0), 1000.0 * (1.0 + 250.0 / 6371000.0));

    CScaleFactorSettings disabled;
    // Being disabled forces the results to 1, yet the query still moves 250 into the height.
    disabled.factor = 250.0;
    EXPECT_EQ(disabled.getCombinedFactor(1.0, 0.0), 1.0);
    EXPECT_EQ(disabled.getElevationFactor(0.0), 1.0);
    EXPECT_FALSE(disabled.usesElevationFactor());
    EXPECT_EQ(disabled.height, 250.0);
}

TEST(ScaleFactorSettings, GridScaleHeightAndExplicitFactor) {
    CScaleFactorSettings settings;
    settings.enabled = 1;
    settings.gridScale = 0.9996;
    settings.height = 500.0;
    settings.state = CScaleFactorSettings::kHeightValid | CScaleFactorSettings::kGridScaleValid;
    // The elevation factor is divided by the grid scale: 1.0000785 / 0.9996 is about 1.0004787.
    EXPECT_DOUBLE_EQ(settings.getCombinedFactor(1.0, 0.0), (1.0 + 500.0 / 6371000.0) / 0.9996);
    // The argument is the radius, so 2 gives 251; the grid scale does not enter here.
    EXPECT_DOUBLE_EQ(settings.getElevationFactor(2.0), 1.0 + 500.0 / 2.0);

    // A grid scale below 0.01 counts as 1.
    settings.gridScale = 0.005;
    EXPECT_DOUBLE_EQ(settings.getCombinedFactor(1.0, 0.0), 1.0 + 500.0 / 6371000.0);

    // An explicit factor is the combined factor; the "elevation factor" is then scale / factor.
    settings.state = CScaleFactorSettings::kExplicitFactor | CScaleFactorSettings::kGridScaleValid;
    settings.factor = 1.0002;
    settings.gridScale = 0.9996;
    EXPECT_FALSE(settings.usesElevationFactor());
    EXPECT_EQ(settings.getCombinedFactor(1.0, 0.0), 1.0002);
    EXPECT_DOUBLE_EQ(settings.getElevationFactor(0.0), 0.9996 / 1.0002);

    // A grid scale without a height or a factor changes nothing.
    settings.state = CScaleFactorSettings::kGridScaleValid;
    // Height 500 and factor 1.0002 are still stored, but their bits are clear, so they are
    // ignored.
    EXPECT_EQ(settings.getCombinedFactor(1.0, 0.0), 1.0);
}

} // namespace
} // namespace zem_math
