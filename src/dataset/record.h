#pragma once

#include <memory>
#include <optional>

#include "dataset/datum.h"
#include "engine/view.h"

namespace vantorel {

// A copy of one row, as it was when it was read. It also serves as a bookmark
// (Dataset::GotoRecord). A record that was not found is false, and all its fields are null.
class Record {
 public:
  Record() = default;
  Record(std::shared_ptr<const engine::Schema> schema, engine::Row row)
      : schema_(std::move(schema)), row_(std::move(row)) {}

  explicit operator bool() const { return schema_ != nullptr; }
  bool Has(std::string_view field) const { return *this && schema_->Find(field) != nullptr; }
  // A stored field; calculated ones are read through their dataset.
  Datum operator[](std::string_view field) const {
    return *this ? Datum::FromEngine(ReadValue(row_.bytes, schema_->At(field))) : Datum();
  }

  engine::RecordNumber Number() const { return row_.place.record; }  // 0 until it is saved
  bool IsDeleted() const { return *this && engine::IsDeleted(row_.bytes); }
  // Without its calculated values, for another dataset of the same file to work out its own.
  Record StoredFields() const { return {schema_, row_}; }

 private:
  friend class Dataset;
  friend class Field;
  friend class Table;

  std::shared_ptr<const engine::Schema> schema_;
  engine::Row row_;
  mutable std::optional<std::vector<Datum>> calculated_;  // filled when first asked for
};

}  // namespace vantorel
