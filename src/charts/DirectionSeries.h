#pragma once
// The series of a wind-direction graph. A calm record (0 to 0.2 m/s) has no
// direction of its own worth drawing, so it takes the direction of the last
// record before it that has a speed; the graph then plots 360 - degrees, so
// that on the direction axis (0 at the bottom, labelled N W S E N) north
// stands at the top and each point at the label of its own direction.
#include "viewdata/SeriesStats.h"

namespace orvane {

// A speed from 0 up to and including 0.2 (single precision) is calm here.
bool IsCalmSpeed(float speed);

// Fills calm entries in place: for i = 1 to the last speed, a calm entry
// takes the direction of the nearest earlier entry whose speed is 0 or more
// (missing speeds are passed over; a run of calm entries carries the
// direction of the entry before the run). Entry 0, and a calm entry without
// such a predecessor, keep their own direction. Speeds are not changed.
void FillCalmDirections(const Series& speeds, Series& directions);

// 360 - d for each direction d in 0..360; other values (-999) unchanged.
Series PlottedDirections(const Series& degrees);

}  // namespace orvane
