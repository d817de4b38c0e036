/*
 * Edits one label sheet at a time through boxes that hold plain text. LoadValues fills the boxes
 * from the row or from standard values, and SaveValues writes them back before the row is posted.
 * A change by the user first passes through Change, which begins the change of the row. The number
 * boxes report through two callbacks: one says that something changes, the other steps the value
 * or brings it within its limits.
 */
#include "output/labels/label_definition_form.h"

#include <QAbstractSpinBox>
#include <QScopedValueRollback>

#include "dataset/formats.h"
#include "dataset/text.h"
#include "output/labels/sheet_diagram.h"

namespace vantorel {
namespace {

// The order counts: measures_ has the same positions, and BuildControls places the boxes by
// number.
const struct {
  const char *box, *caption, *field;
  double standard;    // in inches
  double unreadable;  // what a text that is no number counts as
} kMeasures[] = {{"PageLeft", "Left Margin (X1)", "LB_LEFT", 0.18, 1},
                 {"PageTop", "Top Margin (Y1)", "LB_TOP", 0.5, 1},
                 {"LabelWidth", "Width (X2)", "LB_WIDTH", 2.62, 0},
                 {"LabelHeight", "Height (Y2)", "LB_HEIGHT", 1, 0},
                 {"HGap", "Horizontal Gap (X3)", "LB_HGAP", 0.12, 0},
                 {"VGap", "Vertical Gap (Y3)", "LB_VGAP", 0, 0}};

}  // namespace

// An edit with spin buttons that takes any text.
class TLabelDefinitionForm::NumberBox : public QAbstractSpinBox {
 public:
  // `step` is given 0 when a box that was typed into is left.
  NumberBox(const QString& name, Handler changed, std::function<void(NumberBox&, int)> step)
      : changed_(std::move(changed)), step_(std::move(step)) {
    setObjectName(name);
    // textEdited comes from typing only, not from setText, so loading a row does not begin a
    // change.
    On(lineEdit(), &QLineEdit::textEdited, changed_);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
      GuardLater(this, [this] {
        if (!AnotherWindowIsInFront(*this)) Settle();
      });
    });
  }

  void Settle() {
    // Typing sets this flag and setText clears it, so a box that was merely loaded or stepped is
    // left alone.
    if (!lineEdit()->isModified()) return;
    lineEdit()->setModified(false);  // a complaint takes the focus, which must not repeat it
    step_(*this, 0);
  }
  void ShowMeasure(double value) {
    // QString::number writes a point in every locale, so the separator is put in afterwards.
    lineEdit()->setText(QString::number(value, 'f', 2).replace('.', DecimalSeparator()));
  }
  void ShowCount(int count) { lineEdit()->setText(QString::number(count)); }
  // Limited before the cast, because a double outside the range of int makes the cast undefined. A
  // fraction is cut off, so 2.7 counts as 2. Unlike in Measure, an Error from ParseNumber goes on
  // to the caller.
  int Count() const { return static_cast<int>(std::clamp(ParseNumber(text()), -1000.0, 1000.0)); }
  double Measure(double unreadable) const {
    try {
      return ParseNumber(text());
    } catch (const Error&) {
      return StrToFloatLenient(text(), unreadable);
    }
  }

  void stepBy(int steps) override {
    Guard(this, [&] {
      // The change of the row begins first: if that throws, the box keeps its value.
      changed_();
      step_(*this, steps);
    });
  }
  // Both arrows stay live at the limits; the step functions clamp the value there.
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

 private:
  Handler changed_;
  std::function<void(NumberBox&, int)> step_;
};

TLabelDefinitionForm::TLabelDefinitionForm(QWidget* parent, AppContext& context)
    : TTableEditor(parent, context,
                   {"LabelDefinitionForm",
                    "Label Definition",
                    "LabelTable",
                    "LabelLookupCombo",
                    {context.Common("LABEL.DBF"), "LB_NAME", "LB_ID", "LB_NAME"},
                    context.CommonCounters()}) {
  const Handler changed = [this] { Change(); };
  for (size_t i = 0; i < measures_.size(); ++i) {
    // One step is a tenth of the unit shown, in inches and millimetres alike.
    measures_[i] = new NumberBox(kMeasures[i].box, changed, [this](NumberBox& box, int steps) {
      ChangeValue(box, 0.1 * steps);
    });
  }
  // Also runs with 0 steps when a typed box is left, so a typed 0 becomes 1 and 250 becomes 100.
  const auto ChangeIntValue = [](NumberBox& box, int steps) {
    box.ShowCount(std::clamp(box.Count() + steps, 1, 100));
  };
  Across = new NumberBox("Across", changed, ChangeIntValue);
  Down = new NumberBox("Down", changed, ChangeIntValue);
  On(Name, &QLineEdit::textEdited, changed);
  // Must come after the boxes are made, since it puts them into the layout.
  BuildControls();
}

