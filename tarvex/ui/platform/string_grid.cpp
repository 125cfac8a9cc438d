#include "tarvex/ui/platform/string_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

namespace tarvex {
namespace {

// The cell editor writes every change into its cell at once, and takes over
// a text the program sets into the cell while it is open.
class TypedTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      auto* self = const_cast<TypedTextDelegate*>(this);
      connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
    }
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    // The cell got the editor's own text: keep the cursor where it is.
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    if (line != nullptr && line->text() == index.data(Qt::EditRole).toString()) return;
    QStyledItemDelegate::setEditorData(editor, index);
  }
};

// Draws the table's corner button, where the header row meets the fixed
// column, as a header section holding the button's text (cell (0, 0)); the
// table itself draws it blank.
class CornerCaption : public QObject {
 public:
  explicit CornerCaption(QAbstractButton& corner) : QObject(&corner) {
    corner.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* corner = static_cast<QAbstractButton*>(watched);
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = corner->text();
    option.textAlignment = Qt::AlignCenter;
    if (corner->isDown()) option.state |= QStyle::State_Sunken;
    QStylePainter painter(corner);
    painter.drawControl(QStyle::CE_Header, option);
    return true;
  }
};

}  // namespace

// Edits the cells of a choice column with the grid's list: the list opens
// on the cell's own text, and only a choice of one of its items reaches the
// cell.
class ChoiceDelegate : public QStyledItemDelegate {
 public:
  ChoiceDelegate(QComboBox* list, StringGrid* grid) : QStyledItemDelegate(grid), list_(list) {
    list->hide();
    // A choice ends the editing of the cell.
    connect(list, &QComboBox::activated, this, [this] {
      emit commitData(list_);
      emit closeEditor(list_);
    });
  }

  QComboBox* List() const { return list_; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                        const QModelIndex& /*index*/) const override {
    if (list_->parentWidget() != parent) list_->setParent(parent);
    return list_;
  }

