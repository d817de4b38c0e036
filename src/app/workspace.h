#pragma once

#include <QMdiArea>
#include <map>
#include <memory>

#include "controls/form.h"

namespace vantorel {

// The area of the main window that holds the child windows, one at most for each application.
// One of them stays the active one while a dialog or another program has the keyboard.
class Workspace : public QMdiArea {
 public:
  Workspace();
  ~Workspace() override;

  TChildForm* Window(Application application) const;  // null unless it is open
  TChildForm* Active() const { return active_; }
  std::vector<TChildForm*> Windows() const;

  // Presents the form, which may throw, and shows it maximised.
  void Add(Application application, std::unique_ptr<TChildForm> form);
  void BringToFront(Application application);

  // When it returns true the windows are gone, and their tables closed. It stops at a window that
  // refuses, which is then in front. Not to be called from a handler of one of the windows.
  bool CloseAllWindows();
  // Gives each window its chance to save, and takes no refusal.
  void AbandonAllWindows();

  Handler OnActiveChanged;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LeaveControl(const TChildForm* form);
  void LeaveReports();
  void Follow(TChildForm* form);
  void Forget(Application application);

  std::map<Application, TChildForm*> forms_;
  TChildForm* active_ = nullptr;
  bool closing_all_ = false;
};

}  // namespace vantorel
