// The load set from the entries of the load tabs: line loads over the element width, point loads in
// N, the partition allowance and the category load that act on the spans only.
#include "input/input.h"

float SketchCategoryLiveLoad = 0.0f;

float AreaToLineLoad(float areaLoad, float elementWidth) { return areaLoad * elementWidth / 100.0f; }

float PartitionAllowanceFor(int option, float elementWidth) {
    if (option == 1) return elementWidth * 0.8f / 100.0f;
    if (option == 2) return elementWidth * 1.2f / 100.0f;
    return 0.0f;
}

void PrepareWholeBeamLoads(const LoadEntryValues &entries, float fillArea) {
    FillDensity = entries.FillDensity;
    FillLineLoad = fillArea * 9.81f * FillDensity / 1000.0f;
    SnowLineLoad = AreaToLineLoad(entries.SnowAreaLoad, ElementWidth);
}

void PrepareFieldLoads(const LoadEntryValues &entries) {
    for (int k = 0; k < 7; ++k) {
        PointLoadsG[k] = entries.PointG[k] * 1000.0f;
        PointLoadPositionsG[k] = entries.PositionG[k];
    }
    for (int k = 0; k < 7; ++k) {
        PointLoadsQ[k] = entries.PointQ[k] * 1000.0f;
        PointLoadPositionsQ[k] = entries.PositionQ[k];
    }
    for (int k = 0; k < 7; ++k) LiveLineLoads[k] = AreaToLineLoad(entries.LiveAreaLoads[k], ElementWidth);
    LiveLoadInputMode = entries.LiveLoadMode;
    const bool byCategory = entries.LiveLoadMode == 0;
    EffectivePartitionLineLoad = byCategory ? PartitionLineLoad : 0.0f;
    SketchCategoryLiveLoad = byCategory ? CategoryLiveLineLoad : 0.0f;
    for (int k = 0; k < 7; ++k) ExtraDeadLineLoads[k] = AreaToLineLoad(entries.ExtraDeadAreaLoads[k], ElementWidth);
}
