#pragma once
// Helpers of the main window's tests: message boxes and dialogs answered by
// the test and recorded, or questions asked in the program's own box and
// answered by keys, a guard that fails a test on a box nobody answers, a
// window started from the built program's folder, small scenarios in a
// scratch folder, and the start of each case that the window tests share.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tarvex/ui/main_window.h"
#include "tarvex/ui/platform/radio_group.h"
#include "tarvex/ui/platform/string_grid.h"
#include "tarvex/ui/platform/testing/widget_painting.h"
#include "tarvex/ui/platform/user_dialogs.h"
#include "testing/test_folder.h"

namespace tarvex::testing {

// The window ended the process with CODE.
struct ProcessEnded {
  int code;
};

class RecordingDialogs final : public UserDialogs {
 public:
  void ShowMessage(QWidget* parent, const QString& text, MessageKind kind) override {
    messages << text;
    messageKinds << kind;
    if (realMessages) QtUserDialogs().ShowMessage(parent, text, kind);
  }
  bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) override {
    questions << caption + ": " + text;
    if (realQuestions) return QtUserDialogs().AskYesNo(parent, caption, text);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  QString GetOpenFileName(QWidget*, const FileDialogRequest& request) override {
    fileDialogStarts << request.start;
    return Next();
  }
  QString GetSaveFileName(QWidget*, const FileDialogRequest& request, int* filterIndex) override {
    fileDialogStarts << request.start;
    if (filterIndex != nullptr) *filterIndex = saveFilterIndex;
    return Next();
  }
  bool RunModal(QDialog& dialog) override { return modal ? modal(dialog) : false; }

  // Forgets what was shown and asked so far.
  void Clear() {
    messages.clear();
    messageKinds.clear();
    questions.clear();
  }

  QStringList messages;
  QList<MessageKind> messageKinds;  // of the messages, in their order
  QStringList questions;            // "caption: text"
  std::deque<bool> answers;         // to the questions, in order; No when empty
  bool realQuestions = false;       // the questions are asked in the program's own box
  bool realMessages = false;        // the messages are shown in the program's own box
  std::deque<QString> files;        // chosen in the file dialogs, in order; cancel when empty
  QStringList fileDialogStarts;     // the folder or file each file dialog started in
  int saveFilterIndex = 0;
  std::function<bool(QDialog&)> modal;  // Cancel when empty

 private:
  QString Next() {
    if (files.empty()) return {};
    QString name = files.front();
    files.pop_front();
    return name;
  }
};

// Keeps a window test from waiting for a person: a modal box (a message
// box, a dialog) that no ModalAnswerer waits for, or that is still open a
// while after its answer, fails the running test with the box's text and is
// closed, so that the test goes on to its end instead of blocking until its
// timeout.
class UnexpectedBoxGuard : public QObject {
 public:
  // The guard of the application, watching from its first use on.
  static UnexpectedBoxGuard& Instance() {
    static auto* guard = new UnexpectedBoxGuard(qApp);
    return *guard;
  }

  // ANSWERER waits for a box that TAKES accepts.
  void Expect(const QObject* answerer, std::function<bool(QWidget&)> takes) {
    waiting_.push_back({answerer, std::move(takes)});
  }
  // ANSWERER waits no more.
  void Forget(const QObject* answerer) {
    std::erase_if(waiting_, [answerer](const Waiting& w) { return w.answerer == answerer; });
  }
  // Runs ANSWER, which BOX is left to while it runs and a while after, as a
  // key that clicks a button of a message box does so with a short delay.
  void Answer(const QWidget* box, const std::function<void()>& answer) {
    leftToAnswer_[box] = QDeadlineTimer(QDeadlineTimer::Forever);
    try {
      answer();
    } catch (...) {
      leftToAnswer_.erase(box);
      throw;
    }
    leftToAnswer_[box] = QDeadlineTimer(kAnswerTakesEffectMilliseconds);
  }

 private:
  static constexpr int kAnswerTakesEffectMilliseconds = 2000;

  struct Waiting {
    const QObject* answerer;
    std::function<bool(QWidget&)> takes;
  };

  explicit UnexpectedBoxGuard(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &UnexpectedBoxGuard::Check);
    timer_.start(20);
  }

