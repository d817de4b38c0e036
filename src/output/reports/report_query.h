#pragma once

#include "dataset/query.h"
#include "output/reports/report_definition.h"

namespace vantorel {

// The query of a report, one line for each item. Refuses a choice of fields that makes no report;
// a date bound that is no date is an Error.
QString ComposeQuery(const ReportDefinition& report);

// Opens `query` on the report's rows, with its titles, and its hidden columns hidden. `widths` are
// those of the shown columns, as far as they go. A query that cannot be opened is refused with
// Msg::ReportFailed or Msg::PeopleReportFailed.
void RunReport(const ReportDefinition& report, const std::vector<int>& widths, Query& query);

}  // namespace vantorel
