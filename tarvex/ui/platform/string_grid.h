#pragma once
// A grid of text cells addressed as (column, row) with the fixed header row 0
// and, when asked for, a fixed first column: the header row is the table's
// horizontal header and the fixed column its vertical header, so data cells
// start at (fixed columns, 1). A cell being typed into holds the text typed
// so far, so the program always reads what the user sees. A column may take
// only the texts of a drop-down list, which edits its cells in place.

#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <functional>

class QAbstractButton;
class QComboBox;

namespace tarvex {

class StringGrid : public QTableWidget {
  Q_OBJECT

 public:
  // COLUMNS and ROWS count the fixed row and column as well.
  StringGrid(int columns, int rows, int fixedColumns, QWidget* parent = nullptr);
  ~StringGrid() override;

  int ColCount() const { return columnCount() + fixedColumns_; }
  int RowCount() const { return rowCount() + 1; }

  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);
  // Captions of the header row from column 0 (or of the fixed column from row 0).
  void SetHeaderRow(const QStringList& captions);
  void SetFixedColumn(const QStringList& captions);

  // Empties every cell of rows 1..RowCount-1 (the header row stays) and
  // starts the grid again: no cell editor open, the first data cell current
  // and the grid scrolled to its top.
  void ClearRows();

  // The cells of column COL take only the items of LIST, which is their
  // editor: a click on such a cell opens the list over it, a key typed on it
  // opens it closed (a letter chooses the first item that starts with it).
  // A choice goes into the cell, closes the list and is reported by
  // CellChosen; a cell whose text is none of the items opens with none
  // chosen. The grid keeps LIST and shows it only while it edits a cell.
  void SetChoiceColumn(int col, QComboBox* list);

  // Data cells for which CANCHOOSE is false do not become the current cell
  // by a click or a key: a click on one does nothing and the keys that move
  // the current cell move past it.
  void SetCellFilter(std::function<bool(int col, int row)> canChoose);

  // The width that shows every column (beside the vertical scroll bar unless
  // that is switched off) and the height that shows every row. The grid's
  // preferred width is the first.
  int FullWidth() const;
  int FullHeight() const;
  QSize sizeHint() const override;

  // The rectangle of the data cell (COL, ROW) in the coordinates of the
  // grid's viewport.
  QRect CellRect(int col, int row) const;

  // Makes (COL, ROW) the current cell without reporting the selection.
  void SelectCellQuietly(int col, int row);

 signals:
  // A data cell became the current cell; the previous one is given too.
  void CellSelected(int col, int row, int previousCol, int previousRow);
  // The keyboard focus went from the grid or its cell editor (a choice
  // column's list too) to another widget of the same window. A message box or
  // another window taking the focus does not count.
  void Exited();
  // An item of a choice column's list went into the cell (COL, ROW), whose
  // text it changed; reported once the list is closed.
  void CellChosen(int col, int row);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  friend class ChoiceDelegate;
  // W is the grid or lies on it (a cell editor, a choice column's list and
  // that list's pop-up).
  bool Holds(const QWidget* w) const;
  void FocusChanged(QWidget* old, QWidget* now);
  bool CanChoose(const QModelIndex& index) const;
  // The list that edits the cells of the table column COLUMN, or none.
  QComboBox* ChoiceList(int column) const;
  // The cell editor that is open, or none.
  QWidget* OpenEditor() const;

  int fixedColumns_;
  // The table's corner button, which shows cell (0, 0).
  QAbstractButton* corner_;
  bool quiet_ = false;
  std::function<bool(int, int)> canChoose_;
  // The cell a mouse button went down on.
  QPersistentModelIndex pressed_;
  // A choice went into this cell; reported when its list closes.
  QPersistentModelIndex chosen_;
};

}  // namespace tarvex
