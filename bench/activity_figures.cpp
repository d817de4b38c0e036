/*
 * Times the opening of the contacts and deliveries windows, on a large and a small office filled
 * by one shared recipe.
 */
#include "contacts/deliveries/courrier_form.h"
#include "contacts/log/contacts_form.h"
#include "sample/sample_data.h"
#include "window_figure.h"

namespace vantorel::bench {
namespace {

void FillActivities(AppContext& user, int rows) {
  // Asks for a tenth as many companies: 100,000 rows mean 10,000 companies beside 100,000
  // contacts.
  sample::FillCompanies(user, rows / 10);
  sample::FillContacts(user, rows);
  sample::FillDeliveries(user, rows);
}

const Figure kContacts("open_contacts",
                       [] { return MeasureOpening<TContactsForm>(FillActivities); });
const Figure kDeliveries("open_deliveries",
                         [] { return MeasureOpening<TCourrierForm>(FillActivities); });

}  // namespace
}  // namespace vantorel::bench
