#pragma once

#include "admin/report_titles.h"
#include "admin/text_corrections.h"
#include "controls/editors.h"
#include "controls/form.h"

// The dialogs in which an administrator corrects a text of a list window, in his language.
namespace vantorel {

// A field's label, with its titles in the reports and the name of its lookup list.
class TLangUpdateForm : public TDialog {
 public:
  TLangUpdateForm(TForm& window, QLabel& label, QString field);

 private:
  struct TitleEditor {
    std::optional<ReportTitle> title;
    QLabel* label;
    TEdit* edit;
  };

  void FormShow() override;
  void OkBtnClick();
  void FormClose() override;
  void UpdateLabel();

  QLabel& LabelControl;
  const QString LabelFieldName;
  const QString LabelFormName;
  const QString LabelFormCaption;
  TextCorrections texts_;
  std::optional<qsizetype> lookup_list_;  // its place in kLookupLists

  TEdit* FormLabelEdit = new TEdit("FormLabelEdit", CharCase::ecNormal, 100);
  QLabel* ResourceNameLabel = Label("ResourceNameLabel", "Resource File Name");
  TEdit* ResourceNameEdit = new TEdit("ResourceNameEdit", CharCase::ecNormal, 100);
  TitleEditor main_{{}, Label("MainTitleLabel"), new TEdit("MainTitleEdit")};
  TitleEditor joint_{
      {}, Label("JointTitleLabel", "People && Companies"), new TEdit("JointTitleEdit")};
};

// The title of a grid's column.
class TGridUpdateForm : public TDialog {
 public:
  TGridUpdateForm(TForm& window, const Dataset& table, Field& field);

 private:
  void OkBtnClick();

  Field& GridUpdateField;
  const QString GridUpdateFormName;
  const QString object_;
  TEdit* GridLabelEdit = new TEdit("GridLabelEdit", CharCase::ecNormal, 100);
};

}  // namespace vantorel
