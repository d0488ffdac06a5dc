// The scale at which a window's design fills an area: the largest that fits, centred.
#pragma once

namespace tandoro {

// Where a design of DesignWidth × DesignHeight pixels lands when shown at Scale in an area:
// its top-left corner at (Left, Top) in the area, Width × Height pixels large. Scale is the
// largest at which the whole design fits (never below 1, so a design is never shrunk: an area
// smaller than the design has it shown at its own size from the area's top-left corner); the
// space left over is shared evenly, the odd pixel going right and below.
struct DesignFit {
    double Scale = 1.0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Design and area sizes in pixels, each at least 1 (anything smaller counts as 1).
DesignFit FitDesign(int designWidth, int designHeight, int areaWidth, int areaHeight);

// A design coordinate at the scale, rounded half away from zero: a rectangle's edges are scaled
// one by one, so rectangles that meet in the design meet when scaled, with no gap or overlap.
int ScaledEdge(int designEdge, double scale);

}  // namespace tandoro
