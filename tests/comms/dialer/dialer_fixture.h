#pragma once

#include "app/main_window_fixture.h"
#include "controls/grid.h"
#include "core/dial_list.h"
#include "harness/scripted_modem.h"

namespace vantorel::test {

// An office with a modem, and with a company and a person whose ids need more than 16 bits.
class DialerTest : public MainWindowTest {
 protected:
  static constexpr RecordId kAcme = 70'002;
  static constexpr RecordId kAnna = 80'001;

  DialerTest() {
    office.ChangeUser("ADMIN", {{"S_MO_RDIAL", "2,45,0,1"}});
    AddRow(
        admin.Companies(),
        {{"C_ID", kAcme}, {"C_NAME", "ACME @ HOME"}, {"C_TEL1", "210 111"}, {"C_TEL2", "210 222"}});
    AddRow(admin.People(), {{"P_ID", kAnna},
                            {"C_ID", kAcme},
                            {"P_L_NAME", "VAN DYKE"},
                            {"P_F_NAME", "ANNA"},
                            {"P_PRV_TEL1", "210 333"},
                            {"P_HOMETEL1", "210 444"}});
  }

  // Chooses a command of the main window, whose dialog the script must close.
  void Run(const QString& command, const QString& form, std::function<void(QDialog&)> script) {
    ExpectDialog(form, std::move(script));
    Choose(Main(), command);
  }
  TMainForm& Main() { return main_ != nullptr ? *main_ : *(main_ = &Start()); }

  std::vector<std::string> Log() {
    return Lines(admin.Common("PHONELOG.DBF"), {"C_NAME", "P_L_NAME", "P_F_NAME", "PL_TELNO"});
  }

  ScriptedModem modem;

 private:
  TMainForm* main_ = nullptr;
};

inline void DragRow(QWidget& dialer, int from, int to) {
  auto& list = Find<QListWidget>(dialer, "CallListBox");
  DragAndDrop(list, list.visualItemRect(list.item(from)).center(), list,
              list.visualItemRect(list.item(to)).center());
}

}  // namespace vantorel::test
