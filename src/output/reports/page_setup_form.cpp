/*
 * Edits the page settings and the printer's orientation in place. The unit, the flags and the
 * orientation are stored at each click, while the margins and the spacing stay as text in their
 * edits until FormClose copies them. Each measure is brought within its limits when its edit loses
 * the focus or a spin button is pressed, both by the same arithmetic with 0, 1 or -1 steps.
 */
#include "output/reports/page_setup_form.h"

#include "controls/spin_button.h"

namespace vantorel {
namespace {

class LeavingEdit : public TEdit {
 public:
  using TEdit::TEdit;

  Handler OnExit;

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    TEdit::focusOutEvent(event);
    Guard(this, OnExit);
  }
};

QCheckBox* FlagBox(const QString& name, const QString& text, bool& flag) {
  // The handler flips the flag instead of reading the box, so the two agree only because the box
  // starts from the flag. It keeps a reference, so the flag must outlive the box.
  QCheckBox* box = CheckBox(name, text, [&flag] { flag = !flag; });
  box->setChecked(flag);
  return box;
}

}  // namespace

TPageSetupForm::TPageSetupForm(QWidget* parent, AppContext& context, PageSettings& settings,
                               TPrinter& printer)
    : TDialog(parent, context, "PageSetupForm", "Page Setup"),
      settings_(settings),
      printer_(printer) {
  // Static, because the handlers of the edit refer to these limits long after the constructor has
  // returned.
  static constexpr Limits kSpacingLimits{1, 10, 1, 0.5};
  UnitsCombo = Choice("UnitsCombo", {"Inches", "Centimeters"}, [this] { UnitsComboChange(); });
  UnitsCombo->setCurrentIndex(settings.in_centimeters ? 1 : 0);
  // The names stand in the order of PageSettings::Side, which indexes both arrays.
  for (int side = 0; const char* name : {"Top", "Bottom", "Left", "Right"}) {
    const QString spin_name = QString("SpinButton%1").arg(side + 2);
    margins_[side] = MeasureEdit(name, spin_name, settings.margins[side], margin_limits_);
    ++side;
  }
  Spacing = MeasureEdit("Spacing", "SpinButton1", settings.spacing, kSpacingLimits);
  POrientation = new TRadioGroup("POrientation", "Orientation", {"Portrait", "Landscape"});
  POrientation->SetItemIndex(printer.IsLandscape() ? 1 : 0);
  POrientation->OnClick = [this] { printer_.SetLandscape(POrientation->ItemIndex() == 1); };
  // Fills margin_limits_, to which the margin edits already refer. The combo shows the stored unit
  // by now, so no text is converted.
  UnitsComboChange();

  const auto [Top, Bottom, Left, Right] = margins_;
  SetContent(Column{
      Group("MarginsBox", "Margins",
            Fields{{Label("UnitsLabel", "Units"), UnitsCombo},
                   {Label("TopLabel", "Top"), Top, Label("BottomLabel", "Bottom"), Bottom},
                   {Label("LeftLabel", "Left"), Left, Label("RightLabel", "Right"), Right}}),
      Row{Grow(POrientation),
          Grow(Group("SpacingBox", "Spacing", Fields{{Label("LinesLabel", "Lines"), Spacing}}))},
      Row{Grow(Group("FirstPageBox", "First Page",
                     Column{FlagBox("FirstPageHeader", "Header", settings.first_page_header),
                            FlagBox("FirstPageFooter", "Footer", settings.first_page_footer)})),
          Grow(Group("RestPagesBox", "Other Pages",
                     Column{FlagBox("RestPagesHeader", "Header", settings.rest_pages_header),
                            FlagBox("RestPagesFooter", "Footer", settings.rest_pages_footer)}))},
      Row{Stretch(), DefaultButton("OkBtn", "OK", [this] { accept(); })}});
}

TEdit* TPageSetupForm::MeasureEdit(const QString& name, const QString& spin_name,
                                   const QString& text, const Limits& limits) {
  auto* edit = new LeavingEdit(name);
  const auto ChangeValue = [edit, &limits](int steps) {
    return [edit, &limits, steps] {
      // Unreadable text counts as 0 and so ends at the least value. With the spacing limits, one
      // step up from 1.5 gives 2.0, and leaving the edit at 14 gives 10.0.
      const double value = ReadMeasure(edit->text(), 0) + steps * limits.step;
      edit->setText(FormatMeasure(std::clamp(value, limits.least, limits.most), limits.decimals));
    };
  };
  edit->setText(text);
  edit->OnExit = ChangeValue(0);
  AddSpinButtons(*edit, spin_name, ChangeValue(1), ChangeValue(-1));
  return edit;
}

void TPageSetupForm::UnitsComboChange() {
  const bool centimeters = UnitsCombo->currentIndex() == 1;
  margin_limits_ = centimeters ? Limits{0.25, 12, 2, 0.1} : Limits{0.1, 5, 2, 0.1};
  // Picking the unit already in use must not scale the margins again. After a real change 1 inch
  // becomes 2.54, and going back gives 1.00.
  if (std::exchange(settings_.in_centimeters, centimeters) == centimeters) return;
  const double factor = centimeters ? kCentimetersPerInch : 1 / kCentimetersPerInch;
  for (TEdit* edit : margins_)
    edit->setText(FormatMeasure(ReadMeasure(edit->text(), 1) * factor, 2));
}

void TPageSetupForm::FormClose() {
  // Taking the focus away runs OnExit, so a value still being typed is limited before the texts
  // are copied below.
  if (QWidget* typed_in = focusWidget()) typed_in->clearFocus();
  std::ranges::transform(margins_, settings_.margins.begin(), &TEdit::text);
  settings_.spacing = Spacing->text();
}

}  // namespace vantorel
