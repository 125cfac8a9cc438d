#pragma once
// For the tests of the biomass dialog: its boxes and cells by name, and its
// OK pressed where a test stands in for the modal run.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <map>

#include "tarvex/ui/biomass_data_dialog.h"
#include "tarvex/ui/platform/string_grid.h"

namespace tarvex::testing {

// A box of the dialog ("WoodDensity") or the cell (COLUMN, ROW) of one of
// its grids ("BAF 3 2").
struct Field {
  QLineEdit* edit = nullptr;
  StringGrid* grid = nullptr;
  int col = 0, row = 0;

  QString Text() const { return edit != nullptr ? edit->text() : grid->Cell(col, row); }
  void SetText(const QString& text) const {
    if (edit != nullptr) {
      edit->setText(text);
    } else {
      grid->SetCell(col, row, text);
    }
  }
};

inline Field FieldOf(const TFormBiomassData& form, const QString& name) {
  const QStringList parts = name.split(' ');
  if (parts.size() == 1) {
    const std::map<QString, QLineEdit*> edits{{"CarbonContent", form.EditCarbonContent},
                                              {"WoodDensity", form.EditWoodDensity},
                                              {"Nlfmin", form.EditNlfmin},
                                              {"Nlfmax", form.EditNlfmax},
                                              {"expNlf", form.EditexpNlf}};
    return {edits.at(name)};
  }
  const std::map<QString, StringGrid*> grids{{"BAF", form.StringGridBAF},
                                             {"TurnOver", form.StringGridTurnOver},
                                             {"Contents", form.StringGridContents}};
  return {nullptr, grids.at(parts[0]), parts[1].toInt(), parts[2].toInt()};
}

// Presses OK in FORM, which a test shows in place of the modal run: true
// when the dialog took every value and closed.
inline bool PressOk(TFormBiomassData& form) {
  form.setResult(QDialog::Rejected);
  form.Button1->click();
  return form.result() == QDialog::Accepted;
}

}  // namespace tarvex::testing
