// Two users change one table at random, and a list of records says what each must then see.
#include "engine/sample_table.h"

namespace vantorel::test {
namespace {

// The model holds what the table should hold, deleted records included, so record n of the table
// is model[n - 1]. Both users work on the same file, and a change must reach the table and the
// model together. The parameter seeds the choices, so a failing run can be repeated.
class ModelTest : public SampleTableTest, public testing::WithParamInterface<int> {
 protected:
  // The limit must not be zero. Callers that pick from a list which may be empty check for that
  // first.
  size_t Below(size_t limit) { return random() % limit; }
  std::string AnyRecord() { return SampleRecord(static_cast<int>(Below(3000))); }
  Session& AnyUser() { return Below(2) == 0 ? anna : boris; }

  // Makes the changes through one user: saved one by one, in a batch, or in a batch that is
  // dropped.
  void Change(size_t count, const std::function<void(TableFile&)>& change) {
    Session& user = AnyUser();
    const auto table = user.Open(path);
    const Records before = model;
    std::optional<Batch> batch;
    // Up to three changes are saved one by one; from four on they share a batch.
    if (count > 3) batch.emplace(user);
    for (size_t i = 0; i < count; ++i) change(*table);
    // The user who made the changes must see them even while the batch is still uncommitted.
    CheckAView(user);
    // One batch in six is never committed. The model then goes back to its state before the
    // changes, and the table must do the same once the batch is destroyed.
    if (batch && Below(6) == 0) {
      model = before;
    } else if (batch) {
      batch->Commit();
    }
    // The batch has to end before the next check, which may pick the other user.
    batch.reset();
    CheckAView(AnyUser());
  }

  void Set(TableFile& table, size_t i, const std::string& record) {
    Overwrite(table, i + 1, model[i] = record);
  }

  void ChangeAnything(TableFile& table) {
    // An empty model leaves nothing to overwrite, and Below(0) would divide by zero, so the first
    // change appends.
    const size_t choice = model.empty() ? 0 : Below(6);
    if (choice < 3) {
      model.push_back(AnyRecord());
      ASSERT_EQ(table.Append(model.back()), model.size());
    } else {
      const size_t i = Below(model.size());
      Set(table, i, choice == 3 ? Deleted(model[i]) : AnyRecord());
    }
  }

  Bound AnyBound(const SampleTag& tag) {
    KeyValues values = tag.ValuesOf(AnyRecord());
    values.resize(Below(values.size() + 1));
    // A bound without values compares equal to every record. Left out instead of included, it
    // would shut out the whole tag.
    return {values, values.empty() || Below(2) == 0};
  }

  void CheckAView(Session& user) {
    const SampleTag& tag = SampleTags()[Below(SampleTags().size())];
    SCOPED_TRACE(tag.definition.name);
    // The two bounds are drawn independently, so the end may lie before the start. The expected
    // list is then empty, and so must be the view.
    const View view{user.Open(path), tag.definition.name, AnyBound(tag), AnyBound(tag), {},
                    Below(2) == 0};
    const auto against = [&](RecordNumber number, const KeyValues& values) {
      return tag.Compare(tag.ValuesOf(model[number - 1]), values, values.size());
    };
    Numbers expected = tag.Order(model);
    // Compare gives -1, 0 or 1. An included start drops records below 0, an excluded one those
    // below 1, and so the equal ones too; the end mirrors this.
    std::erase_if(expected, [&](RecordNumber number) {
      return (!view.show_deleted && IsDeleted(model[number - 1])) ||
             against(number, view.start.values) < (view.start.included ? 0 : 1) ||
             against(number, view.end.values) > (view.end.included ? 0 : -1);
    });
    const std::vector<Row> rows = view.Read({}, Direction::Forward, SIZE_MAX);
    ASSERT_EQ(NumbersOf(rows), expected);
    for (const Row& row : rows) ASSERT_EQ(row.bytes, model[row.place.record - 1]);
    if (rows.empty()) return;

    const size_t middle = Below(rows.size());
    // Reading backward begins with the given row itself: for middle = 2 the expected numbers are
    // those at 2, 1 and 0.
    EXPECT_EQ(NumbersOf(view.Read(rows[middle].place, Direction::Backward, SIZE_MAX)),
              Numbers(expected.rend() - middle - 1, expected.rend()));

    const KeyValues wanted = tag.ValuesOf(Below(2) == 0 ? AnyRecord() : rows[middle].bytes);
    const auto next =
        std::ranges::find_if(expected, [&](auto n) { return against(n, wanted) >= 0; });
    // Records count from 1, so 0 can stand for no row.
    const RecordNumber nearest = next == expected.end() ? 0 : *next;
    EXPECT_EQ(view.FindNearest(wanted).value_or(Row()).place.record, nearest);
    EXPECT_EQ(view.Find(wanted).value_or(Row()).place.record,
              nearest != 0 && against(nearest, wanted) == 0 ? nearest : 0);
  }

