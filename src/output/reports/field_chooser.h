#pragma once

#include "output/reports/filter_panel.h"

namespace vantorel {

// The upper part of the report window, where the user puts a report together.
class FieldChooser : public QWidget {
 public:
  explicit FieldChooser(AppContext& context);

  // With everything that the controls show.
  const ReportDefinition& Report();
  // Has `load` start the report afresh, and shows it as it is then, even after a failure.
  void Replace(const std::function<void(ReportDefinition&)>& load);

  ReportSource PickedSource() const { return static_cast<ReportSource>(FileCombo->currentIndex()); }
  QString SourceName() const { return FileCombo->currentText(); }
  QString SourceName(ReportSource source) const {
    return FileCombo->itemText(static_cast<int>(source));
  }
  // Leaves out of the choice the sources that are not offered, and picks the first that is. False
  // when none is.
  bool OfferSources(const std::function<bool(ReportSource)>& offered);
  Handler OnSourcePicked;

  void EnableChoice(bool enabled);

 private:
  void ShowLists();
  void FileFieldsDblClick();
  void QueryFieldsDblClick();
  void QueryFieldsClick();
  void QueryFieldsDragDrop(QPoint at);

  ReportDefinition report_;
  int dragged_ = -1;  // the entry that was pressed in QueryFields

  QComboBox* FileCombo;
  QListWidget* FileFields = new QListWidget;
  QListWidget* QueryFields = new QListWidget;
  FilterPanel* filters_ = new FilterPanel(report_);
};

}  // namespace vantorel
