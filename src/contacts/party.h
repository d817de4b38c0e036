#pragma once

#include <QString>

#include "dataset/record.h"

namespace vantorel {

// Whom a list window's current record is about. Either record may be missing, and then reads blank.
struct Party {
  Record company;
  Record person;
  QString country;  // for the merge file

  RecordId CompanyId() const { return company["C_ID"].AsInteger(); }
  RecordId PersonId() const { return person["P_ID"].AsInteger(); }

  QString PersonName() const {
    return (person["P_L_NAME"].AsString() + ' ' + person["P_F_NAME"].AsString()).trimmed();
  }
  // The company's name, and then the person's if there is one.
  QString Caption(const QString& separator, const QString& person_name) const {
    return company["C_NAME"].AsString() +
           (person_name.isEmpty() ? QString() : separator + person_name);
  }
};

}  // namespace vantorel
