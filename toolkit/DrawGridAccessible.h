// What assistive technology sees of a draw grid: a table whose cells are its children.
#pragma once

namespace tandoro {

// Makes every TDrawGrid a table to assistive technology, with a child per cell, numbered row
// by row. A cell's name is the grid's cellName and it has no description, value or help of
// its own, so the grid's owner alone decides what a reader may learn of a cell. Safe to call
// more than once; the grid calls it as it is made.
void InstallDrawGridAccessibility();

}  // namespace tandoro
