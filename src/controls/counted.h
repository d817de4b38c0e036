#pragma once

#include <QLabel>
#include <QLineEdit>

namespace vantorel {

// A word that follows a number, in the number's form: the singular after 1, the plural otherwise.
// The plural is the one the control shows, which translation may have put there after it was built.
class CountedWord {
 public:
  QString For(int number, const QString& shown_now, const QString& singular) {
    if (shown_now != shown_) plural_ = shown_now;
    shown_ = number == 1 ? singular : plural_;
    return shown_;
  }
  QString Plural(const QString& shown_now) const {
    return shown_now != shown_ ? shown_now : plural_;
  }

 private:
  QString plural_;
  QString shown_;
};

// Keeps `label`, the word that follows the number typed or shown in `number`, in the number's form.
void FollowNumber(QLineEdit& number, QLabel& label, const QString& singular);

}  // namespace vantorel
