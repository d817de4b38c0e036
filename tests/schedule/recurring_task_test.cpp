/*
 * Drives the schedule window as a user would and then reads the stored rows, to check how a master
 * and its latest instance change together. The master is edited on the recurring tab and its rule
 * in a second dialog opened from there; the instances are ordinary rows of the same table that
 * carry the master's id. Expected dialogs and messages are registered before the click that brings
 * them up, and their scripts run while that click is still being handled.
 */
#include "controls/radio_group.h"
#include "schedule/ptm_fixture.h"

namespace vantorel::test {
namespace {

class RecurringTaskTest : public PtmTest {
 protected:
  using Script = std::function<void(QDialog&)>;

  // Works on the first line of the recurring tab. A script may leave its typing unsaved, since
  // closing the dialog saves it; the tests that just fill in a field depend on that.
  void EditMaster(const Script& script) {
    ShowTab(kRecurring);
    ExpectDialog("PTMRTaskForm", [&](QDialog& dialog) {
      script(dialog);
      // A script may have closed the dialog already.
      if (dialog.isVisible()) Click(dialog, "CloseBtn");
    });
    DoubleClick(Tasks(), Task(0));
  }

  // Needs the master's dialog to be open. An empty script is useful too: it makes the editor read
  // the rule and write it back.
  void EditRule(QDialog& master, const Script& script) {
    ExpectDialog("RTaskForm", [&](QDialog& editor) {
      script(editor);
      Click(editor, "CloseForm");
    });
    Click(master, "RecurrenceBtn");
  }
};

// The refusals come in the order of the checks: no description, no start, then an end before the
// start. Each one leaves the dialog open, so the next field can be corrected in place.
TEST_F(RecurringTaskTest, ANewMasterIsCheckedAndGetsItsFirstInstance) {
  OpenSchedule();
  ShowTab(kRecurring);
  ExpectDialog("PTMRTaskForm", [&](QDialog& dialog) {
    ExpectMessage(Msg::TaskNeedsDescription);
    Click(dialog, "RecurrenceBtn");
    Fill(dialog, "DESCRIPTIO", "Back up the files");
    Fill(dialog, "T_DATEFR_P", "");
    ExpectMessage(Msg::SeriesNeedsStart);
    Click(dialog, "RecurrenceBtn");
    Fill(dialog, "T_DATEFR_P", "14/03/2026");
    Fill(dialog, "T_DATETO_P", "13/03/2026");
    ExpectMessage(Msg::SeriesEndsBeforeStart);
    Click(dialog, "NavigatorPost");
    Fill(dialog, "T_DATETO_P", "");
    Fill(dialog, "TimeDText", "1");
    Click(dialog, "REMINDFLG");
    TakePicture(dialog, "recurring-task");
    Click(dialog, "NavigatorPost");
    // 14 March is a Saturday, which the rule in force until now accepts.
    EXPECT_EQ(InstancesOf(1), "14*");
    EditRule(dialog, [](QDialog&) {});  // Monday to Friday
    Click(dialog, "CloseBtn");
  });
  Choose(*form, "NewTask");
  // The changed rule skips the weekend, so the same row, number 2, moves to Monday the 16th
  // instead of a second instance being added. Its reminder, one day ahead, moves along to the
  // 15th.
  EXPECT_EQ(InstancesOf(1), "16*");
  EXPECT_TRUE(Entry(2)["T_REMINDFL"].AsBoolean());
  EXPECT_TRUE(IsDueAt(Entry(2), March(15)));
  EXPECT_TRUE(Entry(2)["T_DATETO_P"].IsNull());
}

TEST_F(RecurringTaskTest, TheEditorWritesOnlyCompleteRulesAndReadsThemBack) {
  // The labels are compared with English words further down.
  SpeakEnglish();
  using Choices = std::vector<std::pair<QString, int>>;
  // The cases run in order on one master, each starting from the rule that the one before left.
  // The two with an empty `first` are incomplete and so keep "3005", and the last one sets no
  // RadioType because the yearly kind is still chosen. The dates count from today, 10 March, and
  // not from the series' start on the 2nd: the 5th of the month is thus 5 April.
  const struct {
    Choices choices;
    QString day, rule, first;
  } cases[] = {
      {{{"RadioType", 0}, {"RadioDay", 1}}, "", "01", "10/03/2026"},
      {{{"RadioType", 3}, {"RadioMonth", 0}}, "5", "3005", "05/04/2026"},
      {{{"RadioType", 5}, {"RadioMonth", 0}}, "32", "3005", ""},
      {{{"RadioType", 1}}, "", "3005", ""},
      {{{"RadioType", 4}, {"RadioMonth", 1}, {"ComboOrder", 4}, {"ComboDay", 6}},
       "",
       "4146",
       "27/03/2026"},
      {{{"RadioType", 6}, {"RadioYear", 0}, {"ComboMonth", 1}}, "31", "603101", "28/02/2027"},
      {{{"RadioYear", 1}, {"ComboOrder", 1}, {"ComboDay", 3}, {"ComboMonth1", 10}},
       "",
       "611310",
       "10/11/2026"}};
  const RecordId master = AddSeries(admin, "Report", "00", March(2));
  OpenSchedule();
  EditMaster([&](QDialog& dialog) {
    // A yearly day is written back in two digits as it is stored; a monthly one stays as typed.
    const struct {
      Choices choices;
      QString shown, rule;
    } days[] = {{{{"RadioType", 3}, {"RadioMonth", 0}}, "5", "3005"},
                {{{"RadioType", 6}, {"RadioYear", 0}, {"ComboMonth", 3}}, "05", "600503"}};
    for (const auto& [choices, shown, rule] : days) {
      ExpectDialog("RTaskForm", [&](QDialog& editor) {
        for (const auto& [name, item] : choices) ChooseItem(editor, name, item);
        Fill(editor, "EditDay", "5");
        Click(editor, "CloseForm");
        // Read after the click, because closing is what rewrites the field.
        EXPECT_EQ(TextOf(editor, "EditDay"), shown);
      });
      Click(dialog, "RecurrenceBtn");
      // The rule is in the table as soon as the editor closes, while the master's dialog is still
      // open.
      EXPECT_EQ(Entry(master)["T_REC_TIME"].AsString(), rule);
    }
    // Another monthly kind has words of its own, and starts with nothing chosen.
    EditRule(dialog, [&](QDialog& editor) {
      const auto says = [&](const QString& words) {
        return std::ranges::any_of(editor.findChildren<QLabel*>(), [&](const QLabel* label) {
          return label->isVisible() && label->text() == words;
        });
      };
      ChooseItem(editor, "RadioType", 3);
      EXPECT_TRUE(says("of every month"));
      for (const auto& [name, item] :
           Choices{{"RadioMonth", 1}, {"ComboOrder", 1}, {"ComboDay", 2}}) {
        ChooseItem(editor, name, item);
      }
      // Going from kind 3 to kind 5 must clear the choices just made, or the old ones would pass
      // for a complete rule of the new kind.
      ChooseItem(editor, "RadioType", 5);
      EXPECT_TRUE(says("of every sixth month"));
      EXPECT_EQ(Find<TRadioGroup>(editor, "RadioMonth").ItemIndex(), -1);
      EXPECT_EQ(Find<QComboBox>(editor, "ComboOrder").currentIndex(), -1);
      EXPECT_EQ(Find<QComboBox>(editor, "ComboDay").currentIndex(), -1);
      EXPECT_EQ(TextOf(editor, "FirstDate"), admin.GetLangMessage(Msg::RuleIncomplete));
    });
    // Closing with an incomplete choice kept the rule stored before.
    EXPECT_EQ(Entry(master)["T_REC_TIME"].AsString(), "600503");
    for (const auto& each : cases) {
      EditRule(dialog, [&](QDialog& editor) {
        for (const auto& [name, item] : each.choices) ChooseItem(editor, name, item);
        if (!each.day.isEmpty()) Fill(editor, "EditDay", each.day);
        EXPECT_EQ(TextOf(editor, "FirstDate"),
                  each.first.isEmpty() ? admin.GetLangMessage(Msg::RuleIncomplete)
                                       : admin.GetLangMessage(Msg::FirstOccurrence) + each.first);
        TakePicture(editor, "rule-" + each.rule);
      });
      // Opening and closing without a change must reproduce the rule, which shows that the editor
      // reads back what it writes.
      EditRule(dialog, [](QDialog&) {});
      EXPECT_EQ(Entry(master)["T_REC_TIME"].AsString(), each.rule);
    }
  });
  // The existing instance has moved to the first day of the last rule, the second Tuesday of
  // November.
  EXPECT_EQ(Entry(2)["T_DATETODO"], Datum(QDate(2026, 11, 10)));
}

// The catch-up brings the daily series from the 8th to today, the 10th. Saving the master
// afterwards changes its latest instance alone and does not begin again at the start date.
TEST_F(RecurringTaskTest, SavingAMasterNeverRewindsItsSeries) {
  const RecordId master = AddSeries(admin, "Post", "01", March(8), March(11));
  Series(admin).UpdateRecurringTasks();
  OpenSchedule();
  EditMaster([](QDialog& dialog) { Fill(dialog, "DESCRIPTIO", "Parcels"); });
  EXPECT_EQ(InstancesOf(master), "8 9 10*");

  ShowTab(kToDo);
  EXPECT_EQ(ShownTasks(), "Post|Post|Parcels");
  // Completing the 10th puts the 11th on the same line; completing that adds nothing, as the
  // series ends on the 11th. No latest instance is left.
  for (int i = 0; i < 2; ++i) {
    Click(Tasks(), Task(2));
    Click(*form, "CompletedBitBtn");
  }
  EditMaster([&](QDialog& dialog) {
    Fill(dialog, "DESCRIPTIO", "Letters\n");
    ExpectMessage(Msg::ConfirmDeleteRecord);
    // Without a latest instance the master is not deleted, even after the user has confirmed it.
    ExpectMessage(Msg::SeriesHasNoLatestInstance);
    Click(dialog, "NavigatorDelete");
    // With the end removed the series goes on at the 12th, after its last instance.
    Fill(dialog, "T_DATETO_P", "");
  });
  EXPECT_EQ(InstancesOf(master), "8 9 10 11 12*");

  // A later start moves the open instance from the 12th to the 20th; the finished ones stay where
  // they are.
  EditMaster([](QDialog& dialog) { Fill(dialog, "T_DATEFR_P", "20/03/2026"); });
  EXPECT_EQ(InstancesOf(master), "8 9 10 11 20*");
}

TEST_F(RecurringTaskTest, AnUndeletedInstanceDoesNotForkItsSeries) {
  const RecordId master = AddSeries(admin, "Post", "01", March(10));
  OpenSchedule();
  // Deletes the current row, runs `between` while it is gone, then brings back deleted rows until
  // the button is disabled.
  const auto delete_and_undelete = [&](const Handler& between) {
    ExpectMessage(Msg::ConfirmDeleteRecord);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    between();
    ExpectDialog("UndeleteForm", [](QDialog& dialog) {
      while (Find(dialog, "UndeleteBtn").isEnabled()) Click(dialog, "UndeleteBtn");
      Click(dialog, "CloseBtn");
    });
    Choose(*form, "UndeleteRecords");
  };
  Click(Tasks(), Task(0));
  // Deleting the 10th makes the 11th the latest, so the 10th has to come back without the mark.
  delete_and_undelete([] {});
  EXPECT_EQ(InstancesOf(master), "10 11*");

  ShowTab(kRecurring);
  Click(Tasks(), Task(0));
  delete_and_undelete([&] {
    // The master took its latest instance, the 11th, with it; the 10th had already been detached.
    EXPECT_EQ(InstancesOf(master), "10");
    // Another row claims to be the latest in the meantime, so the returning 11th must give up its
    // mark to the 12th.
    AddEntry(admin, "Post",
             {{"T_RECUR_ID", master}, {"T_L_INSTAN", true}, {"T_DATETODO", March(12)}});
  });
  EXPECT_EQ(InstancesOf(master), "10 11 12*");
}

// Saving, completing or deleting the latest instance in the task dialog creates the next day's
// instance. A row that remains becomes a plain task and keeps its link from the contact.
TEST_F(RecurringTaskTest, TheTaskDialogHandsTheSeriesOfALatestInstanceOn) {
  const struct {
    const char* task;
    Script script;
    std::string instances;
  } cases[] = {{"Edited",
                [](QDialog& dialog) {
                  Fill(dialog, "DESCRIPTIO", "Parcels");
                  Click(dialog, "NavigatorPost");
                },
                "10 11*"},
               {"Completed",
                [](QDialog& dialog) {
                  Click(dialog, "CompletedCheckBox");
                  Click(dialog, "NavigatorPost");
                },
                "10 11*"},
               {"Deleted",
                [this](QDialog& dialog) {
                  ExpectMessage(Msg::ConfirmDeleteRecord);
                  Click(dialog, "NavigatorDelete");
                },
                "11*"}};
  std::map<std::string, std::pair<RecordId, RecordId>> series;  // master and contact
  for (const auto& each : cases) {
    const RecordId master = AddSeries(admin, each.task, "01", March(10));
    // AddSeries writes the instance right after its master, hence master + 1.
    series[each.task] = {master, AddRecord(admin, admin.Contacts(), "N_ID",
                                           {{"N_NOTES", each.task}, {"T_ID", master + 1}})};
  }
  OpenSchedule();
  for (const auto& [task, script, instances] : cases) {
    const auto [master, contact] = series[task];
    ShowTab(kToDo);
    // The line is looked up by text, as the cases before have added and removed rows.
    const auto line = QString::fromStdString(ShownTasks()).split('|').indexOf(task);
    ASSERT_GE(line, 0) << task;
    ExpectDialog("PTMTaskForm", script);
    DoubleClick(Tasks(), Task(static_cast<int>(line)));

    EXPECT_EQ(InstancesOf(master), instances) << task;
    // The tag's key is the latest mark followed by the master's id, so this finds the successor.
    const Record next = Table(ScheduleTable(admin)).Lookup("L_INSTANCE", {1, master});
    EXPECT_TRUE(next["T_DATETO_P"].IsNull()) << task;
    const Record link = Table(admin.Contacts()).Lookup("N_ID", {contact});
    const Record before = Entry(master + 1);
    if (!before) {
      // The row is gone, so the contact must not keep pointing at its id.
      EXPECT_TRUE(link["T_ID"].IsNull()) << task;
      continue;
    }
    EXPECT_EQ(link["T_ID"], Datum(master + 1)) << task;
    EXPECT_FALSE(before["T_INSTANCE"].AsBoolean() || before["T_L_INSTAN"].AsBoolean() ||
                 before["T_RECUR_FL"].AsBoolean())
        << task;
    EXPECT_EQ(before["T_DONE_P"].AsBoolean(), std::string(task) == "Completed");
  }
}

}  // namespace
}  // namespace vantorel::test