  void Check() {
    std::erase_if(leftToAnswer_, [](const auto& entry) { return entry.second.hasExpired(); });
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || leftToAnswer_.contains(box)) return;
    for (const Waiting& w : waiting_) {
      if (w.takes(*box)) return;
    }
    QString text = "\"" + box->windowTitle() + "\"";
    if (auto* message = qobject_cast<QMessageBox*>(box)) text += ": \"" + message->text() + "\"";
    QTest::qFail(qPrintable("No answer takes the modal box " + text + " (" +
                            box->metaObject()->className() + "); it is closed"),
                 __FILE__, __LINE__);
    if (auto* dialog = qobject_cast<QDialog*>(box)) {
      dialog->reject();
    } else {
      box->hide();
    }
  }

  QTimer timer_;
  std::vector<Waiting> waiting_;
  std::map<const QWidget*, QDeadlineTimer> leftToAnswer_;
};

// Answers the next modal window of type BOX (a message box, a dialog) shown,
// from within its own event loop, as a user does: ANSWER presses the keys.
// Nothing is answered once the answerer is gone. A box of another type shown
// meanwhile, with no other answerer waiting for it, fails the test
// (UnexpectedBoxGuard).
template <typename Box>
class ModalAnswerer : public QObject {
 public:
  explicit ModalAnswerer(std::function<void(Box&)> answer) : answer_(std::move(answer)) {
    UnexpectedBoxGuard::Instance().Expect(
        this, [](QWidget& box) { return qobject_cast<Box*>(&box) != nullptr; });
    WaitForBox();
  }
  ~ModalAnswerer() override { UnexpectedBoxGuard::Instance().Forget(this); }

 private:
  void WaitForBox() {
    QTimer::singleShot(10, this, [this] {
      auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        WaitForBox();
        return;
      }
      UnexpectedBoxGuard& guard = UnexpectedBoxGuard::Instance();
      guard.Forget(this);
      guard.Answer(box, [this, box] { answer_(*box); });
    });
  }

  std::function<void(Box&)> answer_;
};
using QuestionAnswerer = ModalAnswerer<QMessageBox>;

// Presses Escape in BOX, then closes it as its close button does; true when
// it is still open and modal, as a question that only Yes or No answers is.
inline bool EscapeAndCloseLeaveOpen(QMessageBox& box) {
  QTest::keyClick(&box, Qt::Key_Escape);
  box.close();
  QCoreApplication::processEvents();
  return box.isVisible() && QApplication::activeModalWidget() == &box;
}

// Options go to the test location of the user's settings, never to the real
// one, and the application-data folder lies in a scratch folder of the test.
inline void UseTestSettings() {
  QStandardPaths::setTestModeEnabled(true);
  static const TestFolder data;
  qputenv("XDG_DATA_HOME", data.path().c_str());
}

inline std::unique_ptr<TForm1> StartWindow(RecordingDialogs& dialogs,
                                           const QString& programFolder = PROGRAM_DIR) {
  WorkbenchSetup setup;
  setup.Dialogs = &dialogs;
  setup.ProgramFolder = programFolder;
  setup.EndProcess = [](int code) { throw ProcessEnded{code}; };
  return std::make_unique<TForm1>(setup);
}

// A deposition period 1990..2050 with 0.75 eq/m2/yr every year.
inline const char* const kQsmText = "! site\nperiod 1990 2050\nNOx_dep 0.5\nNH3_dep 0.25\n";

// Shows the site inputs of an even-aged stand of Picea abies in the Boreal
// region on the QSM file QSM: a growth curve and a planting in 2000 with a
// thinning in 2030; the biomass parameters are the species' defaults.
inline void EnterEvenAgedCohort(TForm1& window, RecordingDialogs& dialogs, const std::string& qsm) {
  window.EditQsmpFileName->setText(QString::fromStdString(qsm));
  window.ComboBoxRegions->setEditText("Boreal");
  window.ComboBoxSpecies->setEditText("Picea abies");
  window.ComboBoxSpeciesChange();  // the dialog is cancelled: the defaults are taken
  StringGrid& growth = *window.StringGridStemGrowth;
  growth.SetCell(0, 1, "10");
  growth.SetCell(1, 1, "2");
  growth.SetCell(0, 2, "50");
  growth.SetCell(1, 2, "12");
  growth.SetCell(0, 3, "120");
  growth.SetCell(1, 3, "6");
  StringGrid& management = *window.StringGridManagement;
  window.SetManPlant();
  management.SetCell(0, 1, "2000");
  management.SetCell(0, 2, "2030");
  management.SetCell(1, 2, "Thinning");
  management.SetCell(2, 2, "20");
  for (int c = 3; c <= 6; ++c) management.SetCell(c, 2, c < 5 ? "Removed" : "Left");
  dialogs.Clear();
}