  void Churn(int rounds) {
    // Stops at the first failure, since after it the model and the table may no longer match.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
      Change(Below(2) == 0 ? 1 + Below(3) : Below(120), [&](TableFile& t) { ChangeAnything(t); });
      CheckIntegrity(AnyUser(), path);
    }
  }

  // Takes every record in a random order, so that whole subtrees empty and their blocks go free.
  void Sweep(const std::function<std::string(const std::string&)>& change) {
    std::vector<size_t> left(model.size());
    std::iota(left.begin(), left.end(), 0);
    std::ranges::shuffle(left, random);
    while (!left.empty()) {
      Session& user = AnyUser();
      Batch batch(user);
      for (int i = 0; i < 60 && !left.empty(); ++i, left.pop_back()) {
        Set(*user.Open(path), left.back(), change(model[left.back()]));
      }
      batch.Commit();
      CheckIntegrity(AnyUser(), path);
    }
  }

  std::mt19937 random{static_cast<uint32_t>(GetParam())};
  Records model;
};

TEST_P(ModelTest, EveryViewAgreesWithTheModel) {
  Create({});
  const auto annas = anna.Open(path);
  auto his = boris.Open(path);
  Churn(40);
  EXPECT_GE(CheckIntegrity(anna, path), 3);
  Sweep(Deleted);
  Churn(4);
  // Now the records are identical, so the tags that take them hold nothing but equal keys.
  Sweep([](const std::string&) { return SampleRecord(7); });
  Churn(4);
  Sweep([&](const std::string&) { return Below(3) == 0 ? Deleted(AnyRecord()) : AnyRecord(); });
  EXPECT_EQ(Stored(path), model);

  his.reset();
  PackTable(anna, path);
  // A pack numbers the remaining records anew in their old order, just as erasing from the vector
  // does.
  std::erase_if(model, IsDeleted);
  CheckIntegrity(anna, path);
  Churn(8);
  EXPECT_EQ(Stored(path), model);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelTest, testing::Range(1, 4));

TEST_F(SampleTableTest, FreedBlocksAreUsedAgain) {
  const Records records = SampleRecords(200);
  Create(records);
  const auto table = anna.Open(path);
  const auto delete_and_undelete = [&] {
    for (const bool deleted : {true, false}) {
      Batch batch(anna);
      for (size_t i = 0; i < records.size(); ++i) {
        Overwrite(*table, i + 1, deleted ? Deleted(records[i]) : records[i]);
      }
      batch.Commit();
    }
    return file_size(index_path);
  };
  delete_and_undelete();
  // The first round may still make the index grow, so its size is not used. From the second round
  // on, the same changes must fit into blocks freed before.
  const uintmax_t size = delete_and_undelete();
  EXPECT_EQ(delete_and_undelete(), size);
}

}  // namespace
}  // namespace vantorel::test
