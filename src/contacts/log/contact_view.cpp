/*
 * Narrows the contacts table in two layers: an index range picks the user and company, and field
 * filters then cut down what lies within that range. The two are set independently, so whoever
 * changes the range has to see to the filters as well. A separate row test decides which deleted
 * contacts may be offered again.
 */
#include "contacts/log/contact_view.h"

namespace vantorel {

void ApplyUserRange(const AppContext& context, Table& contacts, RecordId user, RecordId company) {
  const bool by_company = company != kAllCompanies;
  const bool own = user == context.User.CurrentUserId;
  const ControlsHold hold(contacts);
  Key key;
  if (user == kAllUsers) {
    contacts.SetIndexName(by_company ? "PCOMP_ALL" : "ALL");
  } else {
    // The key parts must follow the order of the index, user before company. Viewing company 12 of
    // another user, 7, gives "PCOMPANY" with the key {7, 12}; one's own contacts with all
    // companies give "USER" with one's id alone.
    contacts.SetIndexName(std::string(own ? "" : "P") + (by_company ? "COMPANY" : "USER"));
    key.emplace_back(user);
  }
  if (by_company) key.emplace_back(company);
  contacts.SetRangeTo(key);
}

void ExecuteQuery(Table& contacts, const ContactFilter& filter, const std::vector<RecordId>& hidden,
                  int& active, const std::function<void(Msg)>& refused) {
  const ControlsHold hold(contacts);
  int added = 0;
  const auto add = [&](const char* field, Comparison comparison, const QString& value,
                       Msg failure) {
    // An id of 0 arrives here as empty text through id_text, so an unset value adds no filter and
    // is not counted.
    if (value.trimmed().isEmpty()) return;
    if (!AddFieldFilter(value, field, comparison, contacts)) return refused(failure);
    ++added;
  };
  const auto activate = [&] {
    contacts.ActivateFilters();
    active = added;
  };
  const auto id_text = [](RecordId id) { return id != 0 ? QString::number(id) : QString(); };

  contacts.ClearFilters();
  active = 0;
  for (const RecordId user : hidden)
    add("N_OWNER_ID", Comparison::NotEqual, id_text(user), Msg::FilterFailed);
  // Activated on their own first, so that a date that throws further down leaves the hidden users
  // filtered out and counted. With two hidden users and a medium, `active` goes from 2 here to 3
  // at the end.
  activate();
  add("NMED_ID", Comparison::Equal, id_text(filter.medium), Msg::FilterFailed);
  add("NSUBJ_ID", Comparison::Equal, id_text(filter.subject), Msg::SubjectFilterFailed);
  add("N_STATUS", Comparison::Equal, filter.pending, Msg::PendingFilterFailed);
  add("N_TYPE", Comparison::Equal, filter.type, Msg::TypeFilterFailed);
  add("N_OLDDATE", Comparison::GreaterOrEqual, filter.from, Msg::DateFilterFailed);
  add("N_OLDDATE", Comparison::LessOrEqual, filter.to, Msg::DateFilterFailed);
  activate();
}

Table::RowFilter UndeletableContacts(AppContext& context) {
  // The refusing users are read once, when the filter is made, and not again for each row.
  return [me = context.User.CurrentUserId,
          refusing = UsersRefusingContacts(context)](const Record& contact) {
    const RecordId owner = contact["N_OWNER_ID"].AsInteger();
    return owner == me ||
           (!contact["N_PRIVATE"].AsBoolean() && std::ranges::count(refusing, owner) == 0);
  };
}

}  // namespace vantorel
