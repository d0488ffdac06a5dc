// Fitting a design to an area.
#include "rules/DesignFit.h"

#include <algorithm>
#include <cmath>

namespace tandoro {

DesignFit FitDesign(int designWidth, int designHeight, int areaWidth, int areaHeight)
{
    designWidth = std::max(designWidth, 1);
    designHeight = std::max(designHeight, 1);
    areaWidth = std::max(areaWidth, 1);
    areaHeight = std::max(areaHeight, 1);
    DesignFit fit;
    // The tighter side decides: a 600 × 450 design in a 1200 × 1000 area has ratios 2.0 and about
    // 2.22, so Scale is 2.0, the size 1200 × 900 and Top 50.
    fit.Scale = std::max(1.0,
                         std::min(static_cast<double>(areaWidth) / designWidth,
                                  static_cast<double>(areaHeight) / designHeight));
    fit.Width = ScaledEdge(designWidth, fit.Scale);
    fit.Height = ScaledEdge(designHeight, fit.Scale);
    // At scale 1 the design may exceed the area; the negative remainder then becomes 0 instead of
    // an offset past the edge.
    fit.Left = std::max(0, (areaWidth - fit.Width) / 2);
    fit.Top = std::max(0, (areaHeight - fit.Height) / 2);
    return fit;
}

int ScaledEdge(int designEdge, double scale)
{
    return static_cast<int>(std::lround(designEdge * scale));
}

}  // namespace tandoro
