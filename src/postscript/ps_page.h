// Page geometry of a PostScript document: margin box, drawing area, title
// band, the pedigree's extent and its mapping onto the page.
#ifndef QUILMARK_POSTSCRIPT_PS_PAGE_H
#define QUILMARK_POSTSCRIPT_PS_PAGE_H

#include <ostream>

#include "postscript/ps_settings.h"

// Page layout of the last document; page units (1/720 inch) unless said.
extern int page_left;       // left edge of the margin box: the margin m
extern int page_bottom;     // bottom edge of the margin box: m
extern int page_right;      // right edge of the margin box
extern int page_top;        // top edge of the margin box
extern int draw_top;        // top of the drawing area, below the title band
extern int draw_bottom;     // bottom of the drawing area: m
extern int map_x0;          // page x of the pedigree's smallest x
extern int map_x1;          // page x of its largest x
extern int map_y0;          // page y of its smallest y
extern int map_y1;          // page y of its largest y
extern int title_height;    // height of the title band; 0 without a title
extern float bound_xmin;    // world units: smallest x of the pedigree
extern float bound_xmax;    // largest x
extern float bound_ymin;    // smallest y
extern float bound_ymax;    // largest y
extern int frame_gap;       // 1/100 of the drawing area's smaller side

// Computes the page layout, writes the header and the title, and, with
// elbow room on, spreads the rows and maps again. The caller saves and
// restores the positions around it when elbow room is on.
void layout_ps_page(std::ostream &out, const char *creator,
                    const PsSettings &s);

// Page x (y) of a world x (y) under the last layout, unrounded.
long double map_ps_x(float x);
long double map_ps_y(float y);

#endif
