#include "tarvex/ui/platform/user_dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QTreeView>
#include <algorithm>

namespace tarvex {
namespace {

// A title bar holds the window's icon and up to three buttons, each about
// as wide as the title font is high, with a margin.
constexpr int kTitleBarControls = 4;
constexpr int kTitleBarControlMargin = 8;

// Widens BOX so that the title bar shows its title whole: the title in the
// window title font, which a window manager may draw bold, beside the
// bar's icon and its buttons. The box itself allows for far fewer.
void FitTitle(QMessageBox& box) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int barRoom = kTitleBarControls * (metrics.height() + kTitleBarControlMargin);
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(metrics.horizontalAdvance(box.windowTitle()) + barRoom, 0,
                                QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// Widens each column of the files DIALOG lists (name, size, type, date) to
// its texts whenever a folder has been read, and the dialog with them, as
// far as the screen allows: the dialog's own columns cut sizes, types and
// dates short. A dialog of the desktop lays out its own list.
void ShowColumnsWhole(QFileDialog& dialog) {
  auto* list = dialog.findChild<QTreeView*>("treeView");
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (list == nullptr || files == nullptr) return;
  QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, list] {
    QHeaderView* header = list->header();
    const QAbstractItemView& view = *list;  // whose size hint of a column is public
    for (int c = 0; c < header->count(); ++c) {
      header->resizeSection(c, std::max(header->sectionSize(c), view.sizeHintForColumn(c)));
    }
    const int missing = header->length() - list->viewport()->width();
    if (missing <= 0) return;
    const QScreen* screen = dialog.screen();
    const int widest = screen != nullptr ? screen->availableGeometry().width() : dialog.width();
    dialog.resize(std::min(dialog.width() + missing, std::max(widest, dialog.width())),
                  dialog.height());
  });
}

// A plain question box, without an icon, that only Yes or No answers. Qt
// would take Escape and the close button of the title bar as "No", so that a
// key pressed to get rid of the box would throw unsaved work away; this box
// has no close button, and Escape and a request to close leave it open.
class YesNoBox final : public QMessageBox {
 public:
  YesNoBox(const QString& caption, const QString& text, QWidget* parent)
      : QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, parent,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // Enter answers Yes, the first button, as the box of the desktop does.
    setDefaultButton(QMessageBox::Yes);
    FitTitle(*this);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

void QtUserDialogs::ShowMessage(QWidget* parent, const QString& text, MessageKind kind) {
  QMessageBox box(kind == MessageKind::Notice ? QMessageBox::Information : QMessageBox::Warning,
                  QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
  FitTitle(box);
  box.exec();
}

bool QtUserDialogs::AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
  YesNoBox box(caption, text, parent);
  return box.exec() == QMessageBox::Yes;
}

QString QtUserDialogs::GetOpenFileName(QWidget* parent, const FileDialogRequest& request) {
  QFileDialog dialog(parent, request.caption, request.start, request.filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  ShowColumnsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

QString QtUserDialogs::GetSaveFileName(QWidget* parent, const FileDialogRequest& request,
                                       int* filterIndex) {
  QFileDialog dialog(parent, request.caption, request.start, request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(request.defaultSuffix);
  ShowColumnsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  if (filterIndex != nullptr) {
    *filterIndex =
        static_cast<int>(request.filter.split(";;").indexOf(dialog.selectedNameFilter()));
  }
  return dialog.selectedFiles().first();
}

bool QtUserDialogs::RunModal(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

}  // namespace tarvex
