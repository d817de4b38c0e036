#include "controls/date_picker.h"

#include <QPainter>

#include "dataset/formats.h"

namespace vantorel {
namespace {

Item WithPickerButton(TEdit* edit, Handler pick) {
  QToolButton* button =
      SpeedButton(edit->objectName() + "Button", "calendar", {}, [edit, pick = std::move(pick)] {
        edit->setFocus();
        pick();
      });
  const int side = edit->sizeHint().height();
  button->setFixedSize(side, side);
  QWidget* both = Panel(Row{Narrow(edit, 10), button});
  both->layout()->setSpacing(2);
  both->setFixedWidth(both->sizeHint().width());
  return both;
}

QDate DateOrNull(const QString& text) {
  try {
    return ParseDate(text);
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

TBrDateForm::TBrDateForm(QWidget* parent, AppContext& context)
    : TDialog(parent, context, "BrDateForm", {}), CalendarPanel(new TKVCalendarPanel(context)) {
  setWindowFlag(Qt::FramelessWindowHint);
  CalendarPanel->Calendar->OnDblClick = [this] { accept(); };
  SetContent(Column{CalendarPanel,
                    Row{Button("SpeedButtonToday", "Today", [this] { SetDate(Context().Today()); }),
                        Stretch(), DefaultButton("BitBtnOK", "OK", [this] { accept(); }),
                        Button("BitBtnCancel", "Cancel", [this] { reject(); })}},
             10);
  CalendarPanel->setFocus();
}

// It has no frame of the desktop's to set it off from the form below.
void TBrDateForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setOpacity(0.6);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

std::optional<QDate> PickDate(QWidget* origin, QDate start) {
  TBrDateForm picker(origin->window(), TForm::Of(origin)->Context());
  picker.SetDate(start);
  if (!picker.ShowModal()) return {};
  return picker.GetDate();
}

Item DateEdit(DataSource& source, std::string field) {
  TDBEdit* edit = Edit(source, std::move(field));
  return WithPickerButton(edit, [edit] {
    if (!edit->IsEditing() || !edit->AcceptsInput()) return;
    if (const std::optional<QDate> date = PickDate(edit, {})) edit->BoundField()->Set(*date);
  });
}

Item DateEdit(TEdit* edit, Handler picked) {
  // A typed date is shown as every other window shows one, once the user leaves it.
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
    if (const QDate date = DateOrNull(edit->text()); date.isValid())
      edit->setText(FormatDate(date));
  });
  return WithPickerButton(edit, [edit, picked = std::move(picked)] {
    const std::optional<QDate> date = PickDate(edit, DateOrNull(edit->text()));
    if (!date) return;
    edit->setText(FormatDate(*date));
    Fire(picked);
  });
}

}  // namespace vantorel
