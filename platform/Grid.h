#pragma once
// The flex grid: a table of text cells addressed by row and column, whose
// first FixedRows rows and FixedCols columns are ordinary cells drawn like
// headings (row 0's headings are TextMatrix(0, c)). The fixed rows stay in
// view while the other rows scroll beneath them: they are drawn by a strip
// above the scrolling cells, at negative heights in the viewport's
// coordinates (visualRect and clicks use the same coordinates). The user cannot edit a
// cell in place; editors are separate controls laid over the current cell
// (CellLeft, CellTop, CellWidth, CellHeight). A user's click on a fixed cell
// does not move the current cell. Widths and heights are in twips.

#include <QColor>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/KeptEntry.h"

namespace lagwell::platform {

// Horizontal placement; every cell is centred vertically. General puts numbers
// at the right and other text at the left.
enum class Align { General, Left, Center, Right };

class Grid : public Control<QTableWidget> {
    Q_OBJECT
public:
    explicit Grid(const std::string& name, QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    // Growing adds empty rows at the end, shrinking drops the last rows.
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);
    int FixedRows() const { return mFixedRows; }
    void SetFixedRows(int rows);
    int FixedCols() const { return mFixedCols; }
    void SetFixedCols(int cols);

    std::string TextMatrix(int row, int col) const;
    // Clears the cell's data as well: the data belongs to the text it came with.
    void SetTextMatrix(int row, int col, const std::string& text);
    // A number kept with a cell and moved with its row; none until set.
    std::optional<int32_t> CellData(int row, int col) const;
    void SetCellData(int row, int col, std::optional<int32_t> data);
    // A cell's entry behind a text written in its place; it moves with its
    // row and ends with the next SetTextMatrix of the cell.
    std::optional<KeptEntry> KeptCell(int row, int col) const;
    void ShowInPlaceOf(int row, int col, const std::string& text, KeptEntry entered);

    // The current cell; the editors and the Cell... properties act on it.
    int Row() const { return mRow; }
    void SetRow(int row);
    int Col() const { return mCol; }
    void SetCol(int col);
    // The cell under the mouse at the last press, -1 outside the cells.
    int MouseRow() const { return mMouseRow; }
    int MouseCol() const { return mMouseCol; }

    int32_t ColWidth(int col) const;
    void SetColWidth(int col, int32_t twips);
    Align ColAlignment(int col) const;
    void SetColAlignment(int col, Align align);
    // The current cell's own alignment, which overrides its column's.
    Align CellAlignment() const;
    void SetCellAlignment(Align align);
    int32_t RowHeight(int row) const;
    void SetRowHeight(int row, int32_t twips);
    int32_t RowHeightMin() const { return mRowHeightMin; }
    void SetRowHeightMin(int32_t twips);

    // A cell without a colour of its own reads as BackColor (fixed cells:
    // BackColorFixed).
    QColor CellBackColor() const { return CellBackColor(mRow, mCol); }
    void SetCellBackColor(const QColor& color) { SetCellBackColor(mRow, mCol, color); }
    QColor CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, const QColor& color);
    QColor BackColor() const { return palette().color(QPalette::Base); }
    QColor BackColorFixed() const { return palette().color(QPalette::Button); }

    // Sorts the rows below the fixed rows by one column: numbers by value and
    // before other text, other text without regard to case; rows with equal
    // keys keep their order. Whole rows move, colours included.
    void Sort(int col, bool ascending);

    // Adds a row whose cells take the tab-separated parts of item, at the end
    // or before row index.
    void AddItem(const std::string& item);
    void AddItem(const std::string& item, int index);
    // The last row below the fixed rows cannot be removed (30015).
    void RemoveItem(int index);

    // The current cell's rectangle, in twips from the grid's top left corner.
    int32_t CellLeft() const;
    int32_t CellTop() const;
    int32_t CellWidth() const;
    int32_t CellHeight() const;

    bool IsFixed(int row, int col) const { return row < mFixedRows || col < mFixedCols; }

    // The first row below the fixed rows that is in view; making a row the
    // top row scrolls it up to the fixed rows.
    int TopRow() const;
    void SetTopRow(int row);

    QRect visualRect(const QModelIndex& index) const override;

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CheckCell(int row, int col) const;
    QTableWidgetItem* Cell(int row, int col);
    void ApplyAlignment(int row, int col);
    void ApplyRowHeight(int row);
    void SyncCurrent();
    void ClampCurrent();
    QRect CurrentRect() const;
    void UpdateFixedRows();
    void PlaceFixedRows();
    int FixedRowsHeight() const;

    // Draws the fixed rows; a view of the same cells that never scrolls
    // vertically.
    QTableView* mFixedView = nullptr;

    int mFixedRows = 1;
    int mFixedCols = 1;
    int mRow = 1;
    int mCol = 1;
    int mMouseRow = -1;
    int mMouseCol = -1;
    bool mPressed = false;
    bool mFromCode = false;
    int32_t mRowHeightMin = 0;
    std::vector<int32_t> mRowTwips;
    std::vector<int32_t> mColTwips;
    std::vector<Align> mColAlign;
};

}  // namespace lagwell::platform
