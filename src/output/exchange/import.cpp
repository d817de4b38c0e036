/*
 * Reads outside records one by one and adds them to a table in batches, each committed as a whole.
 * ImportRecords() runs the loop, and RecordImporter turns each record into a row through steps
 * prepared once from the field pairs. The target and the lookup lists share one map of open
 * tables, so rows added to the same file draw their ids from one place. Errors end up in the
 * Outcome and are not thrown to the caller.
 */
#include "output/exchange/import.h"

#include "output/exchange/import_tables.h"
#include "output/exchange/import_values.h"

namespace vantorel::exchange {
namespace {

// Makes rows of the target from outside records.
class RecordImporter {
 public:
  RecordImporter(AppContext& context, const ImportJob& job)
      : context_(context),
        job_(job),
        converter_(context, job.format),
        target_(Open(TableOf(context, job.target))),
        key_(target_.Rows[KeyFieldName(job.target)]) {
    // A pair without a JoinKeyField is copied as it is. One with it stores the id that its name
    // stands for, and is passed over when there is no DisplayField to look the name up by.
    for (const FieldPair& pair : job.pairs) {
      const ExchangeFieldEntry& entry = pair.entry;
      if (entry.JoinKeyField.empty()) {
        const bool names_company =
            job.target == ProgramFile::Companies && entry.FieldName == "C_NAME";
        steps_.push_back({pair, target_.Rows[entry.FieldName], names_company, {}});
      } else if (!entry.DisplayField.empty()) {
        steps_.push_back({pair, target_.Rows[entry.JoinField], false,
                          NameLookup(context, entry, Open(entry.LookupTableName))});
      }
    }
  }

  // A failure leaves no row behind.
  void Add(const OutsideRecord& record) {
    Table& rows = target_.Rows;
    // The converter only ever raises this flag, so it is lowered for each record. Otherwise one
    // ambiguous word would mark all later rows.
    converter_.AmbiguousWordSeen = false;
    rows.Insert();
    try {
      UpdateIDs(context_, job_.target, rows);
      bool duplicate = false;
      for (Step& step : steps_) {
        Copy(record, step);
        // The field is read back after Copy(), so the name is compared in its converted form.
        if (step.names_company && rows.Lookup("C_NAME", {step.field.Value()})) duplicate = true;
      }
      // Leaves before GetNewID(), so a skipped company takes no id for its own row.
      if (duplicate) return rows.Cancel();
      StampImportedRecord(context_, job_.target, rows, converter_.AmbiguousWordSeen);
      key_.Set(target_.GetNewID());
      rows.Post();
    } catch (const Error&) {
      rows.Cancel();
      throw;
    }
  }

  void SettleIds() {
    for (auto& [path, table] : tables_) table.SettleIds();
  }

  // The title of the field that a failure of Add() is about; empty when it is about none.
  QString FailedField() const { return copying_ != nullptr ? copying_->entry.Title : QString(); }

 private:
  struct Step {
    // Refers into job.pairs, so the job must outlive the importer.
    const FieldPair& pair;
    Field& field;
    bool names_company;
    std::optional<NameLookup> lookup;
  };

  GrowingTable& Open(const TableRef& file) {
    // The resolved path is the key, so two spellings of one file give one GrowingTable, and an
    // open table is not opened again.
    return tables_.try_emplace(Resolve(file.path), context_, file).first->second;
  }

  void Copy(const OutsideRecord& record, Step& step) {
    static const engine::Value kMissing;
    // An error below skips the reset at the end, and FailedField() can then name the field. Errors
    // from the other steps of Add() find it null.
    copying_ = &step.pair;
    // A short record counts as having empty values at its end: column 5 of a record with 3 values
    // gives kMissing.
    const engine::Value& value =
        step.pair.column < record.size() ? record[step.pair.column] : kMissing;
    if (!step.lookup) {
      step.field.Set(converter_.For(step.field, value));
    } else if (const auto id = step.lookup->IdOf(converter_.For(step.lookup->NameField(), value))) {
      step.field.Set(*id);
    }
    copying_ = nullptr;
  }

  AppContext& context_;
  const ImportJob& job_;
  ValueConverter converter_;
  // Must be declared before target_, whose initialiser calls Open() and inserts here. A map keeps
  // its elements in place, so target_ stays valid as more tables are added.
  std::map<Path, GrowingTable> tables_;
  GrowingTable& target_;
  Field& key_;
  std::vector<Step> steps_;
  const FieldPair* copying_ = nullptr;
};

void NoteFailure(Outcome& outcome, const Error& error, const QString& place = {}) {
  outcome.failure = place + error.what();
  if (const auto* refusal = dynamic_cast<const Refusal*>(&error))
    outcome.refusal = refusal->Number();
}

QString PlaceOfFailure(AppContext& context, int record, const QString& field) {
  const QString number = QString::number(record);
  if (field.isEmpty()) return context.GetLangMessage(Msg::ExchangeRecord).arg(number) + ' ';
  return context.GetLangMessage(Msg::ExchangeRecordAndField).arg(number, field) + ' ';
}

}  // namespace

Outcome ImportRecords(AppContext& context, const ImportJob& job, const Progress& progress) {
  Outcome outcome;
  try {
    const std::unique_ptr<OutsideInput> input = OpenInput(job.file, job.format);
    RecordImporter importer(context, job);
    Pace pace(progress);
    int count = 0;
    // False at the end of the file, and after a record that fails.
    const auto add_until_report_is_due = [&] {
      try {
        const int saved = count;
        while (const std::optional<OutsideRecord> record = input->Next()) {
          importer.Add(*record);
          ++count;
          // The first batch ends after one record, so the first report comes early. With 100
          // records in a save, batches end at 1, 101, 201 and so on.
          if (saved == 0 || count - saved >= progress.records_in_save) return true;
        }
      } catch (const Error& error) {
        // The failed record is not in count: after 3 added records the failure is in record 4.
        NoteFailure(outcome, error, PlaceOfFailure(context, count + 1, importer.FailedField()));
      }
      return false;
    };
    for (bool more = true; more && !outcome.stopped;) {
      {
        engine::Batch batch(context.Session);
        more = add_until_report_is_due();
        // The counters are settled inside the batch, so they reach the disk together with the rows
        // that use the ids. After a failed record the earlier rows of the batch are still
        // committed.
        importer.SettleIds();
        batch.Commit();
      }
      outcome.count = count;
      // No report is made once the input has ended, so a finished import cannot count as stopped.
      outcome.stopped = more && !pace.Report(count);
    }
    outcome.lossy = input->LossyRecords();
  } catch (const Error& error) {
    NoteFailure(outcome, error);
  }
  return outcome;
}

}  // namespace vantorel::exchange
