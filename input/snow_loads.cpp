// Snow: the characteristic ground snow load of the DIN zones from the altitude, and the duration
// class and combination factors of snow that follow from the altitude.
#include "input/input.h"

namespace {

struct SnowZoneRow {
    float Factor;    // 1.25 for the zones "1a" and "2a"
    float Base;
    float Slope;
    float Minimum;
};

// Zones "1", "1a", "2", "2a", "3" in the order of the zone list.
const SnowZoneRow SnowZones[5] = {
    {1.0f, 0.19f, 0.91f, 0.65f},
    {1.25f, 0.19f, 0.91f, 0.8125f},
    {1.0f, 0.25f, 1.91f, 0.85f},
    {1.25f, 0.25f, 1.91f, 1.0625f},
    {1.0f, 0.31f, 2.91f, 1.10f},
};

} // namespace

bool SnowGroundLoadDin(int zoneItem, int32_t altitude, float *groundLoad) {
    if (zoneItem < 0 || zoneItem > 4) return false;
    const SnowZoneRow &row = SnowZones[zoneItem];
    const float ratio = (static_cast<float>(altitude) + 140.0f) / 760.0f;
    const float z = ratio * ratio;
    float sk = row.Base + row.Slope * z;
    if (row.Factor != 1.0f) sk = row.Factor * sk;
    if (sk < row.Minimum) sk = row.Minimum;
    *groundLoad = sk;
    return true;
}

SnowDurationValues SnowDurationForAltitude(int32_t altitude) {
    if (altitude > 1000) return {3, 311, 0.7f, 0.2f};
    return {2, 310, 0.5f, 0.0f};
}
