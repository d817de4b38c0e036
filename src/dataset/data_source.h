#pragma once

#include <functional>
#include <vector>

namespace vantorel {

class DataLink;
class Dataset;
class Field;

// What a dataset tells those who show it.
struct DataEvent {
  enum Kind {
    StateChanged,   // opened, closed, or editing began or ended
    LayoutChanged,  // the fields, or the way they are shown
    DataChanged,    // the current row or its neighbours; `distance` is set after a relative move
    FieldChanged,   // `field` of the row being edited
    UpdateData,     // write what the user has typed: the row is about to be saved
    LeavingRow,     // the cursor is about to move
    FocusField,     // `field` needs the user's attention
  };
  Kind kind;
  Field* field = nullptr;
  int distance = 0;
};

// Stands between a dataset and its controls, which can be switched to another dataset in one go.
// Every dataset has one of its own. Dataset, source and links may be destroyed in any order.
class DataSource {
 public:
  explicit DataSource(Dataset* dataset = nullptr) { SetDataset(dataset); }
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;
  ~DataSource();

  Dataset* Data() const { return dataset_; }
  void SetDataset(Dataset* dataset);

  bool AutoEdit() const { return auto_edit_; }  // typing in a control starts an edit
  void SetAutoEdit(bool auto_edit);

  // Called after the controls have followed. `field` is null when the whole row may have changed.
  std::function<void()> OnStateChange;
  std::function<void(Field* field)> OnDataChange;

 private:
  friend class DataLink;
  friend class Dataset;

  void Pass(const DataEvent& event);

  Dataset* dataset_ = nullptr;
  bool auto_edit_ = true;
  std::vector<DataLink*> links_;
};

// A control's ear on a data source.
class DataLink {
 public:
  using Listener = std::function<void(const DataEvent&)>;

  explicit DataLink(Listener listener) : listener_(std::move(listener)) {}
  DataLink(const DataLink&) = delete;
  DataLink& operator=(const DataLink&) = delete;
  ~DataLink() { Detach(); }

  DataSource* Source() const { return source_; }
  // The listener is told at once that state, layout and data have changed.
  void SetSource(DataSource* source);

  // The dataset while it is open, else null.
  Dataset* Data() const;
  bool IsEditing() const;
  // Starts an edit if the source allows typing to; true when the row is being edited afterwards.
  bool Edit();

 private:
  friend class DataSource;

  void Detach();

  Listener listener_;
  DataSource* source_ = nullptr;
};

}  // namespace vantorel
