#pragma once

#include "controls/form.h"

namespace vantorel {

inline constexpr const char* kProductTitle = "Vantorel Istrel 1.2";

// The program's picture and name, above one more line.
Item ProductBanner(const Item& line);

// The product's name: on top while the program loads, and as the dialog of Help, About.
class TSplashForm : public TDialog {
 public:
  enum class Purpose { Loading, About };

  TSplashForm(QWidget* parent, AppContext& context, Purpose purpose);
};

}  // namespace vantorel
