#pragma once

#include <QTableWidget>

#include "engine/schema.h"
#include "output/exchange/file_format.h"

namespace vantorel::exchange {

// The layout of a fixed-length record: each field's name, start and length. The user types over
// the numbers.
class SlotGrid : public QTableWidget {
 public:
  SlotGrid();

  // The new slot follows the last one, and has room for the field's text. A number gets none.
  void AddRow(const QString& name, engine::FieldType type, int size);
  QStringList Names() const;
  // Throws when a cell holds no number that could be a place in a record.
  std::vector<TextSlot> Layout() const;

 private:
  int NumberAt(int row, int column) const;
};

}  // namespace vantorel::exchange