// Writes a scenario at the workbench's full size into FOLDER and returns its
// file name: 20 even-aged cohorts of Picea abies in the Boreal region with
// the species' defaults, over the 1000 years 1001..2000 of "full.qsm"; cohort
// c is planted in 1001 + c and thinned by 20 % every 20 years after.
inline std::string WriteFullScenario(const TestFolder& folder, const SpeciesRegionTable& defaults) {
  folder.write("full.qsm", "period 1001 2000\nNOx_dep 0.5\nNH3_dep 0.25\n");
  const Defs tables;
  const BiomassRecord& parameters =
      defaults[tables.SpeciesIndex("Picea abies")][tables.RegionIndex("Boreal")];
  auto site = std::make_unique<CSite>();
  site->RegionName = "Boreal";
  site->QSMpInFile = "full.qsm";
  for (int c = 0; c < kMaxCohorts; ++c) {
    CCohort& cohort = site->AddCohort();
    cohort.SpeciesName = "Picea abies";
    cohort.BiomassData = parameters;
    cohort.HasBiomassData = true;
    cohort.Cai.AddPoint(10, 2.0 + 0.1 * c);
    cohort.Cai.AddPoint(50, 12.0);
    cohort.Cai.AddPoint(120, 6.0);
    cohort.ForMan.SetAction(1001 + c, standsim::ACT_PLANTING, 100.0, {0, 0, 0, 0});
    for (int year = 1021 + c; year <= 2000; year += 20) {
      cohort.ForMan.SetAction(year, standsim::ACT_THINNING, 20.0, {1, 1, 0, 0});
    }
  }
  const std::string fileName = folder.file("full.txt");
  site->WriteToFile(fileName);
  return fileName;
}

// Shows WINDOW as the program does once its start page is gone; false when
// it did not reach the screen.
inline bool ShowWindow(TForm1& window) {
  window.Timer1Timer();
  window.show();
  return QTest::qWaitForWindowExposed(&window);
}

// ShowWindow(), and WINDOW made the active window, which takes the keys;
// false when it did not become active.
inline bool ShowActiveWindow(TForm1& window) {
  if (!ShowWindow(window)) return false;
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// What a user does to put TEXT into the data cell (COL, ROW) of GRID: a
// click on the cell, the text typed into the editor it opens, and Enter.
inline void TypeIntoCell(StringGrid& grid, int col, int row, const QString& text) {
  grid.scrollTo(grid.model()->index(row - 1, col));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(col, row).center());
  // The first key opens the cell editor, which takes the others. They go to
  // it, not to the focus widget: the offscreen platform may have made
  // another window active meanwhile, as a window manager would not.
  QTest::keyClicks(&grid, text.left(1));
  QLineEdit* editor = nullptr;
  for (QLineEdit* open : grid.viewport()->findChildren<QLineEdit*>()) {
    if (open->isVisible()) editor = open;
  }
  QVERIFY(editor != nullptr);
  QTest::keyClicks(editor, text.mid(1));
  QTest::keyClick(editor, Qt::Key_Return);
}

// Clicks the data cell (COL, ROW) of GRID, scrolled into view first; a
// cell of a choice column opens its list.
inline void ClickCell(StringGrid& grid, int col, int row) {
  grid.scrollTo(grid.model()->index(row - 1, col));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(col, row).center());
}

// Types KEYS as a person does: each key goes to the widget that has the
// focus when it is pressed. "\t" is the Tab key, "\n" the Return key.
inline void TypeKeys(const QString& keys) {
  for (const QChar key : keys) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "no widget has the focus");
    if (key == '\t') {
      QTest::keyClick(focus, Qt::Key_Tab);
    } else if (key == '\n') {
      QTest::keyClick(focus, Qt::Key_Return);
    } else {
      QTest::keyClick(focus, key.toLatin1());
    }
  }
}

// Chooses TEXT in the open list of BOX, as a click on the item does. The
// window of BOX is active again afterwards, as a window manager makes it
// when the list closes (the offscreen platform may leave none active).
inline void ChooseInList(QComboBox& box, const QString& text) {
  box.showPopup();
  box.view()->setCurrentIndex(box.model()->index(box.findText(text), 0));
  QTest::keyClick(box.view(), Qt::Key_Return);
  box.window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(box.window()));
}

// Clicks the tab of PAGE in TABS.
inline void ClickTab(QTabWidget& tabs, QWidget* page) {
  QTabBar* bar = tabs.tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs.indexOf(page)).center());
}

