#pragma once

#include <QWidget>

// The help guide: the files of install/help, which are built into the program, in the language of
// the user whose window asks where the guide has that language, and in English otherwise.
namespace vantorel {

// `topic` is a form's name or a help context number; any other text opens the contents. The window
// "HelpForm" is modeless, and can be used beside the dialog that `origin` is part of.
void ShowHelp(QWidget* origin, const QString& topic = {});
bool HasHelp(const QString& topic);

}  // namespace vantorel
