#pragma once

#include <QFileIconProvider>

// The toolkit's own dialogs (fonts, colours, files, the buttons of a message box) in the user's
// language: Greek from the program's own catalogue, German from the toolkit's packaged translation
// where it is installed, English as the toolkit writes it.
namespace vantorel {

void SpeakToolkitIn(int language_index);

// Says "Folder" and "txt File" in the user's language where the desktop's file types would not.
class TranslatedFileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override;
};

}  // namespace vantorel
