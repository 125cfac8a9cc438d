// The result chart: one quantity of the cohort shown, or the total of all
// cohorts, over the years of the run.
#include <QCheckBox>
#include <QTabWidget>

#include "tarvex/data/tarvex_error.h"
#include "tarvex/ui/main_window.h"
#include "tarvex/ui/platform/chart.h"
#include "tarvex/ui/platform/radio_group.h"
#include "tarvex/window_logic/result_outputs.h"

namespace tarvex {

RadioGroup* TForm1::ActiveOutputGroup() const {
  QWidget* page = PageControlOutput->currentWidget();
  return page != nullptr ? page->findChild<RadioGroup*>() : nullptr;
}

void TForm1::RadioGroupOutClick(RadioGroup* sender) {
  if (sender == nullptr) return;
  // The pages stand in the order of the table they were built from.
  const int pageIndex = PageControlOutput->indexOf(sender->parentWidget());
  if (pageIndex < 0) return;
  const ResultOutputPage& page = kResultOutputPages[static_cast<std::size_t>(pageIndex)];
  const int k = sender->ItemIndex();
  // The species chosen since the cohort was shown names the results too.
  ShowSpeciesLabel();
  CheckBoxShowAvg->show();
  const bool total = CheckBoxShowAvg->isChecked();

  Chart1->Clear();
  ChartAxis& bottom = Chart1->Bottom();
  bottom.SetAutomatic(false);
  bottom.Minimum = -1;
  bottom.Maximum = PeriodLastYear();
  int start = PeriodFirstYear();
  if (!NaturalForest()) {
    try {
      start = std::max(Site->FirstPlantingYear(), PeriodFirstYear());
    } catch (const TarvexError& e) {
      // A cohort without planting has no results to start from; that is
      // said to a user who looks at the chart, not on a step between
      // cohorts on another page.
      if (PageControl1->currentWidget() == TabSheetResults) ShowMessage(e.what());
      return;
    }
  }
  bottom.Minimum = start;
  if (k < 0 || k >= static_cast<int>(page.Outputs.size())) return;
  const ResultOutput& output = page.Outputs[static_cast<std::size_t>(k)];

  ChartAxis& left = Chart1->Left();
  left.Title = QString::fromStdString(page.AxisTitle(static_cast<std::size_t>(k)));
  if (page.Signed) {
    left.SetAutomatic(true);
  } else {
    // A fixed zero base with a maximum that follows the data.
    left.Maximum = 5000;
    left.AutomaticMaximum = true;
    left.AutomaticMinimum = false;
    left.Minimum = 0;
  }
  const CCohort* cohort = total ? nullptr : &Site->Cohort(CurrentCohort);
  for (int y = std::max(start, 0); y <= std::min(PeriodLastYear(), kLastYear); ++y) {
    Chart1->AddPoint(y, page.Value(*Site, cohort, static_cast<std::size_t>(y), output.Slot));
  }
}

void TForm1::PageControlOutputChange() { RadioGroupOutClick(ActiveOutputGroup()); }

void TForm1::CheckBoxShowAvgClick() { RadioGroupOutClick(ActiveOutputGroup()); }

}  // namespace tarvex
