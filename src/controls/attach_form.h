#pragma once

#include <QListWidget>

#include "controls/editors.h"
#include "controls/form.h"

namespace vantorel {

inline constexpr int kMaxAttachments = 10;

// Edits a list of attached files, each held as its full path. The list counts however the dialog
// is closed.
class TAttachForm : public TDialog {
 public:
  // A file whose path is longer than `longest_path`, the size of the caller's field, is refused.
  TAttachForm(QWidget* parent, AppContext& context, const QStringList& paths,
              int longest_path = 254);

  const QStringList& AttachmentList() const { return paths_; }
  bool AttachChanged = false;
  void SetReadOnly();  // the files can only be opened

 private:
  void BuildControls();
  void AddEntry(const QString& path);
  void ShowChosen();
  void AttachBtnClick();
  void RemoveBtnClick();
  void OpenBtnClick();

  const int longest_path_;
  QStringList paths_;
  bool read_only_ = false;

  QListWidget* FileList = new QListWidget;
  TEdit* PathEdit = new TEdit("PathEdit");
  QPushButton* AttachBtn = Button("AttachBtn", "Attach", [this] { AttachBtnClick(); });
  QPushButton* RemoveBtn = Button("RemoveBtn", "Remove", [this] { RemoveBtnClick(); });
  QPushButton* OpenBtn = Button("OpenBtn", "Open", [this] { OpenBtnClick(); });
};

// Words a record's Attachments button, which has a picture while there are any.
void ShowAttachmentCount(AppContext& context, QAbstractButton& button, int count);

}  // namespace vantorel