void TLabelDefinitionForm::BuildControls() {
  const auto label = [](size_t i) {
    return Label(QString(kMeasures[i].box) + "Label", kMeasures[i].caption);
  };
  const auto box = [](NumberBox* number) { return Narrow(number, 10); };
  const Fields fields = UnderSelect(
      Fields{{Label("NameLabel", "Name"), Name, Label("UnitsLabel", "Units"), UnitsCombo},
             {label(0), box(measures_[0]), label(1), box(measures_[1])},
             {label(2), box(measures_[2]), label(3), box(measures_[3])},
             {label(4), box(measures_[4]), label(5), box(measures_[5])},
             {Label("AcrossLabel", "Labels Across"), box(Across), Label("DownLabel", "Labels Down"),
              box(Down)},
             {Continuous}});
  Name->setMinimumWidth(20 * fontMetrics().horizontalAdvance('0'));
  SetEditor(Row{Grow(Column{fields, Stretch()}), new SheetDiagram}, Name);
}

void TLabelDefinitionForm::Change() {
  // The form stands in when no child has the focus, so changed_in_ is never null while a change
  // begins. AfterInsert relies on that, and the rollback restores the old value even when
  // BeginChange throws.
  QWidget* typed_in = focusWidget() != nullptr ? focusWidget() : this;
  const QScopedValueRollback during(changed_in_, typed_in);
  const QSignalBlocker quiet(typed_in);  // a new row takes the focus away for a moment
  BeginChange();
}

// In an empty table the first change makes the new row, which the boxes show already with the
// change in them.
void TLabelDefinitionForm::AfterInsert() {
  // Null means that no change in a box made the row, so nothing typed can be lost by showing the
  // standard values.
  if (changed_in_ == nullptr) return LoadValues(true);
  changed_in_->setFocus();
}

void TLabelDefinitionForm::LoadValues(bool defaults) {
  const Table& sheet = EditedTable;
  Name->setText(defaults ? "DEFAULT LABEL" : sheet["LB_NAME"].AsString());
  for (size_t i = 0; i < measures_.size(); ++i) {
    measures_[i]->ShowMeasure(defaults ? kMeasures[i].standard
                                       : sheet[kMeasures[i].field].AsFloat());
  }
  Across->ShowCount(defaults ? 3 : sheet["LB_ACROSS"].AsInteger());
  Down->ShowCount(defaults ? 10 : sheet["LB_DOWN"].AsInteger());
  Continuous->setChecked(!defaults && sheet["LB_CONTIN"].AsBoolean());
  // Any stored number other than Millimetres counts as inches. units_ is set before the combo box,
  // so that UnitsComboChange would find nothing new.
  units_ = !defaults && sheet["LB_UNITS"].AsInteger() == Millimetres ? Millimetres : Inches;
  UnitsCombo->setCurrentIndex(units_);
  MeasureMax = units_ == Inches ? 5 : 125;
}

void TLabelDefinitionForm::SaveValues() {
  Table& sheet = EditedTable;
  sheet["LB_NAME"].Set(ToUpper(Name->text()));
  for (size_t i = 0; i < measures_.size(); ++i) {
    // The row can be saved while a typed box still has the focus, so its text is settled before it
    // is read. What gets stored is the text shown, with two decimals.
    measures_[i]->Settle();
    sheet[kMeasures[i].field].Set(measures_[i]->Measure(kMeasures[i].unreadable));
  }
  for (const auto& [box, field] : {std::pair(Across, "LB_ACROSS"), {Down, "LB_DOWN"}}) {
    box->Settle();
    sheet[field].Set(box->Count());
  }
  sheet["LB_CONTIN"].Set(Continuous->isChecked());
  sheet["LB_UNITS"].Set(units_);
}

void TLabelDefinitionForm::ChangeValue(NumberBox& box, double step) const {
  // With MeasureMax at 5, a step of 0.1 from 4.95 gives 5.05 and is held at 5.00. A step of 0 only
  // limits and rounds: 3.456 becomes 3.46.
  box.ShowMeasure(std::clamp(box.Measure(0) + step, 0.0, MeasureMax));
}

void TLabelDefinitionForm::UnitsComboChange() {
  const int chosen = UnitsCombo->currentIndex();
  UnitsCombo->setCurrentIndex(units_);  // until the row is ours to change
  if (chosen == units_) return;
  // If this throws, the combo box and the measures still agree on the old units.
  Change();
  // The assignment happens before the call, so a signal from the combo box already meets the new
  // units_.
  UnitsCombo->setCurrentIndex(units_ = chosen);
  MeasureMax = units_ == Inches ? 10 : 254;
  // 2.62 inches become 66.548 and show as 66.55 millimetres; the way back gives 2.62 again.
  const double factor = units_ == Inches ? 1 / kMillimetresPerInch : kMillimetresPerInch;
  for (size_t i = 0; i < measures_.size(); ++i)
    measures_[i]->ShowMeasure(measures_[i]->Measure(kMeasures[i].unreadable) * factor);
}

}  // namespace vantorel
