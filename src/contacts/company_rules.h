#pragma once

#include "core/records.h"

namespace vantorel {

// A new company is in the user's country, and on the blank row of these lists.
void StartCompany(const AppContext& context, Table& company,
                  std::initializer_list<const char*> lists);

// The people, contacts and deliveries that point at companies. Each change first locks all the rows
// that it needs: if another user holds one, it throws and nothing has changed.
class CompanyDependants {
 public:
  explicit CompanyDependants(AppContext& context);

  bool Exist(RecordId company) const;
  // People outlive their company; its contacts and deliveries go with it.
  void Release(RecordId company);
  void DetachPeople(RecordId company);
  // False when there is no such person.
  bool AttachPerson(RecordId person, RecordId company);
  // Deliveries carry their company's postal code, so that couriers can sort by it.
  void CopyZip(RecordId company, const QString& zip);

 private:
  AppContext& context_;
  Table PTable;
  Table ContactsTable;
  Table CourrierTable;
};

// The rows that a user would count: neither deleted nor reserved. It walks only those others.
int CountRealRows(const Table& table, const std::string& id_tag, RecordId last_reserved_id);

}  // namespace vantorel
