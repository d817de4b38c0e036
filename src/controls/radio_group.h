#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "controls/field_link.h"

namespace vantorel {

class TRadioGroup : public QGroupBox {
 public:
  // The items fill the first column, then the next.
  TRadioGroup(const QString& name, const QString& title, const QStringList& items, int columns = 1);

  int Count() const { return static_cast<int>(buttons_.buttons().size()); }
  // As many items as there are texts; those that stay keep their place.
  void SetItems(const QStringList& items);
  QAbstractButton* ButtonAt(int index) const { return buttons_.button(index); }
  int ItemIndex() const { return buttons_.checkedId(); }  // -1: none
  void SetItemIndex(int index);
  void SetFrameless();  // for a group without a title, among other controls

  // Whenever the item changes, by the user or by SetItemIndex().
  Handler OnClick;

 protected:
  virtual void Clicked() { Fire(OnClick); }

 private:
  int columns_;
  QButtonGroup buttons_;
  int reported_ = -1;
};

// Item i stands for `values[i]` in the field.
class TDBRadioGroup : public TRadioGroup, public FieldLink {
 public:
  TDBRadioGroup(const QString& name, const QString& title, const QStringList& items,
                QStringList values, int columns = 1);

 protected:
  void Clicked() override;
  void ShowField(const Field* field) override;
  void WriteField(Field& field) override { field.Set(values_.value(ItemIndex())); }

 private:
  QStringList values_;
};

}  // namespace vantorel
