#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "base/profile_file.h"
#include "core/shell.h"
#include "dataset/datum.h"

namespace vantorel {

// What a user lets another do with his schedule, and with his contacts.
enum class ScheduleRight { Full, AppendOnly, ReadOnly, ReadAppend, FreeBusyOnly, None };
enum class ContactsRight { Full, None };

// The rights that a user has granted: "[" id "," level "]" for each, in the order of granting.
class AccessRightsList {
 public:
  struct Entry {
    RecordId user;
    int level;
  };

  // What is no entry is passed over; a level that is no digit is an Error, not a right.
  explicit AccessRightsList(const QString& text = {});

  const std::vector<Entry>& Entries() const { return entries_; }
  std::optional<int> LevelOf(RecordId user) const;
  void Grant(RecordId user, int level);
  void Remove(RecordId user);
  QString Text() const;

 private:
  std::vector<Entry> entries_;
};

// A user's group ids, each followed by a comma, as S_T_GROUP keeps them.
std::vector<RecordId> ParseUserGroupList(const QString& text);
QString FormatUserGroupList(const std::vector<RecordId>& groups);

struct SettingKey {
  const char* section;
  const char* key;
};

namespace settings {
inline constexpr const char* kMainForm = "MAIN FORM";
inline constexpr SettingKey kScheduleRights{"PTM ACCESS RIGHTS", "S_T_RIGHTS"};
inline constexpr SettingKey kContactsRights{"CONTACTS ACCESS RIGHTS", "S_N_RIGHTS"};
inline constexpr SettingKey kCompanyLayout{"COMPANY LAYOUT", "S_C_LAYOUT"};
inline constexpr SettingKey kContactsLayout{"CONTACTS LAYOUT", "S_N_LAYOUT"};
inline constexpr SettingKey kCourrierLayout{"COURRIER LAYOUT", "S_R_LAYOUT"};
inline constexpr SettingKey kPtmLayout{"PTM LAYOUT", "S_T_LAYOUT"};
inline constexpr SettingKey kBDialerLayout{"BDIALER LAYOUT", "S_BDLAYOUT"};
inline constexpr SettingKey kPhoneLogLayout{"PHONE LOG LAYOUT", "S_PLLAYOUT"};
inline constexpr SettingKey kBatchReminder{"NOTIFICATIONS", "Batch Reminder"};
SettingKey AccessTo(Application application);
}  // namespace settings

// One user's settings file, <id>.INI in the common folder. It is read afresh at every use. A
// missing file or key gives the defaults; a file that cannot be read is an Error.
class UserIniFile {
 public:
  UserIniFile(const Path& common_dir, RecordId user);

  const ProfileFile& Profile() const { return file_; }
  // Only when the file does not exist.
  void CreateDefaultUserIni() const;

  QString Read(SettingKey setting) const;
  bool ReadBool(SettingKey setting, bool otherwise) const;
  void Write(SettingKey setting, const QString& value) const;
  void WriteBool(SettingKey setting, bool value) const { Write(setting, value ? "1" : "0"); }

  bool MayOpen(Application application) const;
  // What the file's owner grants to `user`.
  ScheduleRight ScheduleRightOf(RecordId user) const;
  ContactsRight ContactsRightOf(RecordId user) const;

 private:
  ProfileFile file_;
};

}  // namespace vantorel
