// Load preparation: line loads over the element width, point loads in N, partition allowance, and
// the category load and partition allowance only in category mode.
#include "input/input.h"

#include <gtest/gtest.h>

namespace {

// PrepareFieldLoads and PrepareWholeBeamLoads take these globals as input, so SetUp writes them
// before each test. A width of 62.5 cm counts as 0.625 m, the factor that turns kN/m2 into kN/m.
class LoadPreparation : public ::testing::Test {
protected:
    void SetUp() override {
        ElementWidth = 62.5f;
        PartitionLineLoad = 0.5f;
        CategoryLiveLineLoad = 1.25f;
    }
};

TEST_F(LoadPreparation, AreaLoadOf15OnSpanTwoOverAWidthOf625cmIs09375kNPerMetre) {
    LoadEntryValues v;
    v.ExtraDeadAreaLoads[2] = 1.5f;
    PrepareFieldLoads(v);
    // 1.5 kN/m2 * 62.5 / 100 = 0.9375 kN/m. The neighbouring field stays at exactly 0, so the load
    // has not spread to other spans.
    EXPECT_FLOAT_EQ(ExtraDeadLineLoads[2], 0.9375f);
    EXPECT_EQ(ExtraDeadLineLoads[1], 0.0f);
}

TEST_F(LoadPreparation, PointLoadsAreTakenInNewtonsWithTheirPositionsInMillimetres) {
    LoadEntryValues v;
    v.PointG[0] = 2.5f;
    v.PositionG[0] = 300.0f;
    // An uplift load keeps its sign through the conversion: -1.25 kN becomes -1250 N.
    v.PointQ[6] = -1.25f;
    v.PositionQ[6] = 50.0f;
    PrepareFieldLoads(v);
    EXPECT_EQ(PointLoadsG[0], 2500.0f);
    EXPECT_EQ(PointLoadPositionsG[0], 300.0f);
    EXPECT_EQ(PointLoadsQ[6], -1250.0f);
    EXPECT_EQ(PointLoadPositionsQ[6], 50.0f);
}

TEST_F(LoadPreparation, FreeImposedLoadsPerFieldAndNoCategoryOrPartitionInFreeMode) {
    LoadEntryValues v;
    v.LiveLoadMode = 1;
    v.LiveAreaLoads[6] = 4.0f;
    PrepareFieldLoads(v);
    EXPECT_FLOAT_EQ(LiveLineLoads[6], 2.5f);
    EXPECT_EQ(EffectivePartitionLineLoad, 0.0f);
    EXPECT_EQ(SketchCategoryLiveLoad, 0.0f);
    EXPECT_EQ(LiveLoadInputMode, 1);
}

TEST_F(LoadPreparation, CategoryModeCarriesThePartitionAllowanceAndTheCategoryLoad) {
    LoadEntryValues v;
    // The default entry values stand for category mode, so nothing is set here before the call.
    PrepareFieldLoads(v);
    EXPECT_EQ(EffectivePartitionLineLoad, 0.5f);
    EXPECT_EQ(SketchCategoryLiveLoad, 1.25f);
}

TEST_F(LoadPreparation, SnowAndFillActOnTheWholeBeam) {
    LoadEntryValues v;
    v.SnowAreaLoad = 0.8f;
    v.FillDensity = 1400.0f;
    PrepareWholeBeamLoads(v, 0.02f);
    EXPECT_FLOAT_EQ(SnowLineLoad, 0.5f);
    EXPECT_EQ(FillDensity, 1400.0f);
    // The product of metres, 9.81 and kg/m3 is in N/m2 and needs the 1000 for kN. It is worked out
    // in double, hence the tolerance.
    EXPECT_NEAR(FillLineLoad, 0.02 * 9.81 * 1400 / 1000, 1e-6);  // 0.27468 kN/m
}

// The width is an argument here, so the fixture's globals are not needed. Option 1 gives 0.8 *
// 0.625 = 0.5, option 2 gives 1.2 * 0.625 = 0.75, and option 0 means no allowance.
TEST(PartitionAllowance, Of080And120kNPerSquareMetreOverTheElementWidth) {
    EXPECT_FLOAT_EQ(PartitionAllowanceFor(1, 62.5f), 0.5f);
    EXPECT_FLOAT_EQ(PartitionAllowanceFor(2, 62.5f), 0.75f);
    EXPECT_EQ(PartitionAllowanceFor(0, 62.5f), 0.0f);
    EXPECT_FLOAT_EQ(PartitionAllowanceFor(1, 100.0f), 0.8f);
}

} // namespace
