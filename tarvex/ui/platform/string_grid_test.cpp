// The string grid while a cell is being typed into: the cell holds the text
// typed so far, and leaving the grid from the cell editor counts as leaving
// the grid; the columns edited with a list, the cells that cannot be chosen
// and the start of an emptied grid.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "tarvex/ui/platform/string_grid.h"

using namespace tarvex;

class StringGridTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    grid_ = new StringGrid(2, 5, 0, window_.get());
    other_ = new QLineEdit(window_.get());
    layout->addWidget(grid_);
    layout->addWidget(other_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

  // Opens the editor of data cell (COL, ROW) and types TEXT into it.
  void TypeInto(int col, int row, const QString& text) {
    grid_->setFocus();
    grid_->setCurrentCell(row - 1, col);
    grid_->editItem(grid_->item(row - 1, col));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor != nullptr && editor != grid_ && grid_->isAncestorOf(editor));
    // The editor opens with its text selected; type after it.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, text);
  }

  void Click(int col, int row) {
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, grid_->CellRect(col, row).center());
  }

  void theCellHoldsWhatIsBeingTyped() {
    grid_->SetCell(1, 2, "1");
    TypeInto(1, 2, "25");
    QCOMPARE(grid_->Cell(1, 2), QString("125"));
    // Typing inside the text keeps the cursor where it is.
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, "90");
    QCOMPARE(grid_->Cell(1, 2), QString("90125"));
    // Text set from the program reaches the open editor.
    grid_->SetCell(1, 2, "7");
    QCOMPARE(qobject_cast<QLineEdit*>(editor)->text(), QString("7"));
    other_->setFocus();
    QCOMPARE(grid_->Cell(1, 2), QString("7"));
  }

  // Emptied, the grid starts again: the editor closed, the first data cell
  // current and the top row in view.
  void clearedRowsStartAgainAtTheTop() {
    StringGrid grid(2, 60, 0);
    grid.resize(200, 150);
    grid.show();
    grid.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&grid));
    grid.SetCell(1, 50, "4");
    grid.setFocus();
    grid.setCurrentCell(49, 1);
    grid.editItem(grid.item(49, 1));
    QVERIFY(grid.indexAt(QPoint(1, 1)).row() > 0);
    grid.ClearRows();
    QVERIFY(QApplication::focusWidget() == &grid);
    for (const QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>()) {
      QVERIFY(!editor->isVisible());
    }
    QCOMPARE(grid.Cell(1, 50), QString());
    QCOMPARE(grid.currentRow(), 0);
    QCOMPARE(grid.currentColumn(), 0);
    QCOMPARE(grid.indexAt(QPoint(1, 1)).row(), 0);
  }

  void leavingTheGridFromTheEditorIsReported() {
    QSignalSpy exited(grid_, &StringGrid::Exited);
    TypeInto(0, 1, "7");
    QCOMPARE(exited.count(), 0);
    other_->setFocus();
    QCOMPARE(exited.count(), 1);
    QCOMPARE(grid_->Cell(0, 1), QString("7"));
  }

  void focusInsideTheGridOrInAnotherWindowIsNoExit() {
    QSignalSpy exited(grid_, &StringGrid::Exited);
    auto* list = new QComboBox(grid_->viewport());
    grid_->setFocus();
    list->setFocus();
    QCOMPARE(exited.count(), 0);
    grid_->setFocus();
    // A modal box or another window takes the focus without leaving the grid.
    QWidget box;
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(exited.count(), 0);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    other_->setFocus();
    QCOMPARE(exited.count(), 1);
  }

  // A choice column takes only the items of its list: a click opens the
  // list on the cell's text, a choice goes into the cell, closes the list
  // and is reported; a letter typed on a cell chooses the first item that
  // starts with it; a list closed without a choice leaves the cell as it
  // was, a text of none of the items too.
  void aChoiceColumnTakesOnlyItsItems() {
    auto* list = new QComboBox(grid_->viewport());
    list->addItems({"Removed", "Left"});
    grid_->SetChoiceColumn(1, list);
    QSignalSpy chosen(grid_, &StringGrid::CellChosen);
    grid_->SetCell(1, 1, "Left");
    grid_->SetCell(1, 3, "x");
    QVERIFY(list->isHidden());
    Click(1, 1);
    QVERIFY(list->isVisible());
    QCOMPARE(list->currentText(), QString("Left"));
    list->view()->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(grid_->Cell(1, 1), QString("Removed"));
    QCOMPARE(chosen.takeFirst(), QVariantList({1, 1}));
    window_->activateWindow();  // as the window manager does when the list closes
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), 'l');
    QVERIFY(!list->isVisible());
    QCOMPARE(grid_->Cell(1, 2), QString("Left"));
    QCOMPARE(chosen.takeFirst(), QVariantList({1, 2}));

    Click(1, 3);
    QCOMPARE(list->currentIndex(), -1);
    QTest::keyClick(list->view(), Qt::Key_Escape);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(QApplication::focusWidget(), '7');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(grid_->Cell(1, 3), QString("x"));
    QCOMPARE(chosen.count(), 0);
  }

  // A cell the filter refuses is not chosen by a click, and the keys that
  // move the current cell move past it.
  void refusedCellsAreNotChosen() {
    grid_->SetCellFilter([](int col, int row) { return !(col == 1 && row == 2); });
    grid_->setFocus();
    grid_->setCurrentCell(0, 1);
    Click(1, 2);
    QCOMPARE(grid_->currentRow() + 1, 1);
    QCOMPARE(grid_->currentColumn(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(grid_->currentRow() + 1, 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(grid_->currentRow() + 1, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(grid_->currentRow() + 1, 3);
    QCOMPARE(grid_->currentColumn(), 0);
    QCOMPARE(grid_->selectedItems(), QList<QTableWidgetItem*>({grid_->currentItem()}));
  }

  // A grid given its full size shows every column and row whole.
  void fullSizeShowsEveryCell_data() {
    QTest::addColumn<int>("fixedColumns");
    QTest::addColumn<bool>("scrollBar");
    QTest::newRow("plain") << 0 << true;
    QTest::newRow("fixed column") << 1 << true;
    QTest::newRow("fixed column, no scroll bar") << 1 << false;
  }
  void fullSizeShowsEveryCell() {
    QFETCH(int, fixedColumns);
    QFETCH(bool, scrollBar);
    StringGrid grid(6, 5, fixedColumns);
    grid.SetHeaderRow({"", "branches", "coarse roots", "fine roots", "foliage", "stems"});
    grid.SetFixedColumn({"", "Ca", "K", "Mg", "N"});
    if (!scrollBar) grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.resize(grid.FullWidth(), grid.FullHeight());
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(grid.viewport()->width() >= grid.horizontalHeader()->length());
    QVERIFY(grid.viewport()->height() >= grid.verticalHeader()->length());
  }

 private:
  std::unique_ptr<QWidget> window_;
  StringGrid* grid_ = nullptr;
  QLineEdit* other_ = nullptr;
};

QTEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
