#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <functional>
#include <memory>

#include "base/handler.h"
#include "core/current_user.h"

namespace vantorel {

// Our side of the talk with the notifier, a separate program that watches for mail and reminders.
//
// Each side listens on the local socket "vantorel-<handle>", open to the same OS user only. A
// message is the line "message first second", and each is answered by a line, which only a sent
// message waits for. Until the notifier has announced its handle, nothing goes out.
class NotifierLink {
 public:
  static constexpr int kUserMessage = 1024;
  static QString SocketName(uint16_t handle);

  // Listens, and starts the notifier if it is on the search path.
  void Start(const ServerFolders& folders, const CurrentUser& user);
  uint16_t OwnHandle() const { return own_handle_; }
  uint16_t NotifierWnd() const { return notifier_handle_; }

  bool NotificationsEnabled() const { return notifications_enabled_; }
  void EnableNotifications(bool enabled);
  void PostPreferences(const CurrentUser& user);
  void PostBatchReminders(bool on) { Post(5, on ? 1 : 0); }
  void PostShowReminders() { Post(5, 2); }
  void PostScheduleChanged() { Post(5, 3); }
  // These two wait, a few seconds at most, until the notifier has let go of the tables.
  void SuspendForExclusiveWork() { Send(2); }
  void Finish() { Send(1); }
  void ResumeAfterExclusiveWork() { Post(3); }

  // Called from the event loop, so they must not throw.
  Handler OnAnnounced, OnRefreshSchedule, OnRefreshMail;

 private:
  void Listen();
  void Serve(QLocalSocket& peer);
  void Receive(int message, int first);
  bool Post(int message, uint32_t first = 0, uint32_t second = 0);
  void Send(int message);

  std::unique_ptr<QLocalServer> server_;
  std::unique_ptr<QLocalSocket> out_;
  int unanswered_ = 0;
  uint16_t own_handle_ = 0;
  uint16_t notifier_handle_ = 0;
  bool notifications_enabled_ = true;
};

}  // namespace vantorel
