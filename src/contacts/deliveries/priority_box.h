#pragma once

#include <QComboBox>

#include "contacts/deliveries/delivery_rules.h"
#include "controls/field_link.h"

namespace vantorel {

// A job's priority, as a list whose item number is what is stored.
class PriorityBox : public QComboBox, public FieldLink {
 public:
  // A priority that `check` refuses gives way to the blank item.
  PriorityBox(const QString& name, const QStringList& items, DataSource& jobs,
              std::function<void(DeliveryPriority)> check = {});

 private:
  void ShowField(const Field* field) override {
    setCurrentIndex(field != nullptr ? field->AsInteger() : 0);
  }
  void WriteField(Field&) override {}
  void ShowState() override { setEnabled(AcceptsInput()); }
  void PriorityChange();

  std::function<void(DeliveryPriority)> check_;
};

}  // namespace vantorel
