#pragma once

#include <QStringList>

#include "comms/dialer/modem_texts.h"
#include "core/app_context.h"

namespace vantorel {

enum class Parity { None, Odd, Even, Mark, Space };
// As they are stored, in the order of the values.
inline const QStringList kParityNames = {"None", "Odd", "Even", "Mark", "Space"};

struct PortSettings {
  int ComNumber = 2;
  int Baud = 19200;
  Parity ParityBit = Parity::None;
  int DataBits = 8;
  int StopBits = 1;

  bool operator==(const PortSettings&) const = default;
};
// From a PortSettingsText such as "Com1,9600,None,8,1".
PortSettings SetupPort(const QString& text);

struct RedialSettings {
  int rings = 0;
  std::chrono::seconds dial_time{};
  std::chrono::seconds pause{};
  int attempts = 0;  // the highest pass number; the first pass is 0

  // The modem gives up after the dial time, so one that is silent for this long is out of order.
  std::chrono::seconds DialTimeout() const { return dial_time + std::chrono::seconds(30); }
};
// From a RedialSettingsText such as "0,60,5,3".
RedialSettings ParseRedialSettings(const QString& text);

// A user's dial settings together with the texts of his modem type.
struct DialSettings {
  // The number as it is dialled. Whatever it holds, it can neither end the command nor add another.
  QString AdjustAreaCode(const QString& number) const;

  PortSettings port;
  RedialSettings redial;
  QString dial_prefix;
  QString area_treatment;  // "I" ignore, "A" add, "R" remove
  QString area_prefix;

  QString terminator_marker;
  QChar terminator = '\r';
  QString init;
  QString hang_up;
  QString auto_answer_command;
  QString dial_time_command;
  // As reply texts, none of them empty.
  QStringList connect_words;
  QStringList ending_words;  // busy, error and the disconnect list
};

// The current user's. Refuses with one of Msg::DialSettingsMissing to Msg::ModemTypeUnreadable.
DialSettings ReadDialSettings(AppContext& context);

}  // namespace vantorel
