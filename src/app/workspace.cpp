#include "app/workspace.h"

#include <QApplication>
#include <QMdiSubWindow>

#include "base/scoped_value.h"
#include "controls/field_link.h"

namespace vantorel {
namespace {

constexpr Application kClosingOrder[] = {Application::Companies, Application::People,
                                         Application::Contacts,  Application::Courrier,
                                         Application::PTM,       Application::Reports};

QMdiSubWindow* FrameOf(const TChildForm* form) {
  return static_cast<QMdiSubWindow*>(form->parentWidget());
}

// What reaches a frame itself rather than a control in it comes from the window system: a click on
// its title or border, a maximise, a restore, its activation. Where the keyboard goes meanwhile is
// no entering or leaving of a control, and after a maximise or a restore it is back where it was.
class Frame : public QMdiSubWindow {
 protected:
  bool event(QEvent* event) override {
    QWidget* focused = QApplication::focusWidget();
    const QPointer<QWidget> had = isAncestorOf(focused) ? focused : nullptr;
    const WindowMovesFocus moving;
    const bool handled = QMdiSubWindow::event(event);
    if (event->type() == QEvent::WindowStateChange && had && had->isVisible() && had->isEnabled() &&
        QApplication::focusWidget() != had) {
      had->setFocus(Qt::ActiveWindowFocusReason);
    }
    return handled;
  }
};

}  // namespace

Workspace::Workspace() {
  setActivationOrder(ActivationHistoryOrder);
  setBackground(QColor(0xDD, 0xE1, 0xE7));
  // Qt reports "none" whenever the keyboard goes elsewhere, which is no change to us.
  connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
    for (TChildForm* form : Windows()) {
      if (FrameOf(form) == frame && !closing_all_) return Follow(form);
    }
  });
}

// The area watches its frames, and may hand the keyboard about as it does.
bool Workspace::eventFilter(QObject* watched, QEvent* event) {
  if (qobject_cast<QMdiSubWindow*>(watched) == nullptr)
    return QMdiArea::eventFilter(watched, event);
  const WindowMovesFocus moving;
  return QMdiArea::eventFilter(watched, event);
}

Workspace::~Workspace() {
  forms_.clear();
  qDeleteAll(findChildren<QMdiSubWindow*>());
}

TChildForm* Workspace::Window(Application application) const {
  const auto open = forms_.find(application);
  return open == forms_.end() ? nullptr : open->second;
}

std::vector<TChildForm*> Workspace::Windows() const {
  std::vector<TChildForm*> forms;
  forms.reserve(forms_.size());
  for (const auto& [application, form] : forms_) forms.push_back(form);
  return forms;
}

void Workspace::Add(Application application, std::unique_ptr<TChildForm> form) {
  form->Present();
  form->OnClosed = [this, application] { Forget(application); };
  TChildForm* added = form.release();
  const QPointer first_control = added->focusWidget();
  LeaveControl(added);
  auto* frame = new Frame;
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWidget(added);
  // For when it is restored. This comes first, because adding the frame may maximise it.
  frame->resize(frame->sizeHint().expandedTo(size() * 0.85));
  addSubWindow(frame);
  forms_[application] = added;
  frame->showMaximized();
  BringToFront(application);
  if (first_control) first_control->setFocus();
}

void Workspace::BringToFront(Application application) {
  TChildForm* form = forms_.at(application);
  if (FrameOf(form)->isMinimized()) FrameOf(form)->showMaximized();
  // The keyboard goes back to the control that had it as a window's would, which is no entering of
  // that control: its checks on entering stay quiet. The control that is left is left as before,
  // with its checks. Qt may otherwise leave the keyboard nowhere, and give it to another window
  // when the next dialog closes.
  const auto give_back_keyboard = [this, form] {
    LeaveControl(form);
    if (form->isAncestorOf(window()->focusWidget())) return;
    QWidget* last = form->focusWidget();
    (last != nullptr && last->isEnabled() && last->isVisible() ? last : form)
        ->setFocus(Qt::ActiveWindowFocusReason);
  };
  give_back_keyboard();
  setActiveSubWindow(FrameOf(form));
  if (Window(application) != form) return;
  give_back_keyboard();
  Follow(form);
}

// Calling another window is leaving the control that has the keyboard, with its checks, as a click
// elsewhere would be, before the window system hands the keyboard on.
void Workspace::LeaveControl(const TChildForm* form) {
  QWidget* had = window()->focusWidget();
  if (had != nullptr && had != window() && !form->isAncestorOf(had))
    window()->setFocus(Qt::OtherFocusReason);
}

bool Workspace::CloseAllWindows() {
  const ScopedValue closing(closing_all_, true);
  LeaveReports();
  for (const Application application : kClosingOrder) {
    const TChildForm* form = Window(application);
    if (form == nullptr) continue;
    const QPointer frame = FrameOf(form);
    if (!frame->close()) {
      BringToFront(application);
      return false;
    }
    delete frame;
  }
  return true;
}

void Workspace::AbandonAllWindows() {
  const ScopedValue closing(closing_all_, true);
  LeaveReports();
  for (const Application application : kClosingOrder) {
    if (TChildForm* form = Window(application)) form->close();
  }
}

// It may be showing the rows of the Deliveries window, which closes before it.
void Workspace::LeaveReports() {
  if (active_ == Window(Application::Reports)) Follow(nullptr);
}

void Workspace::Follow(TChildForm* form) {
  if (form == active_) return;
  TChildForm* before = std::exchange(active_, form);
  Guard(this, OnActiveChanged);
  if (before != nullptr) Guard(before, [before] { before->FormDeactivate(); });
  if (form != nullptr) Guard(form, [form] { form->FormActivate(); });
}

void Workspace::Forget(Application application) {
  auto closed = forms_.extract(application);
  if (closed.empty()) return;
  if (closed.mapped() == active_) Follow(nullptr);
  // A form may have closed itself, and left its frame standing.
  FrameOf(closed.mapped())->deleteLater();
}

}  // namespace vantorel
