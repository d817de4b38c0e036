/*
 * Reads and writes one field of its dataset's current row and keeps how it is shown. Value finds a
 * stored field in the row's bytes and a calculated one in its slot; Set writes to the same two
 * places, after a check that the dataset is editing or calculating. The display setters report to
 * LayoutChanged.
 */
#include "dataset/field.h"

#include "base/error.h"
#include "dataset/dataset.h"
#include "dataset/text.h"

namespace vantorel {

Field::Field(Dataset& dataset, engine::FieldDef definition, std::optional<size_t> calculated_slot)
    : dataset_(dataset),
      definition_(std::move(definition)),
      calculated_slot_(calculated_slot),
      display_label_(FromStored(Name())),
      display_width_(Size()) {
  if (Type() == FieldType::Date || Type() == FieldType::Number) display_width_ = 10;
  if (Type() == FieldType::Logical) display_width_ = 5;
}

bool Field::CanModify() const { return !ReadOnly && !IsCalculated() && dataset_.CanModify(); }

Datum Field::Value() const {
  const Record& record = dataset_.Current();
  if (!record) return {};
  if (calculated_slot_) return dataset_.CalculatedValues().at(*calculated_slot_);
  return Datum::FromEngine(ReadValue(record.row_.bytes, definition_));
}

void Field::Set(const Datum& value) {
  if (calculated_slot_) {
    if (!dataset_.calculating_) throw Error("Field " + Name() + " is calculated.");
    engine::Value held = value.For(Type());
    // Cut here because calculated values bypass WriteValue: of 'ABCDE' a field of width 3 keeps
    // 'ABC'.
    if (auto* text = std::get_if<std::string>(&held)) *text = text->substr(0, definition_.width);
    dataset_.CalculatedValues().at(*calculated_slot_) = Datum::FromEngine(std::move(held));
    return;
  }
  if (!dataset_.IsEditing() || dataset_.peeked_ != nullptr) {
    throw Error("Field " + Name() + " cannot be changed: its record is not being edited.");
  }
  // Written first, so that the listeners and OnChange, which FieldChanged calls, already read the
  // new value.
  WriteValue(dataset_.current_.row_.bytes, definition_, value.For(Type()));
  dataset_.FieldChanged(*this);
}

int Field::Index() const {
  return static_cast<int>(std::ranges::find(dataset_.fields_, this) - dataset_.fields_.begin());
}

void Field::SetDisplayLabel(const QString& label) {
  display_label_ = label;
  dataset_.LayoutChanged();
}

void Field::SetDisplayWidth(int width) {
  display_width_ = std::clamp(width, 1, 254);
  dataset_.LayoutChanged();
}

void Field::SetVisible(bool visible) {
  visible_ = visible;
  dataset_.LayoutChanged();
}

void Field::SetIndex(int index) {
  std::vector<Field*>& fields = dataset_.fields_;
  // Taken out before the position is clamped: of 4 fields 3 are left, so an index of 3 or more
  // puts it last.
  std::erase(fields, this);
  fields.insert(fields.begin() + std::clamp(index, 0, static_cast<int>(fields.size())), this);
  dataset_.LayoutChanged();
}

}  // namespace vantorel
