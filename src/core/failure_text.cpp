/*
 * Rewords an English failure text in the user's language by matching it against the English rows
 * of the translation table. A row that matches leads to the row with the same object and kind in
 * his language, and the captured names and numbers are put into that. Texts about damaged files
 * are first split into a file name and sentences, which are translated one by one. Whatever finds
 * no match or no translation comes back unchanged.
 */
#include "core/failure_text.h"

#include <QRegularExpression>

namespace vantorel {
namespace {

// The rows of the translation table that word the details of a damaged file, and those that word
// other failures of the tables, each a whole text.
const QString kDamageDetails = "DamagedFiles";
const QString kFailureTexts = "FailureTexts";
const QString kDamaged = " is damaged: ";
const QString kEnglish = LanguageCode(2);

// A row's English text, such as "line %1 makes no sense", as a pattern for the whole sentence; the
// places %1 and %2 become captures, numbered as they are.
QRegularExpression PatternOf(const QString& english) {
  // The text between the places is escaped, so that a full stop or bracket in it matches only
  // itself. "line %1 makes no sense" becomes "line (?<place1>.+) makes no sense".
  static const QRegularExpression place("%([12])");
  QString pattern;
  qsizetype from = 0;
  for (auto match = place.globalMatch(english); match.hasNext();) {
    const QRegularExpressionMatch next = match.next();
    pattern += QRegularExpression::escape(english.mid(from, next.capturedStart() - from));
    pattern += QString("(?<place%1>.+)").arg(next.captured(1));
    from = next.capturedEnd();
  }
  pattern += QRegularExpression::escape(english.mid(from));
  // Anchored, because a row has to match the whole sentence and not just a part of a longer one.
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

QString TranslatedSentence(const std::vector<Translation>& english,
                           const std::vector<Translation>& own, const QString& sentence) {
  // The first English row that matches decides, even if it has no counterpart in `own`.
  for (const Translation& row : english) {
    const QRegularExpressionMatch match = PatternOf(row.text).match(sentence);
    if (!match.hasMatch()) continue;
    const auto translation = std::ranges::find_if(own, [&](const Translation& each) {
      return each.object == row.object && each.kind == row.kind;
    });
    if (translation == own.end()) return sentence;
    QString told = translation->text;
    for (const char* place : {"1", "2"}) {
      const QString captured = match.captured(QString("place") + place);
      // The captures are named by number, so a translation may put %2 before %1. A place that the
      // English row lacks has a null capture and is left as it stands.
      if (!captured.isNull()) told.replace(QString("%") + place, captured);
    }
    return told;
  }
  return sentence;
}

QString TranslatedText(AppContext& context, const QString& text) {
  return TranslatedSentence(
      context.Translations.OfForm(kEnglish, kFailureTexts),
      context.Translations.OfForm(context.CurrentLanguageCode(), kFailureTexts), text);
}

QString TranslatedDamage(AppContext& context, const QString& text) {
  const qsizetype at = text.indexOf(kDamaged);
  // A text without the expected frame is tried as one whole sentence among the other failures.
  if (at < 0 || !text.endsWith('.')) return TranslatedText(context, text);
  const QString file = text.left(at);
  const QStringList sentences = text.mid(at + kDamaged.size()).chopped(1).split(". ");
  const std::vector<Translation> english = context.Translations.OfForm(kEnglish, kDamageDetails);
  const std::vector<Translation> own =
      context.Translations.OfForm(context.CurrentLanguageCode(), kDamageDetails);
  QStringList told;
  for (const QString& sentence : sentences) told << TranslatedSentence(english, own, sentence);
  const QString frame = context.GetLangMessage(Msg::FileDamaged);
  // Without both places the frame would lose the file or the details, so the English text is kept.
  if (!frame.contains("%1") || !frame.contains("%2")) return text;
  return frame.arg(file, told.join(". "));
}

}  // namespace

QString FailureText(AppContext& context, const std::exception& failure) {
  const QString text = QString::fromUtf8(failure.what());
  const auto* error = dynamic_cast<const Error*>(&failure);
  if (error == nullptr || dynamic_cast<const Refusal*>(error) != nullptr) return text;
  // Comes before the test of the language, so that this wording is used in English too.
  if (error->Kind() == Fault::Gone) {
    const QString wording = context.GetLangMessage(Msg::RecordIsGone);
    return wording.isEmpty() ? text : wording;
  }
  const QString code = context.CurrentLanguageCode();
  if (code == kEnglish || code == LanguageCode(0)) return text;
  try {
    return error->Kind() == Fault::Damaged ? TranslatedDamage(context, text)
                                           : TranslatedText(context, text);
  } catch (const Error&) {
    return text;  // the translation table may be the damaged file
  }
}

}  // namespace vantorel
