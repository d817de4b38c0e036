#pragma once

#include "controls/editors.h"
#include "controls/form.h"

namespace vantorel {

// Asks for the text to look for in a schedule.
class TFindForm : public TDialog {
 public:
  TFindForm(QWidget* parent, AppContext& context, const QString& text);

  QString Text() const { return FindEdit->text(); }

 protected:
  // It keeps the colour of a plain window.
  void FormShow() override { setPalette({}); }

 private:
  TEdit* FindEdit = new TEdit("FindEdit");
};

}  // namespace vantorel
