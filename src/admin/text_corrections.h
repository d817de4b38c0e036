#pragma once

#include "core/app_context.h"

namespace vantorel {

// Changes to the rows of the translation table in the user's language, each of which is marked as
// changed by a user. No row is ever created: where there is none, nothing is written.
class TextCorrections {
 public:
  explicit TextCorrections(AppContext& context);

  // False when the text has no row.
  bool Correct(const QString& form, const QString& object, TextKind kind, const QString& text);
  // The labels and column titles by which other windows call this field of a list window.
  void CorrectRelatedRows(const QString& form, const QString& field, const QString& text);

  // At least one for each of kLookupLists, in their order.
  QStringList LookupListNames() const;
  // Refuses with Msg::ListNamesTooLong when they do not fit in their row.
  void StoreLookupListNames(const QStringList& names);

  void MarkReportEntry(const QString& file, const QString& entry_line);

 private:
  bool Change(const Key& key, const Handler& change);

  AppContext& context_;
  Table LangsTable;
};

}  // namespace vantorel
