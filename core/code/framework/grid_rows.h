// Rows of cells appended to a grid, as the pages build their tables, and the fitting of the texts into their
// cells.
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
// prefix, "BLACK" for dark words), the row as tall as its lines: a long text is never cut. With room_of, the row
// is as tall as that text would need when it needs more, so that the rows below stand where they stand under
// the longest of a page's texts.
void append_wrapped_text_row(WM_GRID& grid, const std::string& text, const char* style_prefix = "BLACK",
                             const std::string& room_of = "");
// A text cell of the style (its size comes from the grid).
WM_SCRIPT* grid_text_cell(const char* style, const std::string& text);
// Puts the cell into the grid at column and row; a cell the grid refuses is deleted.
void put_grid_cell(WM_GRID& grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* cell);
// Lays out the grid's row by the weights (null: even columns) and puts each cell into its column (a null cell
// leaves its column empty; a cell the grid refuses is deleted).
void put_grid_row(WM_GRID& grid, int32_t row, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights);

// The label's or button's font made smaller, a size at a time down to 8, until a line of its text fits the
// height (boxes that keep their places whatever font the skin gives their styles).
void fit_font_to_height(WM_SCREEN_OBJECT& object, int32_t height);
// The same, until a line of it fits the width too (a width of 0 is not looked at).
void fit_font_to_box(WM_SCREEN_OBJECT& object, int32_t width, int32_t height);
// Every cell of the grid fitted to its rows' height and its column's width; every grid under the object so.
void fit_grid_fonts(WM_GRID& grid);
void fit_grid_fonts_under(WM_SCREEN_OBJECT& object);

// Whether the text is a figure: digits with the signs figures carry ("103", ".300", "31.91", "-1.5",
// ".333/.538/1.000", "45.2"), no letters. A figure is never cut: it loses digits.
bool is_figure_text(const char* text);
// Every figure of the grid given its whole width: a column whose figures need more room than it has (with the
// scroll bar shown) takes it from the grid's columns of shares, each row layout of the grid on its own; the
// figures that the whole grid still cannot hold get smaller fonts. Every grid under the object so.
void fit_grid_columns_to_figures(WM_GRID& grid);
void fit_grid_columns_to_figures_under(WM_SCREEN_OBJECT& object);
