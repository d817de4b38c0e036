#pragma once

#include "controls/form.h"

namespace vantorel {

// How many records of the main tables are deleted, for judging when to pack.
class TDeletedForm : public TDialog {
 public:
  // Throws when one of the tables cannot be read.
  TDeletedForm(QWidget* parent, AppContext& context);
};

}  // namespace vantorel
