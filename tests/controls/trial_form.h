#pragma once

#include "harness/window_fixture.h"

namespace vantorel::test {

// A bare window on which a test lays out the controls that it tries.
class TrialForm : public TChildForm {
 public:
  TrialForm(AppContext& context, const std::function<Item(TrialForm&)>& build)
      : TChildForm(context, "TrialForm", {}) {
    SetContent(build(*this));
  }

  using TChildForm::AddTable;
};

}  // namespace vantorel::test
