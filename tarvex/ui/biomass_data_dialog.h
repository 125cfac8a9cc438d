#pragma once
// The dialog in which the user reviews and edits a cohort's biomass
// parameters: expansion factors, carbon content, wood density, turnover
// rates, leaf nitrogen parameters and nutrient contents. The evergreen flag
// has no control and passes through.

#include <QDialog>
#include <QPoint>
#include <array>
#include <optional>

#include "tarvex/data/biomass_record.h"

class QLineEdit;
class QPushButton;

namespace tarvex {

class StringGrid;
class UserDialogs;

class TFormBiomassData : public QDialog {
  Q_OBJECT

 public:
  // DIALOGS shows the refusals of OK.
  explicit TFormBiomassData(UserDialogs& dialogs, QWidget* parent = nullptr);

  void SetDefaults(bool show, const BiomassRecord& record);
  void SetValues(bool show, const BiomassRecord& record);
  void ShowValues(const BiomassRecord& record);
  // Converts every shown value into its slot of RECORD and divides each
  // column of the expansion factors by its stems value (stems become 1, as
  // a Tarvex file keeps them). Every value is held at the six decimals a
  // Tarvex file keeps (the factors once divided), so that what runs after
  // OK is what a save and an open give. A text that is not a number raises
  // ConversionError naming its box or cell ("Nlfmin (%): ...", "Biomass
  // expansion factors, branches at age 20: ...") with the slots converted so
  // far written; a value that can only give nonsense (cohort_values.h),
  // before or after the division, and a turnover rate of leaves that a file
  // would give back as the other kind of species raise TarvexError
  // "Error: REASON" with every slot written.
  void GetValues(BiomassRecord& record) const;
  // FLAG false writes "0" into the stems turnover cell.
  void ZeroStemTurnover(bool flag);
  void ButtonGetDefaultsClick();
  // The dialog opens where it was when it last closed; the first time the
  // platform centres it on its parent.
  void setVisible(bool visible) override;

  QLineEdit* EditCarbonContent;    // "Carbon content (%)"
  QLineEdit* EditWoodDensity;      // "Wood density (g/cm3)"
  QLineEdit* EditNlfmin;           // "Nlfmin (%)"
  QLineEdit* EditNlfmax;           // "Nlfmax (%)"
  QLineEdit* EditexpNlf;           // "expNlf ( (m2yr/eq)"
  StringGrid* StringGridBAF;       // "Biomass expansion factors": compartments by age
  StringGrid* StringGridTurnOver;  // "Turnover rates (1/yr)" of the five compartments
  StringGrid* StringGridContents;  // "Nutrient contents (%)": Ca, K, Mg, N by compartment
  QPushButton* Button1;            // "OK": closes the dialog when GetValues takes every value
  QPushButton* Button2;            // "Cancel"
  QPushButton* ButtonGetDefaults;  // "Restore default values"

 private:
  // A box of the dialog: its caption and the slot it shows.
  struct Box {
    QLineEdit* Edit;
    const char* Caption;
    double BiomassRecord::*Slot;
  };
  std::array<Box, 5> Boxes() const;
  // OK: every value taken closes the dialog; otherwise the message is
  // shown above it, which stays where it is with what was typed.
  void Button1Click();
  // The constructor's steps: the three grids with their headers and sizes,
  // the three buttons and their events, and the layout with the labels.
  void BuildGrids();
  void BuildButtons();
  void LayOutControls();
  // The width an age column of the factors needs to show TEXT whole.
  int FactorColumnWidth(const QString& text) const;
  // Every age column at least WIDTH wide, the grid as wide as they are.
  void FitFactorColumns(int width);

  UserDialogs& Dialogs;
  std::optional<QPoint> LastPosition;  // where the dialog was when it last closed
  BiomassRecord CurrentValues{};
  BiomassRecord DefaultValues{};
  unsigned char Evergreen = 0;
};

}  // namespace tarvex
