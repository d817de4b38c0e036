/*
 * Declares the preferences dialog as private steps over shared state: builders that return layout
 * items, handlers for clicks and choices, and two application lists with a change flag beside
 * them. ShowOwnRow and FormClose override hooks of the base dialog, so the base decides when they
 * run.
 */
#pragma once

#include <QListWidget>

#include "app/user_dialogs.h"

namespace vantorel {

// The user's preferences. Closing it saves them and puts them into the context.
class TDefaultsForm : public TOwnRowDialog {
 public:
  TDefaultsForm(QWidget* parent, AppContext& context);

 private:
  void BuildControls();
  Item GeneralGroup();
  Item NewRecordsGroup();
  Item ScheduleGroup();
  Item StartupGroup();
  Item MailTimerRow();

  void ShowOwnRow() override;
  void ShowValuesInEffect();
  void FormClose() override;
  void CheckValues();
  void Change(std::string_view field, const Datum& value);

  void LanguageChange();
  void SetColorClick();
  void SetFormColor(ColorValue color);
  void ReportFontClick();
  void BatchRemindersClick();

  void AddStartupApplication();
  void RemoveStartupApplication();
  void SetStartupList(const std::vector<int>& codes);
  void ShowStartupList();
  std::vector<int> StartupCodes() const;

  // Initialized after the base class and before the constructor's body, so Context() and
  // AddTable() already work here.
  Table& CourierTable = AddTable("CourierTable", Context().Users(), "S_COURIER");
  Table& CountryTable = AddTable("CountryTable", Context().Resource("COUNTRY.DBF"), "COUNTRY_ID");
  QComboBox* LanguageCombo = nullptr;
  QComboBox* IntervalCombo = nullptr;
  QCheckBox* BatchReminders = nullptr;
  QListWidget* AllApps = new QListWidget;
  QListWidget* StartApps = Untranslated(new QListWidget);
  bool AppsChanged = false;
};

}  // namespace vantorel
