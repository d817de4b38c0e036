/*
 * Keeps the settings of one user in a profile file and turns its texts into rights, lists and
 * flags. The lists of rights are stored as text: a reader parses the setting into an
 * AccessRightsList and asks it for a user's level, and Text() gives the form to store again.
 * Nothing is cached between calls, so a written value is seen by the next read. Where an entry is
 * missing, each question about rights has its own default.
 */
#include "core/user_settings.h"

#include <QRegularExpression>

#include "base/error.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

// In the order of the Application enumeration.
constexpr const char* kApplicationKeys[] = {"People", "Companies", "Contacts", "Courrier",
                                            "PTM",    "Mail",      "Reports"};
constexpr const char* kGlobalRights = "GLOBAL ACCESS RIGHTS";

}  // namespace

AccessRightsList::AccessRightsList(const QString& text) {
  static const QRegularExpression kEntry(R"(\[(\d+),(.?))");
  for (const QRegularExpressionMatch& match : kEntry.globalMatch(text)) {
    bool is_digit = false;
    const Entry entry{match.captured(1).toInt(), match.captured(2).toInt(&is_digit)};
    // "[12,3]" gives user 12 level 3, while "[12,x]" and "[12,]" end here. One bad level rejects
    // the whole list, so no caller works with half of the rights.
    if (!is_digit) throw Error("The list of rights '" + text.toStdString() + "' cannot be read.");
    // The first entry for a user wins and later ones are dropped, so a user has one level at most.
    // Grant() keeps this up by changing an existing entry in its place.
    if (!LevelOf(entry.user)) entries_.push_back(entry);
  }
}

std::optional<int> AccessRightsList::LevelOf(RecordId user) const {
  const auto entry = std::ranges::find(entries_, user, &Entry::user);
  return entry == entries_.end() ? std::nullopt : std::optional(entry->level);
}

void AccessRightsList::Grant(RecordId user, int level) {
  const auto entry = std::ranges::find(entries_, user, &Entry::user);
  if (entry == entries_.end()) return entries_.push_back({user, level});
  entry->level = level;
}

void AccessRightsList::Remove(RecordId user) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.user == user; });
}

QString AccessRightsList::Text() const {
  QString text;
  for (const Entry& entry : entries_) text += QString("[%1,%2]").arg(entry.user).arg(entry.level);
  return text;
}

std::vector<RecordId> ParseUserGroupList(const QString& text) {
  std::vector<RecordId> groups;
  for (const QString& piece : text.split(',')) {
    // toInt() gives 0 for what is no number, so the empty piece after the last comma drops out:
    // "3,7," gives 3 and 7.
    if (const RecordId group = piece.toInt(); group > 0) groups.push_back(group);
  }
  return groups;
}

QString FormatUserGroupList(const std::vector<RecordId>& groups) {
  QString text;
  for (const RecordId group : groups) text += QString::number(group) + ',';
  return text;
}

SettingKey settings::AccessTo(Application application) {
  // The enumeration value is the index, so a new application needs its key at the same position in
  // the array.
  return {kGlobalRights, kApplicationKeys[static_cast<int>(application)]};
}

UserIniFile::UserIniFile(const Path& common_dir, RecordId user)
    : file_(common_dir / (std::to_string(user) + ".INI")) {}

void UserIniFile::CreateDefaultUserIni() const {
  using namespace settings;
  std::vector<ProfileFile::Entry> defaults;
  for (const char* key : {"Top", "Left", "Height", "Width"})
    defaults.push_back({kMainForm, key, "0"});
  // Every application starts out allowed, which agrees with MayOpen() when the key is missing.
  for (const char* key : kApplicationKeys) defaults.push_back({kGlobalRights, key, "1"});
  for (const SettingKey& list : {kScheduleRights, kContactsRights, kCompanyLayout, kContactsLayout,
                                 kCourrierLayout, kPtmLayout, kBDialerLayout, kPhoneLogLayout}) {
    defaults.push_back({list.section, list.key, ""});
  }
  defaults.push_back({kBatchReminder.section, kBatchReminder.key, "0"});
  file_.Create(defaults);
}

QString UserIniFile::Read(SettingKey setting) const {
  return FromStored(file_.Read(setting.section, setting.key).value_or(""));
}

bool UserIniFile::ReadBool(SettingKey setting, bool otherwise) const {
  return file_.ReadBool(setting.section, setting.key, otherwise);
}

void UserIniFile::Write(SettingKey setting, const QString& value) const {
  file_.Write({{setting.section, setting.key, ToStored(value)}});
}

bool UserIniFile::MayOpen(Application application) const {
  return ReadBool(settings::AccessTo(application), true);
}

ScheduleRight UserIniFile::ScheduleRightOf(RecordId user) const {
  const std::optional<int> level = AccessRightsList(Read(settings::kScheduleRights)).LevelOf(user);
  // The level is the position in ScheduleRight: 2 is ReadOnly. Levels past the end, such as 9, are
  // cut down to None, so an unknown level grants nothing. A user without an entry may read and
  // append.
  return level ? std::min(static_cast<ScheduleRight>(*level), ScheduleRight::None)
               : ScheduleRight::ReadAppend;
}

ContactsRight UserIniFile::ContactsRightOf(RecordId user) const {
  // Only level 1 refuses. A missing entry compares unequal to 1 and so gives full access, as does
  // any other level.
  const bool refused = AccessRightsList(Read(settings::kContactsRights)).LevelOf(user) == 1;
  return refused ? ContactsRight::None : ContactsRight::Full;
}

}  // namespace vantorel
