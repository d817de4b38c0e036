/*
 * Holds the rules of a delivery's life and of the view on the deliveries. A new row gets its
 * defaults from StartDelivery, and perhaps a template's values on top; CheckPriority judges a
 * priority as it is chosen, and FinishDelivery checks and completes the row before it is saved.
 * DeliveryView::Apply turns the chosen tab, sort, courier and day into an index, a range and
 * filters.
 */
#include "contacts/deliveries/delivery_rules.h"

#include "dataset/formats.h"
#include "schedule/times.h"

namespace vantorel {

void StartDelivery(const AppContext& context, Table& job) {
  job["R_P_ID_1"].Set(context.User.CurrentUserId);
  for (const char* id : {"C_ID", "R_P_ID_2", "R_COU_ID", "RTASK_ID"}) job[id].Set(0);
  job["R_DONE"].Set(false);
  job["R_KEEP"].Set(false);
  job["R_TIMEDONE"].Set(kDefaultDuration);
}

void CopyTemplate(const Record& model, Table& job) {
  // Courier, dates, priority and the done and keep marks are not copied, so the job keeps what
  // StartDelivery gave it.
  for (const char* field : {"R_P_ID_1", "C_ID", "R_P_ID_2", "R_TIMEFROM", "R_TIME_TO", "R_TIMEDONE",
                            "R_ZIP", "RTASK_ID", "R_NOTES", "R_REGISTER"}) {
    job[field].Set(model[field]);
  }
}

void CheckPriority(AppContext& context, Dataset& job, DeliveryPriority priority) {
  const QDate from = job["R_DATEFROM"].AsDate(), to = job["R_DATE_TO"].AsDate();
  // From 10 May to 10 May leaves no room for sooner or later, so both are refused. With either day
  // missing they pass.
  if ((priority == Asap || priority == Alap) && from.isValid() && from == to)
    context.Refuse(Msg::PriorityNeedsDateSpan);
  if (priority != Exact) return;
  if (!to.isValid()) return job["R_DATE_TO"].Set(from);
  if (from.isValid() && from != to) context.Refuse(Msg::ExactNeedsOneDate);
}

void FinishDelivery(AppContext& context, Table& job, bool is_template, IdCounterTable& ids,
                    const Table& companies) {
  // A single limit is enough to count as dated.
  const bool dated = !job["R_DATEFROM"].IsNull() || !job["R_DATE_TO"].IsNull();
  if (is_template) {
    if (dated || !job["R_DONETDAY"].IsNull() || job["R_PRIORITY"].AsInteger() != NoPriority)
      context.Refuse(Msg::TemplateHasDates);
    job["R_KEEP"].Set(true);
  } else if (!dated) {
    context.Refuse(Msg::DeliveryNeedsDate);
  }
  // Equal days make the job EXACT whatever was chosen: DEADLINE from 10 to 10 May is stored as 3.
  // Two blank days are equal too, and `dated` keeps them out.
  if (dated && job["R_DATEFROM"].Value() == job["R_DATE_TO"].Value())
    job["R_PRIORITY"].Set(int{Exact});
  // The number is drawn after the checks, so a refused save uses none up.
  if (job.IsInserting()) job["R_ID"].Set(ids.GetNewID(job));
  if (job["C_ID"].AsInteger() <= 0) job["C_ID"].Set(kNoCompany);
  if (job["R_P_ID_2"].IsNull()) job["R_P_ID_2"].Set(0);
  job["R_ZIP"].Set(companies.Lookup("C_ID", {job["C_ID"].Value()})["C_ZIP"]);
  WriteChangeStamp(context, job, "R_");
}

void DeliveryView::Apply(AppContext& context, Table& jobs,
                         const std::function<void(Msg)>& refused) const {
  // One row for each Sort, in its order; the second tag is for a chosen courier. ZipCode with a
  // courier gives CRZIP, whose range is then that courier's id.
  static constexpr const char* kTags[][2] = {{"DATE", "CRDATE"},
                                             {"R_ZIP", "CRZIP"},
                                             {"RTASK_ID", "CRKIND"},
                                             {"DDONE", "CRDDONE"},
                                             {"USER", "CRUSER"}};
  const bool by_courier = tab == ToDo && CourierFilterId > 0;
  const ControlsHold hold(jobs);
  jobs.ClearFilters();
  jobs.SetIndexName(tab == Templates   ? "TEMPLATE"
                    : tab == Completed ? "FDONE"
                                       : kTags[sort][by_courier]);
  jobs.SetRangeTo(by_courier ? Key{CourierFilterId} : Key{});
  if (tab != ToDo || filter == AnyDay) return;

  // A day that cannot be read is refused like a filter that cannot be set. An empty text would be
  // no error to the filter.
  try {
    ParseDate(day);
  } catch (const Error& error) {
    if (error.Kind() != Fault::BadDate) throw;
    context.Refuse(Msg::DateFilterFailed);
  }
  const auto add = [&](const char* field, Comparison comparison) {
    if (!AddFieldFilter(day, field, comparison, jobs)) refused(Msg::DateFilterFailed);
  };
  if (filter == DoneOnDay) {
    add("R_DONETDAY", Comparison::Equal);
  } else {
    // For 10 May, a job from 8 to 12 May passes SpanningDay but not ExactDay, which needs both
    // limits on the 10th.
    add("R_DATEFROM", filter == ExactDay ? Comparison::Equal : Comparison::LessOrEqual);
    add("R_DATE_TO", filter == ExactDay ? Comparison::Equal : Comparison::GreaterOrEqual);
  }
  jobs.ActivateFilters();
  jobs.First();
}

QString CalculateTotalTime(const Dataset& jobs) {
  int minutes = 0;
  // A duration that gives no minutes counts as 0; 00:15 and 01:50 make 125.
  jobs.ForEachRow([&] { minutes += MinutesIn(jobs["R_TIMEDONE"].Value()).value_or(0); });
  return FormatMinutes(minutes);
}

}  // namespace vantorel
