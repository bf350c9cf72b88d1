/* The one copy of stb_truetype's code in the program: the font's tables and
   outlines (engine/render/outline_coverage.cpp rasterises them). */
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
