// Rows of cells appended to a grid, as the pages build their tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// The weights of a row of two equal columns.
constexpr int16_t EQUAL_TWO_COLUMNS[2] = {1, 1};

// Appends a row to the grid: its layout from the weights (null: even columns), each cell put in its column (a
// null cell leaves its column empty; a cell the grid refuses is deleted), and a row left without any cell kept
// as an empty row.
void append_grid_row(WM_GRID& grid, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights = nullptr);
// Appends a row of one cell holding the text broken into lines of the grid's width (a hyper text of the style
// prefix, "BLACK" for dark words), the row as tall as its lines: a long text is never cut.
void append_wrapped_text_row(WM_GRID& grid, const std::string& text, const char* style_prefix = "BLACK");
// A text cell of the style (its size comes from the grid).
WM_SCRIPT* grid_text_cell(const char* style, const std::string& text);
// Puts the cell into the grid at column and row; a cell the grid refuses is deleted.
void put_grid_cell(WM_GRID& grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* cell);
// Lays out the grid's row by the weights (null: even columns) and puts each cell into its column (a null cell
// leaves its column empty; a cell the grid refuses is deleted).
void put_grid_row(WM_GRID& grid, int32_t row, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights);
