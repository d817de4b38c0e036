#pragma once

#include <QWidget>

// The help guide: the files of install/help, which are built into the program.
namespace vantorel {

// `topic` is a form's name or a help context number; any other text opens the contents. The window
// "HelpForm" is modeless, and can be used beside the dialog that `origin` is part of.
void ShowHelp(QWidget* origin, const QString& topic = {});
bool HasHelp(const QString& topic);

}  // namespace vantorel
