/*
 * Passes a dataset's events on to the links of a source, and lets the source change its dataset
 * while the links stay attached. Both ends hold plain pointers to each other, so attaching,
 * detaching and destruction update both. After a switch the listeners get all three general
 * events, since whatever they show may be stale.
 */
#include "dataset/data_source.h"

#include "dataset/dataset.h"

namespace vantorel {
namespace {

constexpr DataEvent::Kind kEverything[] = {DataEvent::LayoutChanged, DataEvent::StateChanged,
                                           DataEvent::DataChanged};

}  // namespace

DataSource::~DataSource() {
  if (dataset_ != nullptr) std::erase(dataset_->sources_, this);
  for (DataLink* link : links_) link->source_ = nullptr;
}

void DataSource::SetDataset(Dataset* dataset) {
  if (dataset_ != nullptr) std::erase(dataset_->sources_, this);
  dataset_ = dataset;
  if (dataset_ != nullptr) dataset_->sources_.push_back(this);
  for (const DataEvent::Kind kind : kEverything) Pass({kind});
}

void DataSource::SetAutoEdit(bool auto_edit) {
  auto_edit_ = auto_edit;
  Pass({DataEvent::StateChanged});
}

void DataSource::Pass(const DataEvent& event) {
  // A listener may add or remove links.
  for (DataLink* link : std::vector(links_)) {
    // The loop runs over a copy, so a link that an earlier listener has detached or destroyed is
    // still in it. Looking it up in the live list first keeps a dangling pointer from being
    // called.
    if (std::ranges::find(links_, link) != links_.end()) link->listener_(event);
  }
  if (event.kind == DataEvent::StateChanged && OnStateChange) OnStateChange();
  if ((event.kind == DataEvent::DataChanged || event.kind == DataEvent::FieldChanged) &&
      OnDataChange && dataset_ != nullptr && dataset_->IsOpen()) {
    OnDataChange(event.field);
  }
}

void DataLink::SetSource(DataSource* source) {
  Detach();
  source_ = source;
  if (source_ != nullptr) source_->links_.push_back(this);
  for (const DataEvent::Kind kind : kEverything) listener_({kind});
}

Dataset* DataLink::Data() const {
  Dataset* dataset = source_ != nullptr ? source_->Data() : nullptr;
  return dataset != nullptr && dataset->IsOpen() ? dataset : nullptr;
}

bool DataLink::IsEditing() const { return Data() != nullptr && Data()->IsEditing(); }

bool DataLink::Edit() {
  // An edit needs an open dataset, one that can be modified, and a source with automatic editing
  // on.
  if (Data() != nullptr && Data()->CanModify() && source_->AutoEdit()) Data()->Edit();
  return IsEditing();
}

void DataLink::Detach() {
  if (source_ != nullptr) std::erase(source_->links_, this);
  source_ = nullptr;
}

}  // namespace vantorel