// Replaces the text of EDIT by TEXT, typed.
inline void TypeInto(QLineEdit& edit, const QString& text) {
  edit.setFocus();
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClicks(&edit, text);
}

// Clicks the box of a check box or radio button, which may be far narrower
// than the widget.
inline void ClickBox(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

inline void ClickItem(RadioGroup& group, const QString& item) {
  for (QRadioButton* button : group.findChildren<QRadioButton*>()) {
    if (button->text() == item) ClickBox(button);
  }
}

// The first ROWS data rows of GRID, each as its cells joined by commas.
inline QStringList GridRows(const StringGrid& grid, int rows) {
  QStringList texts;
  for (int r = 1; r <= rows; ++r) {
    QStringList cells;
    for (int c = 0; c < grid.ColCount(); ++c) cells << grid.Cell(c, r);
    texts << cells.join(',');
  }
  return texts;
}

// Chooses ACTION from the list that a click on the action cell of ROW opens.
inline void ChooseAction(TForm1& window, int row, const QString& action) {
  ClickCell(*window.StringGridManagement, 1, row);
  ChooseInList(*window.ComboBox1, action);
}

// What a user types for an even-aged cohort of SPECIES on the shown window:
// the species chosen from its list (its biomass defaults taken), the growth
// points ("age,growth") and the year of the planting that the first
// management row holds.
inline void EnterCohort(TForm1& window, RecordingDialogs& dialogs, const QString& species,
                        const QStringList& growth, const QString& plantingYear) {
  ClickTab(*window.PageControl1, window.TabSheetInputs);
  ChooseInList(*window.ComboBoxSpecies, species);
  for (int i = 0; i < growth.size(); ++i) {
    const QStringList point = growth[i].split(',');
    TypeIntoCell(*window.StringGridStemGrowth, 0, i + 1, point[0]);
    TypeIntoCell(*window.StringGridStemGrowth, 1, i + 1, point[1]);
  }
  ChooseAction(window, 1, "Planting");
  TypeIntoCell(*window.StringGridManagement, 0, 1, plantingYear);
  dialogs.Clear();
}

// What a user types on the site page: the QSM file QSM and the region Boreal.
inline void EnterSite(TForm1& window, const std::string& qsm) {
  ClickTab(*window.PageControl1, window.TabSheetSiteInputs);
  TypeInto(*window.EditQsmpFileName, QString::fromStdString(qsm));
  TypeInto(*window.ComboBoxRegions->lineEdit(), "Boreal");
}

// The results of COHORT, to the bit.
inline QByteArray ResultBytes(const CCohort& cohort) {
  QByteArray bytes;
  const auto append = [&bytes](const auto& years) {
    bytes.append(reinterpret_cast<const char*>(years.data()), sizeof years);
  };
  append(cohort.Biomass);
  append(cohort.Litterfall);
  append(cohort.Uptake);
  append(cohort.SoilInputs);
  return bytes;
}

// A and B hold the same points.
inline bool SameCurve(const CCai& a, const CCai& b) {
  if (a.NrDataGrowth != b.NrDataGrowth) return false;
  for (std::size_t k = 0; k < static_cast<std::size_t>(a.NrDataGrowth); ++k) {
    if (a.Points[k].AGE != b.Points[k].AGE || a.Points[k].INC != b.Points[k].INC) return false;
  }
  return true;
}

// The items of a combo box in their order.
inline QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

// The state a window test starts each case from: the program's folder as
// the current folder, options kept apart from the user's, an empty scratch
// folder and dialogs that have shown nothing. A test class derives from it
// beside QObject and calls StartCase() or StartCaseWithWindow() from init().
class WindowTest {
 protected:
  void StartCase() {
    UnexpectedBoxGuard::Instance();  // watches from now on
    UseTestSettings();
    QDir::setCurrent(PROGRAM_DIR);
    folder_ = std::make_unique<TestFolder>();
    dialogs_ = RecordingDialogs();
  }
  // StartCase() and a new window, started as the program does.
  void StartCaseWithWindow() {
    StartCase();
    window_ = StartWindow(dialogs_);
  }
  // The path of NAME in the scratch folder, as the file dialogs return it.
  QString ScratchFile(std::string_view name) const {
    return QString::fromStdString(folder_->file(name));
  }

  std::unique_ptr<TestFolder> folder_;
  RecordingDialogs dialogs_;
  std::unique_ptr<TForm1> window_;  // closed by the test's cleanup()
};

}  // namespace tarvex::testing
