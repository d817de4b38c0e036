/*
 * Keeps the rows that point at a company in step when it is created, changed or deleted.
 * LockedRows collects and locks the affected rows of one table, and the CompanyDependants methods
 * apply changes through it, using a batch where several rows or tables must change together.
 * CountRealRows is separate and works out how many rows to report.
 */
#include "contacts/company_rules.h"

namespace vantorel {
namespace {

// The rows of one table that belong to a company, locked for as long as this lives.
class LockedRows {
 public:
  LockedRows(Table& table, RecordId company, const Table::RowFilter& concerned = {})
      : table_(table), company_(company) {
    // Ids 0 and 1 stand for "no company": what points at them belongs to nobody.
    if (company <= kNoCompany) return;
    for (const Record& row : table.Select("C_ID", {company})) {
      if (concerned && !concerned(row)) continue;
      locks_.push_back(table.Lock(row));
      rows_.push_back(row);
    }
  }

  void Set(std::string_view field, const Datum& value) {
    ForEach([&] { table_.Update([&] { table_[field].Set(value); }); });
  }
  void Delete() {
    ForEach([&] { table_.Delete(); });
  }

 private:
  // Walks the list gathered earlier instead of the table, because setting C_ID to 0 moves a row
  // out of the company's set. Each row is found again and its C_ID compared once more, so one that
  // no longer belongs to the company is skipped.
  void ForEach(const Handler& change) {
    for (const Record& row : rows_) {
      if (table_.GotoRecord(row) && table_["C_ID"].AsInteger() == company_) change();
    }
  }

  Table& table_;
  RecordId company_;
  std::vector<Record> rows_;
  std::vector<engine::RecordLock> locks_;
};

}  // namespace

void StartCompany(const AppContext& context, Table& company,
                  std::initializer_list<const char*> lists) {
  company["COUNTRY_ID"].Set(context.User.DefaultCountryId);
  for (const char* list : lists) company[list].Set(0);
}

CompanyDependants::CompanyDependants(AppContext& context)
    : context_(context),
      PTable(context.People(), "P_ID"),
      ContactsTable(context.Contacts()),
      CourrierTable(context.Deliveries()) {}

bool CompanyDependants::Exist(RecordId company) const {
  return company > kNoCompany &&
         (PTable.Lookup("C_ID", {company}) || ContactsTable.Lookup("C_ID", {company}) ||
          CourrierTable.Lookup("C_ID", {company}));
}

void CompanyDependants::Release(RecordId company) {
  // All three sets are locked before the batch begins. Being declared first, they are also
  // destroyed after it, so the locks outlast the batch. People are kept without a company, while
  // contacts and deliveries are deleted.
  LockedRows people(PTable, company), contacts(ContactsTable, company),
      deliveries(CourrierTable, company);
  engine::Batch batch(context_.Session);
  people.Set("C_ID", 0);
  contacts.Delete();
  deliveries.Delete();
  batch.Commit();
}

void CompanyDependants::DetachPeople(RecordId company) {
  // The temporary lives to the end of the statement, so the locks hold throughout Set.
  LockedRows(PTable, company).Set("C_ID", 0);
}

bool CompanyDependants::AttachPerson(RecordId person, RecordId company) {
  // PTable is opened on P_ID, so the key is the person's id. False means that nothing was changed.
  if (person <= 0 || !PTable.FindKey({person})) return false;
  PTable.Update([&] { PTable["C_ID"].Set(company); });
  return true;
}

void CompanyDependants::CopyZip(RecordId company, const QString& zip) {
  // Rows that already have the right zip are neither locked nor written. For zip "1000", a
  // delivery with "1001" is rewritten and one with "1000" is left alone.
  LockedRows outdated(CourrierTable, company,
                      [&](const Record& row) { return row["R_ZIP"].AsString() != zip; });
  engine::Batch batch(context_.Session);
  outdated.Set("R_ZIP", zip);
  batch.Commit();
}

int CountRealRows(const Table& table, const std::string& id_tag, RecordId last_reserved_id) {
  Table others(table.Location(), id_tag);
  // The range runs from the lowest id up to and including the last reserved one. With 120 records,
  // 2 of them reserved and 5 deleted, the result is 120 - 2 - 5 = 113.
  others.SetRange({}, Including({last_reserved_id}));
  const int reserved = others.CountRows();
  others.SetIndexName("DELETED");
  others.ShowDeleted(true);
  return table.RecordCount() - reserved - others.CountRows();
}

}  // namespace vantorel
