#include "controls/counted.h"

#include <QEvent>

namespace vantorel {
namespace {

// The label is translated after it is built, and so it is brought in step again when it is shown.
class NumberFollower : public QObject {
 public:
  NumberFollower(QLineEdit& number, QLabel& label, QString singular)
      : QObject(&label), number_(number), label_(label), singular_(std::move(singular)) {
    label.installEventFilter(this);
    connect(&number, &QLineEdit::textChanged, this, [this] { Follow(); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) Follow();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Follow() {
    bool whole = false;
    const int number = number_.text().trimmed().toInt(&whole);
    label_.setText(word_.For(whole ? number : 0, label_.text(), singular_));
  }

  QLineEdit& number_;
  QLabel& label_;
  QString singular_;
  CountedWord word_;
};

}  // namespace

void FollowNumber(QLineEdit& number, QLabel& label, const QString& singular) {
  new NumberFollower(number, label, singular);
}

}  // namespace vantorel
