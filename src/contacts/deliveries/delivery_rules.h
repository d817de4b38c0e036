#pragma once

#include "core/records.h"

namespace vantorel {

// R_PRIORITY holds the number as a text.
enum DeliveryPriority { NoPriority, Asap, Alap, Exact, Deadline };

// A new job is assigned by the current user, and takes a quarter of an hour.
void StartDelivery(const AppContext& context, Table& job);
// Fills a new job from a template, which has no dates and no priority.
void CopyTemplate(const Record& model, Table& job);
// Refuses a priority that does not go with the job's dates; EXACT completes a missing last day.
void CheckPriority(AppContext& context, Dataset& job, DeliveryPriority priority);
// The checks and the last fields of a save.
void FinishDelivery(AppContext& context, Table& job, bool is_template, IdCounterTable& ids,
                    const Table& companies);

// Which jobs the Deliveries window shows, and in what order.
struct DeliveryView {
  enum Tab { ToDo, Templates, Completed };
  enum Sort { DateFrom, ZipCode, TaskGroup, ExecutionDate, User };
  enum DayFilter { AnyDay, ExactDay, SpanningDay, DoneOnDay };

  // Sort, courier and day count on the tab ToDo only. Throws when the day cannot be read; a filter
  // that the table cannot take is `refused` with its message, and the others still apply.
  void Apply(AppContext& context, Table& jobs, const std::function<void(Msg)>& refused) const;

  Tab tab = ToDo;
  Sort sort = DateFrom;
  RecordId CourierFilterId = 0;
  DayFilter filter = AnyDay;
  QString day;
};

// The durations of all the rows in view, as "hh:nn" with as many hours as it takes.
QString CalculateTotalTime(const Dataset& jobs);

}  // namespace vantorel
