#pragma once

#include "schedule/tables.h"

namespace vantorel {

inline const QDate NoEndDate(9999, 12, 31);

// A series is a master, which holds the rule, and a chain of instances. Exactly one of them, the
// latest, carries it on. Rights are the caller's business.
class Series {
 public:
  explicit Series(AppContext& context);

  // Gives the latest instance, as it was before it is changed or deleted, its successor. There is
  // none past the series end, without a master, or when another instance is the latest already.
  // True when one was made.
  bool CreateNextInstance(const Record& latest);
  // Takes the mark of the latest from an instance.
  void Retire(const Record& instance);
  // For a row that has been undeleted: the series may have gone on without it.
  void Readmit(const Record& entry);

  // Brings the latest instance in step with its saved master. It keeps its date unless the rule or
  // the start has changed. A series without one is taken up again, unless it has ended.
  void UpdateLastInstance(const Record& master, bool start_changed);
  // Before a master is deleted. Refuses when the series has no latest instance.
  Record RequireLatestInstance(const Record& master) const;
  void DeleteInstance(const Record& instance);

  // Creates the current user's instances that have fallen due up to today. A series that somebody
  // is editing is left out, and reported once the others are done.
  void UpdateRecurringTasks();

 private:
  bool GoesOnFrom(const Record& latest) const;
  bool HasOtherLatest(const Record& instance) const;
  bool GoTo(const Record& entry);
  QDate ResumptionDate(const Record& master) const;
  void CatchUp(const Record& latest);

  // These fill the row of PTMITable that is being written.
  void Copy(const Record& from, std::initializer_list<const char*> fields);
  void AssignInstance(const Record& from, RecordId master, QDate date);
  void AssignRecord(const Record& master, QDate date);
  void AssignNewInstance(const Record& latest, QDate date);
  void InsertTaskInstance(const Record& latest, QDate date);

  AppContext& context_;
  Table PTMITable;
  IdCounterTable SystemTable;
};

}  // namespace vantorel
