/*
 * Lays out a small dialog that opens with the given text selected, so that typing replaces it; OK
 * accepts it and Cancel rejects it.
 */
#include "schedule/find_form.h"

namespace vantorel {

TFindForm::TFindForm(QWidget* parent, AppContext& context, const QString& text)
    : TDialog(parent, context, "FindForm", "Find") {
  FindEdit->setText(text);
  FindEdit->selectAll();
  SetContent(Column{Row{Label("FindLabel", "Find"), Narrow(FindEdit, 48)},
                    Row{Stretch(), DefaultButton("BitBtn1", "OK", [this] { accept(); }),
                        Button("BitBtn2", "Cancel", [this] { reject(); })}});
}

}  // namespace vantorel
