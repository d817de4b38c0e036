#pragma once

#include <functional>
#include <optional>
#include <string>

#include "dataset/datum.h"

namespace vantorel {

class Dataset;

// A field of a dataset's current row, with the way it is shown as a column. The dataset owns it,
// and keeps it when it is opened again on a table that has a field of this name.
class Field {
 public:
  Field(Dataset& dataset, engine::FieldDef definition, std::optional<size_t> calculated_slot);

  const std::string& Name() const { return definition_.name; }
  FieldType Type() const { return definition_.type; }
  int Size() const { return static_cast<int>(definition_.width); }
  int Decimals() const { return definition_.decimals; }
  bool IsCalculated() const { return calculated_slot_.has_value(); }
  bool CanModify() const;

  Datum Value() const;
  bool IsNull() const { return Value().IsNull(); }
  QString AsString() const { return Concealed && Concealed() ? QString() : Value().AsString(); }
  int AsInteger() const { return Value().AsInteger(); }
  double AsFloat() const { return Value().AsFloat(); }
  bool AsBoolean() const { return Value().AsBoolean(); }
  QDate AsDate() const { return Value().AsDate(); }

  // The dataset must be editing, or, for a calculated field, calculating. A text is cut to the
  // field's size; where that would do harm, compare with Size() first.
  void Set(const Datum& value);
  void Clear() { Set({}); }

  const QString& DisplayLabel() const { return display_label_; }
  int DisplayWidth() const { return display_width_; }  // in characters
  bool Visible() const { return visible_; }
  int Index() const;  // among the dataset's fields
  void SetDisplayLabel(const QString& label);
  void SetDisplayWidth(int width);
  void SetVisible(bool visible);
  void SetIndex(int index);

  int Tag = 0;            // above 0: the column's id in a stored grid layout
  bool Required = false;  // a save is refused while it is null
  bool ReadOnly = false;  // to the user; the program may still set it
  std::function<void()> OnChange;
  std::function<bool()> Concealed;  // true: in this row the field shows no text, in any control

 private:
  friend class Dataset;

  Dataset& dataset_;
  engine::FieldDef definition_;
  std::optional<size_t> calculated_slot_;
  QString display_label_;
  int display_width_;
  bool visible_ = true;
};

}  // namespace vantorel
