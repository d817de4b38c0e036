/*
 * Times the opening of the schedule window, with many sample rows and with few.
 */
#include "sample/sample_data.h"
#include "schedule/ptm_form.h"
#include "window_figure.h"

namespace vantorel::bench {
namespace {

void FillSchedule(AppContext& user, int rows) { sample::FillSchedule(user, rows); }

const Figure kOpen("open_schedule", [] { return MeasureOpening<TPTMmainForm>(FillSchedule); });

}  // namespace
}  // namespace vantorel::bench
