#pragma once

#include <QDialog>
#include <optional>

#include "base/paths.h"
#include "core/messages.h"

namespace vantorel {

enum class MessageKind { Error, Information, Confirmation };
enum class Buttons { Ok, YesNo, OkCancel, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
  MessageKind kind = MessageKind::Information;
  QString text;
  Buttons buttons = Buttons::Ok;
  std::optional<Msg> number;  // kept as the box's property "message"
};

// The text is shown as plain text. Enter and Esc give the harmless answer: No, or Cancel.
// Forms have shorter ways to say it: see TForm.
Answer ShowMessage(QWidget* parent, const Message& message);

// The question that the navigator and the grids ask before a record is deleted. True for OK.
bool ConfirmDeleteRecord(QWidget* origin);

// exec() with the normal cursor, whatever Hourglass is alive. True when the dialog was accepted.
bool RunModal(QDialog& dialog);

struct FileQuestion {
  QString title;
  Path start;         // a folder, or a file in it
  QString filter;     // "Word Document (*.doc)|*.doc|All Files (*.*)|*.*"; masks ignore case
  QString extension;  // added to a name without one
};
// Nothing when the user cancels. The file to open exists.
std::optional<Path> AskFileToOpen(QWidget* parent, const FileQuestion& question);
std::optional<Path> AskFileToSave(QWidget* parent, const FileQuestion& question,
                                  bool confirm_overwrite = true);

}  // namespace vantorel
