/*
 * Puts questions to the user in modal Qt dialogs and returns the choice as a plain value. The two
 * file questions differ only in how they set up their QFileDialog, and share AskFile for the
 * filters, the starting point and the result. A message box gets its buttons one by one, and the
 * last one offered settles what a box closed without a choice means. Both kinds run through
 * RunModal, which puts the override cursors aside and restores them afterwards.
 */
#include "controls/message_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "controls/form.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

QWidget* WindowOf(QWidget* widget) { return widget != nullptr ? widget->window() : nullptr; }

std::optional<Path> AskFile(QFileDialog& dialog, const FileQuestion& question) {
  const QStringList pieces = question.filter.split('|');
  QStringList filters;
  // Captions and masks alternate, and a last piece without a partner is dropped. "Texts
  // (*.doc;*.rtf)|*.doc;*.rtf" becomes "Texts (*.doc *.rtf)", the form Qt parses. The mask "*.*"
  // becomes "*", which also matches names without a dot.
  for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
    const QString mask = pieces[i + 1] == "*.*" ? "*" : QString(pieces[i + 1]).replace(';', ' ');
    filters << QString("%1 (%2)").arg(pieces[i].section('(', 0, 0).trimmed(), mask);
  }
  // Qt's own dialog matches masks without regard to case; not every desktop's does.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(question.extension);
  const QFileInfo start(FromPath(Resolve(question.start)));
  // A start that is not an existing folder counts as a file: its folder is opened and its name
  // filled in, so a name still to be created can be proposed.
  dialog.setDirectory(start.isDir() ? start.filePath() : start.path());
  if (!start.isDir()) dialog.selectFile(start.fileName());
  if (!RunModal(dialog)) return {};
  return ToPath(dialog.selectedFiles().value(0));
}

}  // namespace

Answer ShowMessage(QWidget* parent, const Message& message) {
  const TForm* form = TForm::Of(parent);
  const auto word = [&](const QString& built_in) {
    return form != nullptr ? form->SharedText("Message" + built_in, built_in) : built_in;
  };
  QMessageBox box(WindowOf(parent));
  box.setTextFormat(Qt::PlainText);
  box.setText(message.text);
  if (message.number) box.setProperty("message", static_cast<int>(*message.number));
  // The kind is used as an index, so the pairs must stay in the order of MessageKind.
  const auto [icon, title] = std::array{
      std::pair(QMessageBox::Critical, "Error"), std::pair(QMessageBox::Information, "Information"),
      std::pair(QMessageBox::Question, "Confirm")}[static_cast<int>(message.kind)];
  box.setIcon(icon);
  box.setWindowTitle(word(title));

  Answer answer = Answer::Ok;
  // Each call takes the default button, the escape button and the preset answer over from the call
  // before. For YesNoCancel the answer runs through Yes, No and Cancel before the box opens, and
  // then stays Cancel unless another button is clicked.
  const auto offer = [&](Answer meaning, QMessageBox::StandardButton kind, const char* caption) {
    QPushButton* button = box.addButton(kind);
    button->setObjectName(QString("Message") + caption);
    button->setText(word(caption));
    QObject::connect(button, &QPushButton::clicked, [&answer, meaning] { answer = meaning; });
    // The harmless answer is offered last.
    box.setDefaultButton(button);
    box.setEscapeButton(button);
    answer = meaning;
  };
  if (message.buttons == Buttons::Ok || message.buttons == Buttons::OkCancel) {
    offer(Answer::Ok, QMessageBox::Ok, "OK");
  } else {
    offer(Answer::Yes, QMessageBox::Yes, "Yes");
    offer(Answer::No, QMessageBox::No, "No");
  }
  if (message.buttons == Buttons::OkCancel || message.buttons == Buttons::YesNoCancel) {
    offer(Answer::Cancel, QMessageBox::Cancel, "Cancel");
  }
  RunModal(box);
  return answer;
}

bool RunModal(QDialog& dialog) {
  // Qt keeps override cursors on a stack. With A set before B, B comes off first, and inserting at
  // the front leaves A, B, the order in which they are set again below. The cursor is copied
  // before it is popped, because the pointer does not outlive the pop.
  std::vector<QCursor> set_aside;
  for (; QApplication::overrideCursor() != nullptr; QApplication::restoreOverrideCursor()) {
    set_aside.insert(set_aside.begin(), *QApplication::overrideCursor());
  }
  const bool accepted = dialog.exec() == QDialog::Accepted;
  for (const QCursor& cursor : set_aside) QApplication::setOverrideCursor(cursor);
  return accepted;
}

std::optional<Path> AskFileToOpen(QWidget* parent, const FileQuestion& question) {
  QFileDialog dialog(WindowOf(parent), question.title);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return AskFile(dialog, question);
}

std::optional<Path> AskFileToSave(QWidget* parent, const FileQuestion& question,
                                  bool confirm_overwrite) {
  QFileDialog dialog(WindowOf(parent), question.title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirm_overwrite);
  return AskFile(dialog, question);
}

}  // namespace vantorel