  // A letter or digit typed chooses the first item that starts with it;
  // keys of another kind go to the list as usual.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == list_ && event->type() == QEvent::KeyPress) {
      const QString text = static_cast<QKeyEvent*>(event)->text();
      if (!text.isEmpty() && text.front().isLetterOrNumber()) {
        for (int i = 0; i < list_->count(); ++i) {
          if (!list_->itemText(i).startsWith(text, Qt::CaseInsensitive)) continue;
          list_->setCurrentIndex(i);
          emit commitData(list_);
          emit closeEditor(list_);
          break;
        }
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

  // The list is kept for the next cell.
  void destroyEditor(QWidget* editor, const QModelIndex& /*index*/) const override {
    editor->hide();
  }

  void setEditorData(QWidget* /*editor*/, const QModelIndex& index) const override {
    list_->setCurrentIndex(list_->findText(index.data(Qt::EditRole).toString()));
  }

  void setModelData(QWidget* /*editor*/, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    // A list left with none of its items chosen changes nothing.
    if (list_->currentIndex() < 0) return;
    const QString text = list_->currentText();
    if (index.data(Qt::EditRole).toString() == text) return;
    model->setData(index, text, Qt::EditRole);
    static_cast<StringGrid*>(parent())->chosen_ = index;
  }

 private:
  QComboBox* list_;
};

StringGrid::StringGrid(int columns, int rows, int fixedColumns, QWidget* parent)
    : QTableWidget(rows - 1, columns - fixedColumns, parent),
      fixedColumns_(fixedColumns),
      corner_(findChild<QAbstractButton*>()) {
  verticalHeader()->setVisible(fixedColumns > 0);
  new CornerCaption(*corner_);
  // A cell shows its text on one line, as typed.
  setWordWrap(false);
  setItemDelegate(new TypedTextDelegate(this));
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
  connect(qApp, &QApplication::focusChanged, this, &StringGrid::FocusChanged);
  for (int c = 0; c < columnCount(); ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
  for (int r = 0; r < rowCount(); ++r) {
    setVerticalHeaderItem(r, new QTableWidgetItem);
    for (int c = 0; c < columnCount(); ++c) setItem(r, c, new QTableWidgetItem);
  }
}

StringGrid::~StringGrid() {
  // The focus moves while the widget goes; by then no exit is reported.
  disconnect(qApp, nullptr, this, nullptr);
}

QString StringGrid::Cell(int col, int row) const {
  if (row == 0 && col < fixedColumns_) return corner_->text();
  if (row == 0) return horizontalHeaderItem(col - fixedColumns_)->text();
  if (col < fixedColumns_) return verticalHeaderItem(row - 1)->text();
  const QTableWidgetItem* cell = item(row - 1, col - fixedColumns_);
  return cell != nullptr ? cell->text() : QString();
}

void StringGrid::SetCell(int col, int row, const QString& text) {
  if (row == 0 && col < fixedColumns_) {
    corner_->setText(text);
  } else if (row == 0) {
    horizontalHeaderItem(col - fixedColumns_)->setText(text);
  } else if (col < fixedColumns_) {
    verticalHeaderItem(row - 1)->setText(text);
  } else if (QTableWidgetItem* cell = item(row - 1, col - fixedColumns_)) {
    cell->setText(text);
  } else {
    setItem(row - 1, col - fixedColumns_, new QTableWidgetItem(text));
  }
}

void StringGrid::SetHeaderRow(const QStringList& captions) {
  for (int c = 0; c < captions.size() && c < ColCount(); ++c) SetCell(c, 0, captions[c]);
  // Every caption is shown whole.
  for (int c = 0; c < columnCount(); ++c) {
    setColumnWidth(c, std::max(columnWidth(c), horizontalHeader()->sectionSizeHint(c)));
  }
}

void StringGrid::SetFixedColumn(const QStringList& captions) {
  for (int r = 0; r < captions.size() && r < RowCount(); ++r) SetCell(0, r, captions[r]);
}

void StringGrid::ClearRows() {
  if (QWidget* editor = OpenEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
  for (int r = 1; r < RowCount(); ++r) {
    for (int c = fixedColumns_; c < ColCount(); ++c) SetCell(c, r, QString());
  }
  SelectCellQuietly(fixedColumns_, 1);
  scrollToTop();
}

void StringGrid::SetChoiceColumn(int col, QComboBox* list) {
  const int column = col - fixedColumns_;
  for (int c = 0; c < columnCount(); ++c) {
    if (ChoiceList(c) == list) {
      setItemDelegateForColumn(column, itemDelegateForColumn(c));
      return;
    }
  }
  setItemDelegateForColumn(column, new ChoiceDelegate(list, this));
}

QComboBox* StringGrid::ChoiceList(int column) const {
  auto* delegate = dynamic_cast<ChoiceDelegate*>(itemDelegateForColumn(column));
  return delegate != nullptr ? delegate->List() : nullptr;
}

QWidget* StringGrid::OpenEditor() const {
  if (state() != EditingState) return nullptr;
  const QModelIndex current = currentIndex();
  if (QComboBox* list = ChoiceList(current.column()); list != nullptr && list->isVisible()) {
    return list;
  }
  for (auto* line : viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    if (line->isVisible()) return line;
  }
  return nullptr;
}

void StringGrid::SetCellFilter(std::function<bool(int col, int row)> canChoose) {
  canChoose_ = std::move(canChoose);
}

bool StringGrid::CanChoose(const QModelIndex& index) const {
  return !canChoose_ || !index.isValid() ||
         canChoose_(index.column() + fixedColumns_, index.row() + 1);
}

int StringGrid::FullWidth() const {
  int width = 2 * frameWidth();
  if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
    width += verticalScrollBar()->sizeHint().width();
  }
  if (!verticalHeader()->isHidden()) width += verticalHeader()->sizeHint().width();
  for (int c = 0; c < columnCount(); ++c) width += columnWidth(c);
  return width;
}

QSize StringGrid::sizeHint() const { return {FullWidth(), QTableWidget::sizeHint().height()}; }

int StringGrid::FullHeight() const {
  int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
  for (int r = 0; r < rowCount(); ++r) height += rowHeight(r);
  return height;
}

QRect StringGrid::CellRect(int col, int row) const {
  return visualRect(model()->index(row - 1, col - fixedColumns_));
}

void StringGrid::SelectCellQuietly(int col, int row) {
  quiet_ = true;
  setCurrentCell(row - 1, col - fixedColumns_);
  quiet_ = false;
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // The base class first takes over the text of a cell editor that is open.
  QTableWidget::currentChanged(current, previous);
  if (quiet_ || !current.isValid()) return;
  const int previousCol = previous.isValid() ? previous.column() + fixedColumns_ : -1;
  const int previousRow = previous.isValid() ? previous.row() + 1 : -1;
  emit CellSelected(current.column() + fixedColumns_, current.row() + 1, previousCol, previousRow);
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  pressed_ = indexAt(event->position().toPoint());
  if (!CanChoose(pressed_)) return;
  QTableWidget::mousePressEvent(event);
  // The base class reports the cell clicked as the current cell first and
  // selects it after. When a handler made another cell current meanwhile (a
  // refused value's cell, or the cell before one that cannot be chosen),
  // that cell is shown selected instead, as the one the keys go to.
  const QModelIndex clicked = indexAt(event->position().toPoint());
  const QModelIndex current = currentIndex();
  if (clicked.isValid() && current.isValid() && current != clicked) {
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
  }
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!CanChoose(indexAt(event->position().toPoint()))) return;
  QTableWidget::mouseDoubleClickEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  // A click on a cell of a choice column opens its list. It opens on the
  // release, so that the release does not choose the item under the pointer.
  const QModelIndex clicked = indexAt(event->position().toPoint());
  QComboBox* list = ChoiceList(clicked.column());
  if (event->button() != Qt::LeftButton || list == nullptr || clicked != pressed_ ||
      clicked != currentIndex() || state() == EditingState) {
    return;
  }
  edit(clicked);
  if (list->isVisible()) list->showPopup();
}

QModelIndex StringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
  // Past the cells that cannot be chosen, in the direction of the move;
  // where there is no cell to choose the current cell stays.
  const int columns = columnCount();
  const int cells = columns * rowCount();
  for (int step = 0; step < cells && next.isValid() && !CanChoose(next); ++step) {
    int cell = next.row() * columns + next.column();
    switch (cursorAction) {
      case MoveNext:
        ++cell;
        break;
      case MovePrevious:
        --cell;
        break;
      case MoveRight:
        cell = next.column() + 1 < columns ? cell + 1 : -1;
        break;
      case MoveLeft:
        cell = next.column() > 0 ? cell - 1 : -1;
        break;
      case MoveDown:
        cell += columns;
        break;
      case MoveUp:
        cell -= columns;
        break;
      default:
        cell = -1;
    }
    next =
        cell >= 0 && cell < cells ? model()->index(cell / columns, cell % columns) : QModelIndex();
  }
  return next.isValid() && CanChoose(next) ? next : currentIndex();
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QTableWidget::closeEditor(editor, hint);
  if (!chosen_.isValid()) return;
  const QModelIndex chosen = std::exchange(chosen_, {});
  emit CellChosen(chosen.column() + fixedColumns_, chosen.row() + 1);
}

bool StringGrid::Holds(const QWidget* w) const {
  // Parents are followed across windows, so a drop-down list's pop-up counts.
  for (; w != nullptr; w = w->parentWidget()) {
    if (w == this) return true;
  }
  return false;
}

void StringGrid::FocusChanged(QWidget* old, QWidget* now) {
  if (now == nullptr || now->window() != window()) return;
  if (Holds(old) && !Holds(now)) emit Exited();
}

}  // namespace tarvex
