#pragma once

#include <QStringList>
#include <random>

#include "core/records.h"

// The same seed and size always give the same office.
namespace vantorel::sample {

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  int Below(int limit) { return static_cast<int>(engine_() % limit); }
  bool OneIn(int count) { return Below(count) == 0; }
  const QString& Pick(const QStringList& choices) {
    return choices[Below(static_cast<int>(choices.size()))];
  }
  QString Digits(int count);

 private:
  std::mt19937 engine_;
};

// Adds `count` rows in bulk, with the next ids of the counter table. `fill` is given the row's
// index. Returns the first id.
RecordId AddRows(AppContext& user, Table& table, const TableRef& counters,
                 const std::string& id_field, int count,
                 const std::function<void(int index)>& fill);

// The ids of the colleagues who log in.
std::vector<RecordId> LoginUsers(AppContext& user);

// Colleagues, salespersons and couriers, and entries for the lookup lists. The others need these.
void FillStaffAndLists(AppContext& user);
// Latin and Greek companies, with two people each on average.
void FillCompanies(AppContext& user, int companies, unsigned seed = 1);
// Everybody's open tasks and today's appointments, which are the same whatever the size, and years
// of history.
void FillSchedule(AppContext& user, int rows, unsigned seed = 1);
// Contacts and deliveries with the companies and people that are there.
void FillContacts(AppContext& user, int contacts, unsigned seed = 1);
void FillDeliveries(AppContext& user, int jobs, unsigned seed = 1);
// Copies of mail, spread over all users.
void FillMail(AppContext& user, int copies, unsigned seed = 1);

// All of the above, with about `rows` rows in each table.
void FillOffice(AppContext& user, int rows);

}  // namespace vantorel::sample
