/*
 * Turns the stored setup texts into the values that the dialer works with. ReadDialSettings looks
 * up the current user, then the modem type which that user's record names, and fills one
 * DialSettings from both. The parsers put a default in place of a piece that is not a number, so a
 * damaged text does not raise an error. AdjustAreaCode applies the area rules to a number.
 */
#include "comms/dialer/dial_settings.h"
#include "core/failure_text.h"

namespace vantorel {
namespace {

int NumberOr(const QString& text, int otherwise) {
  bool is_number = false;
  const int number = text.toInt(&is_number);
  return is_number ? number : otherwise;
}

QString DigitsOf(QString text) {
  return text.removeIf([](QChar c) { return c < '0' || c > '9'; });
}

QStringList ReplyWords(QStringList words) {
  for (QString& word : words) word = AsReplyText(word);
  // A word can come out empty; dropping it keeps the promise that the reply lists hold no empty
  // text.
  words.removeAll(QString());
  return words;
}

void TakeUserSettings(DialSettings& settings, const Record& user) {
  settings.port = SetupPort(user["S_MO_PORT"].AsString());
  settings.redial = ParseRedialSettings(user["S_MO_RDIAL"].AsString());
  settings.dial_prefix = user["S_MO_DIALP"].AsString();
  settings.area_treatment = user["S_MO_DCODE"].AsString();
  settings.area_prefix = DigitsOf(user["S_MO_ICODE"].AsString() + user["S_MO_ACODE"].AsString());
}

// Runs after TakeUserSettings, because the rings and the dial time in settings.redial are written
// into two of the commands here.
void TakeModemType(DialSettings& settings, const Record& modem) {
  const auto text = [&](const char* field) { return modem[field].AsString(); };
  settings.terminator_marker = text("MO_DLSUFIX");
  settings.terminator = ParseTerminator(settings.terminator_marker);
  settings.init = text("MO_INIT");
  settings.hang_up = text("MO_HANGUP");
  settings.auto_answer_command = InsertNumber(text("MO_AA_RING"), settings.redial.rings);
  settings.dial_time_command =
      InsertNumber(text("MO_DL_TIME"), static_cast<int>(settings.redial.dial_time.count()));
  settings.connect_words = ReplyWords({text("MO_CONNECT")});
  settings.ending_words =
      ReplyWords(text("MO_DISCONC").split(',') << text("MO_BUSY") << text("MO_ERROR"));
}

}  // namespace

PortSettings SetupPort(const QString& text) {
  constexpr int kSpeeds[] = {110,   300,   600,   1200,  2400,   4800,  9600,
                             14400, 19200, 38400, 56000, 128000, 256000};
  PortSettings port;
  port.ComNumber = NumberOr(text.section(',', 0, 0).right(1), port.ComNumber);
  QString speed_in_tens = text.section(',', 1, 1);
  // The last digit is dropped on both sides of the comparison: "9600" becomes 960 and matches 9600
  // / 10. A missing speed counts as 240 and so gives 2400, while a number that matches no entry
  // keeps the default 19200.
  speed_in_tens.chop(1);
  for (const int speed : kSpeeds) {
    if (speed / 10 == NumberOr(speed_in_tens, 240)) port.Baud = speed;
  }
  for (int i = 0; i < kParityNames.size(); ++i) {
    if (text.section(',', 2, 2).compare(kParityNames[i], Qt::CaseInsensitive) == 0)
      port.ParityBit = static_cast<Parity>(i);
  }
  if (NumberOr(text.section(',', 3, 3), 8) == 7) port.DataBits = 7;
  // A port has one stop bit or two, and a receiver that wants fewer is content with two.
  if (NumberOr(text.section(',', 4), 1) != 1) port.StopBits = 2;
  return port;
}

RedialSettings ParseRedialSettings(const QString& text) {
  // Keeps a time between zero and one day. For "0,60,5,3" the dial time is 60 seconds and the
  // pause 5; an empty text gives 60 and 1.
  const auto seconds = [&](int piece, int otherwise) {
    constexpr int kDay = 24 * 60 * 60;
    return std::chrono::seconds(
        std::clamp(NumberOr(text.section(',', piece, piece), otherwise), 0, kDay));
  };
  return {NumberOr(text.section(',', 0, 0), 0), seconds(1, 60), seconds(2, 1),
          NumberOr(text.section(',', 3), 0)};
}

// With area prefix 0171, "A" turns 555 1234 into 01715551234 but does not add the prefix to 0171
// 555 1234, and "R" takes it off there. A number no longer than the prefix does not count as
// having it, so "R" cannot remove a whole number.
QString DialSettings::AdjustAreaCode(const QString& number) const {
  QString dialled = area_treatment == "I" ? number : DigitsOf(number);
  const bool has_prefix = dialled.size() > area_prefix.size() && dialled.startsWith(area_prefix);
  if (area_treatment == "A" && !has_prefix) dialled.prepend(area_prefix);
  if (area_treatment == "R" && has_prefix) dialled.remove(0, area_prefix.size());
  // A modem ignores the eighth bit, so a character above ASCII could pass for any of the others.
  return dialled.removeIf(
      [this](QChar c) { return c < ' ' || c > '~' || c == ';' || c == terminator; });
}

DialSettings ReadDialSettings(AppContext& context) {
  DialSettings settings;
  // Tells the last handler which of the two records was being read when the error came.
  Msg failure = Msg::DialSettingsUnreadable;
  try {
    const Record user = Table(context.Users()).Lookup("S_USER_ID", {context.User.CurrentUserId});
    if (!user) context.Refuse(Msg::DialSettingsMissing);
    TakeUserSettings(settings, user);
    const RecordId type = user["MO_ID"].AsInteger();

    failure = Msg::ModemTypeUnreadable;
    const Record modem = Table(context.Common("MODEM.DBF")).Lookup("MO_ID", {type});
    if (!modem) context.Refuse(Msg::ModemTypeMissing);
    TakeModemType(settings, modem);
  } catch (const Refusal&) {
    // A refusal from above already has its own message, so it goes on unchanged.
    throw;
  } catch (const Error& error) {
    context.Refuse(failure, QString("\n\n") + FailureText(context, error));
  }
  return settings;
}

}  // namespace vantorel
