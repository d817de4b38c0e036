#pragma once

#include <QListWidget>

#include "base/handler.h"
#include "dataset/datum.h"

namespace vantorel {

// A list of names, each of which stands for an id that is in it once.
class TIdListBox : public QListWidget {
 public:
  // `taken` is called when an entry is double-clicked, or Enter is pressed on it.
  TIdListBox(const QString& name, std::function<void(RecordId)> taken);

  void Add(RecordId id, const QString& text);
  void Remove(RecordId id);  // leaves nothing selected
  std::vector<RecordId> Ids() const;
  std::optional<RecordId> SelectedId() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TakeSelected();

  std::function<void(RecordId)> taken_;
};

}  // namespace vantorel
