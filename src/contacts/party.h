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
};

}  // namespace vantorel
