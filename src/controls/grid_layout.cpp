#include "controls/grid_layout.h"

#include "controls/grid_setup_form.h"

namespace vantorel {

void GridLayoutKeeper::Load() {
  const std::optional<QString> text = Stored();
  if (!text) return;
  Apply(*text);
  // The deliveries window notes its designed layout. Not after "Defaults", which that would undo.
  if (text->isEmpty() && kind_ == GridKindCourrier) Guard(&form_.Widget(), [this] { Save(); });
}

void GridLayoutKeeper::Save() {
  form_.Context().Settings().Write(SettingOf(kind_), FormatGridLayout(Shown()));
}

void GridLayoutKeeper::Edit() {
  // The typing in a cell is settled first, as for any command: arranging the columns afterwards
  // would meet it, and drop the arrangement.
  LayoutTable().UpdateRecord();
  TGridSetupForm(&form_.Widget(), form_.Context(), LayoutTable(), kind_, grid_.FixedCols(),
                 panel_.PanelHeight())
      .ShowModal();
  Apply(Stored().value_or(""));
}

GridLayout GridLayoutKeeper::Shown() const {
  return {grid_.FixedCols(), panel_.PanelHeight(), ShownColumns(LayoutTable())};
}

// A settings file that cannot be read must not keep the window from opening.
std::optional<QString> GridLayoutKeeper::Stored() const {
  try {
    return form_.Context().Settings().Read(SettingOf(kind_));
  } catch (const Error&) {
    return {};
  }
}

void GridLayoutKeeper::Apply(const QString& text) {
  const std::optional<GridLayout> layout = ParseGridLayout(text);
  if (!layout) return;
  ArrangeColumns(LayoutTable(), *layout);
  grid_.SetFixedCols(layout->fixed_cols);
  panel_.SetPanelHeight(layout->panel_height);
}

}  // namespace vantorel
