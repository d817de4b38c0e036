/*
 * Times the mail reader from its construction until it has been painted and closed, with many
 * messages and with few.
 */
#include <QTimer>

#include "comms/mail/read_mail_form.h"
#include "sample/sample_data.h"
#include "window_figure.h"

namespace vantorel::bench {
namespace {

const Figure kOpenMail("open_mail", [] {
  return MeasureBySize([](AppContext& user, int rows) { sample::FillMail(user, rows); },
                       [](AppContext& user) {
                         TReadMailForm reader(nullptr, user);
                         // ShowModal blocks, so the closing is queued beforehand: the timer fires
                         // in the dialog's own event loop, paints it and ends it.
                         QTimer::singleShot(0, &reader, [&] {
                           reader.repaint();
                           reader.accept();
                         });
                         reader.ShowModal();
                       });
});

}  // namespace
}  // namespace vantorel::bench
