#pragma once

#include <QPointF>
#include <QSizeF>

#include "dataset/record.h"

namespace vantorel {

inline constexpr double kMillimetresPerInch = 25.4;
enum LabelUnits { Inches, Millimetres };

// A row of LABEL.DBF, with all its measures in inches.
struct LabelSheet {
  static LabelSheet From(const Record& row) {
    const double unit = row["LB_UNITS"].AsInteger() == Millimetres ? 1 / kMillimetresPerInch : 1;
    const auto inches = [&](const char* field) {
      return std::max(row[field].AsFloat(), 0.0) * unit;
    };
    const auto count = [&](const char* field) {
      return std::clamp(row[field].AsInteger(), 0, 100);
    };
    return {{inches("LB_LEFT"), inches("LB_TOP")},
            {inches("LB_WIDTH"), inches("LB_HEIGHT")},
            {inches("LB_HGAP"), inches("LB_VGAP")},
            count("LB_ACROSS"),
            count("LB_DOWN"),
            row["LB_CONTIN"].AsBoolean()};
  }

  int LabelsPerPage() const { return LabelsAcross * LabelsDown; }
  QSizeF Pitch() const { return label + gap; }
  // The corner of a label of the page, counted from 0, across and then down.
  QPointF Origin(int index) const {
    const int row = index / LabelsAcross, column = index % LabelsAcross;
    return margin + QPointF(column * Pitch().width(), row * Pitch().height());
  }

  QPointF margin;
  QSizeF label;
  QSizeF gap;
  int LabelsAcross = 0;
  int LabelsDown = 0;
  bool ContinuousFeed = false;
};

}  // namespace vantorel
