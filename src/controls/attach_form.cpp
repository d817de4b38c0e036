/*
 * Keeps the full paths and the list widget in step: the path at index n belongs to row n. AddEntry
 * and RemoveBtnClick change both, and ShowChosen fits the folder line and the buttons to the
 * chosen row. Attaching and removing set AttachChanged, while filling the list in the constructor
 * does not.
 */
#include "controls/attach_form.h"

#include <QDir>
#include <QRegularExpression>

#include "controls/documents.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

const char* const kFilter = "All Files (*.*)|*.*|Program Files (.exe)|*.exe";
const char* const kProgramsFolder = "/usr/bin";

// Stored paths may use either separator, and a drive's letter.
qsizetype NameStart(const QString& path) {
  // The match is a separator, or a colon in second place; \K leaves the drive letter out of it.
  // The name starts at 5 in /tmp/a.txt, at 3 in C:\a.txt, at 2 in C:a.txt, and at 0 in a bare
  // name, where lastIndexOf gives -1.
  static const QRegularExpression kFolderEnd(R"([/\\]|^.\K:)");
  return path.lastIndexOf(kFolderEnd) + 1;
}

}  // namespace

TAttachForm::TAttachForm(QWidget* parent, AppContext& context, const QStringList& paths,
                         int longest_path)
    : TDialog(parent, context, "AttachForm", "Attachments"), longest_path_(longest_path) {
  BuildControls();
  for (const QString& path : paths.mid(0, kMaxAttachments)) AddEntry(path);
  // With an empty list no row change is signalled, so this call is what disables Remove and Open.
  ShowChosen();
}

void TAttachForm::BuildControls() {
  FileList->setObjectName("FileList");
  FileList->setIconSize({24, 24});
  On(FileList, &QListWidget::currentRowChanged, [this] { ShowChosen(); });
  On(FileList, &QListWidget::itemDoubleClicked, [this] { OpenBtnClick(); });
  PathEdit->setReadOnly(true);
  QPushButton* ok = DefaultButton("OkBtn", "OK", [this] { accept(); });
  SetContent(Row{Grow(Column{Grow(Untranslated(FileList)), PathEdit}),
                 Column{AttachBtn, RemoveBtn, OpenBtn, Stretch(), ok}});
  ok->setFocus();
  resize(500, 290);
}

void TAttachForm::AddEntry(const QString& path) {
  // The path goes in before the item is chosen, because choosing it signals a row change and
  // ShowChosen then reads the path of that row.
  paths_ << path;
  auto* item = new QListWidgetItem(DocumentIcon(ToPath(path)), path.mid(NameStart(path)), FileList);
  item->setSizeHint({0, 32});
  FileList->setCurrentItem(item);
}

void TAttachForm::ShowChosen() {
  // Without a chosen row the index is -1, for which value() gives an empty string, so the folder
  // line goes blank.
  const QString path = paths_.value(FileList->currentRow());
  PathEdit->setText(path.left(NameStart(path)));
  RemoveBtn->setEnabled(!read_only_ && FileList->currentRow() >= 0);
  OpenBtn->setEnabled(FileList->currentRow() >= 0);
}

void TAttachForm::AttachBtnClick() {
  if (paths_.size() >= kMaxAttachments) return Inform(Msg::TooManyAttachments);
  const Path start = ToPath(PathEdit->text().isEmpty() ? QDir::homePath() : PathEdit->text());
  const std::optional<Path> file = AskFileToOpen(this, {windowTitle(), start, kFilter});
  if (!file || paths_.contains(FromPath(*file))) return;
  // The length is measured on the stored form of the path, not on its characters. Refuse must not
  // return, or the path would be added all the same.
  const QString path = FromPath(*file);
  // A table drops the blanks at the end of a text.
  if (std::ssize(ToStored(path)) > longest_path_ || path.endsWith(' '))
    Context().Refuse(Msg::PathTooLong, QString::number(longest_path_));
  AddEntry(path);
  AttachChanged = true;
}

void TAttachForm::RemoveBtnClick() {
  const int row = FileList->currentRow();
  // takeItem gives up ownership, so the item is deleted here. It can also signal a row change
  // while paths_ still holds the old entry; the ShowChosen below puts the display right.
  delete FileList->takeItem(row);
  paths_.removeAt(row);
  FileList->setCurrentRow(-1);
  ShowChosen();
  AttachChanged = true;
}

void TAttachForm::OpenBtnClick() {
  const Path document = ToPath(paths_.at(FileList->currentRow()));
  OpenResult result = OpenDocument(document);
  if (result == OpenResult::NoAssociation) {
    const std::optional<Path> viewer = AskFileToOpen(
        this, {SharedText("SelectViewer", "Select A Viewer"), kProgramsFolder, kFilter});
    // The result is replaced so that the checks below cover the viewer too. If no viewer is picked
    // it stays NoAssociation, and nothing more is reported.
    if (viewer) result = OpenDocumentWith(*viewer, document);
  }
  if (result == OpenResult::Failed) ShowError(Msg::ViewerNotStarted);
  if (result == OpenResult::NotFound && Confirm(Msg::ConfirmRemoveMissingAttachment))
    RemoveBtnClick();
}

void TAttachForm::SetReadOnly() {
  // Disabling the buttons is not enough, since ShowChosen sets Remove again at each row change and
  // needs the flag.
  read_only_ = true;
  AttachBtn->setEnabled(false);
  RemoveBtn->setEnabled(false);
}

void ShowAttachmentCount(AppContext& context, QAbstractButton& button, int count) {
  const QString caption = context.GetLangMessage(Msg::AttachmentsCaption);
  // A count of 3 adds ": 3" to the caption; 0 leaves it bare, and the empty icon takes the picture
  // away.
  button.setText(count > 0 ? caption + ": " + QString::number(count) : caption);
  button.setIcon(count > 0 ? ResourcePicture(context.Folders, "attach.bmp") : QIcon());
}

}  // namespace vantorel
