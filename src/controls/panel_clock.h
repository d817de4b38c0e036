#pragma once

#include <QWidget>

#include "controls/lock_keys.h"
#include "core/app_context.h"

namespace vantorel {

enum TPanelMode { pmClock, pmResources };
enum TPanelBevel { bvNone, bvLowered, bvRaised };

// For a status line: the time, with the lock keys if wanted, or else the free resources. A click
// switches between the two. It looks five times a second, and repaints only what has changed.
class TKVPanelClock : public QWidget {
 public:
  struct Cell {
    QRect bounds;
    QString text;
    bool alert = false;

    bool operator==(const Cell&) const = default;
  };

  explicit TKVPanelClock(const AppContext& context);

  TPanelMode PanelMode() const { return mode_; }
  void SetPanelMode(TPanelMode mode);  // swaps the two hints
  bool AllowClick = true;
  Handler OnClick;
  QString Hint = "Click to see system resources";
  QString Hint2 = "Click to see clock";

  // A percentage below the level is written in the alert font: the control's own in red, until
  // another is set.
  int AlertLevel() const { return alert_level_; }
  void SetAlertLevel(int percent) { alert_level_ = std::clamp(percent, 0, 100); }
  bool AlertMatchFont = true;
  void SetAlertFont(const QFont& font, const QColor& color);

  void SetShowKeyStates(bool show);
  void SetClockWidth(int width);  // also the control's least width
  TPanelBevel Bevel = bvLowered;
  int BevelWidth = 1;
  int Space = 1;  // between the cells

  std::function<LockKeys()> ReadKeys = ReadLockKeys;
  const std::vector<Cell>& ShownCells() const { return shown_; }
  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::vector<Cell> CellsNow() const;
  void AddThreeCells(std::vector<Cell>& cells, int left, const QStringList& texts,
                     bool alert) const;

  const AppContext& context_;
  TPanelMode mode_ = pmClock;
  int alert_level_ = 20;
  QFont alert_font_;
  QColor alert_color_ = Qt::red;
  bool show_key_states_ = false;
  int clock_width_ = 96;
  std::vector<Cell> shown_;
};

}  // namespace vantorel
