#include "output/exchange/export.h"

#include "dataset/text.h"
#include "output/exchange/outside_output.h"
#include "output/exchange/text_conversion.h"

namespace vantorel::exchange {
namespace {

// A slip in the file dialog must not cost the office a table, or its index. Every folder in which
// the system has ever opened a table has a lock file; the tables that an export makes have no
// index.
void RefuseOwnTable(AppContext& context, const Path& file) {
  const std::string extension = FoldName(file.extension().string());
  if (extension != ".DBF" && extension != ".MDX") return;
  const Path table = Resolve(Path(file).replace_extension(".DBF"));
  const bool ours = Exists(table) && Exists(table.parent_path() / "VANTOREL.LCK");
  if (!ours) return;
  if (context.Session.HasOpen(table) || Exists(Path(table).replace_extension(".MDX"))) {
    context.Refuse(Msg::ExportOverOwnTable);
  }
  context.Session.HoldExclusively(table);  // throws while a colleague has it open
}

std::vector<engine::FieldDef> TitledFields(const Dataset& rows) {
  std::vector<engine::FieldDef> fields;
  for (const Field* field : rows.Fields()) {
    fields.push_back({ToStored(field->DisplayLabel()), field->Type(),
                      static_cast<size_t>(field->Size()), field->Decimals()});
  }
  return fields;
}

std::vector<Datum> ValuesOf(const Dataset& rows, bool normalise) {
  std::vector<Datum> values;
  for (const Field* field : rows.Fields()) {
    const Datum value = field->Value();
    const auto* text = std::get_if<std::string>(&value.ToEngine());
    values.push_back(
        normalise && text != nullptr ? Datum::FromEngine(NormaliseGreekWords(*text).text) : value);
  }
  return values;
}

}  // namespace

Outcome ExportRecords(AppContext& context, Dataset& rows, const Path& file,
                      const FileFormat& format, const Progress& progress) {
  const bool normalise = format.IsTable() && context.User.LanguageIndex == kGreekLanguage;
  Outcome outcome;
  try {
    RefuseOwnTable(context, file);
    const std::unique_ptr<OutsideOutput> output = CreateOutput(file, format, TitledFields(rows));
    const ControlsHold hold(rows);
    Pace pace(progress);
    try {
      for (rows.First(); !rows.Eof() && !outcome.stopped; rows.Next()) {
        output->Add(ValuesOf(rows, normalise));
        ++outcome.count;
        outcome.stopped = pace.IsDue() && !pace.Report(outcome.count);
      }
    } catch (const Error& error) {
      outcome.failure =
          context.GetLangMessage(Msg::ExchangeRecord).arg(outcome.count + 1) + ' ' + error.what();
    }
    if (!outcome.failure || !Exists(file)) output->Commit();
  } catch (const Error& error) {
    outcome.failure = error.what();
  }
  return outcome;
}

}  // namespace vantorel::exchange
