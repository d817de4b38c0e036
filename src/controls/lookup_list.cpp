/*
 * Shows a lookup's rows as a read-only grid with the lookup's display fields as columns. A bound
 * list follows its field's key and writes back the key of its current row. Mouse release and
 * row-changing keys both end in Pick.
 */
#include "controls/lookup_list.h"

#include <QMouseEvent>

#include "controls/guard.h"

namespace vantorel {

// Callers may choose only lines and titles; the other options are fixed here.
TKVDBLookupList::TKVDBLookupList(TKVDBGridOptions options)
    : TKVDBGrid(0, (options & (dgColLines | dgRowLines | dgTitles)) | dgRowSelect |
                       dgAlwaysShowSelection),
      FieldLink(static_cast<QWidget&>(*this)) {
  ReadOnly = true;
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TKVDBLookupList::SetLookup(Lookup lookup) {
  lookup_ = std::move(lookup);
  SetDataSource(lookup_.LookupSource != nullptr ? &lookup_.LookupSource->Source() : nullptr);
  Reset();
}

std::vector<Field*> TKVDBLookupList::ChooseColumns(const Dataset& data) const {
  std::vector<Field*> columns;
  for (const std::string& name : lookup_.DisplayFields()) columns.push_back(&data[name]);
  return columns;
}

// The columns share the list's width as their fields' sizes do.
int TKVDBLookupList::ColumnWidth(int column) const {
  int total = 0;
  for (const Field* field : Columns()) total += field->DisplayWidth();
  // A viewport of 300 with field widths 20 and 10 gives columns of 200 and 100. The maximum guards
  // against division by zero.
  return viewport()->width() * Columns()[column]->DisplayWidth() / std::max(total, 1);
}

void TKVDBLookupList::ShowField(const Field* field) {
  if (field != nullptr && lookup_.IsOpen()) lookup_.GoToKey(field->Value());
}

void TKVDBLookupList::WriteField(Field& field) {
  field.Set((*Data())[lookup_.LookupField].Value());
}

void TKVDBLookupList::Pick() {
  if (BoundField() != nullptr && TakeInput()) Commit();
  // Fires for an unbound list too, and when input was refused.
  Fire(OnClick);
}

bool TKVDBLookupList::event(QEvent* event) {
  const auto current = [this] { return Data() != nullptr ? Data()->Current().Number() : 0; };
  if (event->type() != QEvent::KeyPress) return TKVDBGrid::event(event);
  const engine::RecordNumber before = current();
  const bool handled = TKVDBGrid::event(event);
  // Only a key that changed the row picks.
  if (current() != before) Guard(this, [this] { Pick(); });
  return handled;
}

void TKVDBLookupList::mouseMoveEvent(QMouseEvent* event) {
  if (Data() == nullptr || !(event->buttons() & Qt::LeftButton) || GoToRowAt(event->pos())) return;
  // Dragging outside the rows moves one row per mouse event, up above them and down below.
  Data()->MoveBy(event->pos().y() < TitleHeight() ? -1 : 1);
}

void TKVDBLookupList::mouseReleaseEvent(QMouseEvent* event) {
  if (Data() != nullptr && event->button() == Qt::LeftButton && GoToRowAt(event->pos())) Pick();
}

}  // namespace vantorel
