#pragma once
// A grid printed as a ruled table with the texts it shows. Columns share
// the table's width equally; each text is centred in its cell, at 9 points
// or, when it does not fit with an eighth of its height to spare at either
// side, at the largest whole size below that does (at 1 point it prints all
// the same). A merged cell of the grid is one cell on paper: no rule runs
// through it and its text is centred on the whole of it (on the part of it
// that a page holds). The rules are drawn in the surface's pen colour and
// width.
#include "platform/DrawSurface.h"
#include "print/PrintSnapshot.h"

namespace orvane {

// Pages at most a paged table may take; a table that would need more is a
// fault of its data.
inline constexpr int kMaxTablePages = 1000;

// A full-width table (0.8 W from L) from the current y down to 0.9 H, then
// on as many further pages as it needs, each starting at T with the
// heading rows again (rows 0 and 1, and every further fixed row of the
// grid, such as the row that names the site of each column) and at least
// one row of data. Rows are the grid's row height apart. When it takes
// more than one page, each page carries "Page n" two lines above T.
void PrintGridPaged(platform::DrawSurface& s, const GridTexts& grid);

// A narrow table (a quarter of 0.8 W less 710 / 4, 255 right of L) from the
// current y down to exactly 0.9 H on the current page: the rows share that
// height equally.
void PrintGridFitted(platform::DrawSurface& s, const GridTexts& grid);

}  // namespace orvane
