/*
 * Builds the report window and keeps its grid, header, footer, fonts and counts in step with the
 * report. Picking a source leads to FileComboChange, which checks the user's rights, closes the
 * old result and has the chooser load the new entries. Changes of font pass through ApplyFonts,
 * which ends by counting pages and records again. While CourrierPrintMode is set, the window
 * serves the delivery list: the report commands are off and activation leaves the footer alone.
 */
#include "output/reports/report_form.h"

#include "controls/look.h"
#include "core/records.h"
#include "dataset/table.h"
#include "output/printing/font_choice.h"

namespace vantorel {
namespace {

constexpr int kFontSize = 9;

// The button takes its text, icon and enabled state from the command, so disabling the command in
// EnableCommands is enough. It can be reached by Tab, but a click leaves the focus where it was.
QToolButton* ButtonFor(QAction* command) {
  auto* button = Untranslated(new QToolButton);
  button->setDefaultAction(command);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

QStringList LinesOf(const TMemo& memo) {
  // Splitting empty text would give one empty line, where an empty memo should count as none.
  const QString text = memo.toPlainText();
  return text.isEmpty() ? QStringList() : text.split('\n');
}

TReportForm::TReportForm(AppContext& context) : TChildForm(context, "ReportForm", "Reports") {
  BuildControls();
  // The sizes and weights are set before SetFonts, which adds the family and applies them all. The
  // header comes out at 12 points, the other areas at 9.
  for (ReportFont& area : fonts_) area.font.setPointSize(kFontSize);
  fonts_[HeaderFont].font.setPointSize(kFontSize + 3);
  for (const FontArea area : {HeaderFont, TitleFont}) fonts_[area].font.setBold(true);
  SetFonts();
  // The header takes the source's translated name. The window is of use without that one source.
  Prepare();
  if (chooser_->OfferSources([&](ReportSource source) { return MayReportOn(context, source); }))
    Guard(this, [this] { FileComboChange(); });
}

void TReportForm::BuildControls() {
  chooser_ = new FieldChooser(Context());
  chooser_->OnSourcePicked = [this] { FileComboChange(); };
  QueryList =
      new TKVDBGrid("QueryList", QuerySource, 1, kDefaultGridOptions & ~(dgEditing | dgTabs));
  QueryList->ReadOnly = true;
  QueryList->OnMouseUp = [this](const QMouseEvent&) { ShowPagesAndRecords(); };
  FontAreas = Choice("FontAreas", {"HEADER", "FIELD TITLES", "FIELD TEXT", "FOOTER"},
                     [this] { FontAreasChange(); });
  SetHint(Header, "Header: &P stands for the page number, &D for the date");
  SetHint(Footer, "Footer: &P stands for the page number, &D for the date");
  for (TMemo* memo : {Header, Footer}) {
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  const Row buttons{};
  for (QAction* command : BuildMenu()) buttons.layout->addWidget(ButtonFor(command));
  ReportPanel =
      new TGridPanel(Column{Row{buttons, Stretch(), Label("FontLabel", "Font"), FontAreas}, Header,
                            Grow(QueryList), Footer},
                     350);
  SetContent(Column{Grow(chooser_), ReportPanel, Row{NoOfPages, NoOfRecords, Stretch()}});
}

void TReportForm::resizeEvent(QResizeEvent* event) {
  TChildForm::resizeEvent(event);
  const int texts = Header->sizeHint().height() + Footer->sizeHint().height();
  // The first limit has room for both texts and five rows of the grid, the second leaves the
  // chooser its minimum height. Both depend on current sizes, so they are set again at each
  // resize.
  ReportPanel->SetLimits(texts + FontAreas->height() + 24 + 5 * QueryList->RowHeight(),
                         height() - chooser_->minimumSizeHint().height());
}

void TReportForm::FormActivate() {
  TChildForm::FormActivate();
  // The delivery list must have switched the mode on before activation, or its footer would be
  // replaced here.
  if (!CourrierPrintMode) ResetFooter();
}

// The tab puts the page number at the right margin, whatever the paper.
void TReportForm::ResetFooter() {
  Footer->SetText(Context().GetLangMessage(Msg::FooterDate) + ": &D\t" +
                  Context().GetLangMessage(Msg::FooterPage) + " &P");
}

void TReportForm::SetFirstHeaderLine(const QString& line) {
  // Only the first line changes, so lines that the user has added below it survive a change of
  // source. An empty header simply becomes the line.
  Header->SetText((QStringList{line} + LinesOf(*Header).mid(1)).join('\n'));
}

void TReportForm::EnableCommands() {
  const bool enabled = !CourrierPrintMode && may_make_reports_;
  chooser_->EnableChoice(enabled);
  for (QAction* command : report_commands_) command->setEnabled(enabled);
}

void TReportForm::SetFonts() {
  // Replaces the family in all four areas, also after a change of preferences, and leaves size,
  // weight and color as they were chosen.
  for (ReportFont& area : fonts_) area.font.setFamily(Context().User.ReportFontName);
  ApplyFonts();
}

void TReportForm::ApplyFonts() {
  Header->setFont(fonts_[HeaderFont].font);
  QueryList->setFont(fonts_[TextFont].font);
  QueryList->SetTitleFont(fonts_[TitleFont].font);
  Footer->setFont(fonts_[FooterFont].font);
  // The window shows each area in the colour that it prints in.
  QueryList->TitleColor = PrintedColor(fonts_[TitleFont].color);
  // The function holds its own copy of the color, so a new color reaches the grid only when
  // ApplyFonts runs again.
  QueryList->TextColor = [color = PrintedColor(fonts_[TextFont].color)](const Field&) {
    return color;
  };
  QueryList->viewport()->update();
  for (const auto& [memo, area] : {std::pair(Header, HeaderFont), {Footer, FooterFont}}) {
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, PrintedColor(fonts_[area].color));
    memo->setPalette(palette);
  }
  ShowPagesAndRecords();
}

void TReportForm::FontAreasChange() {
  // The items of FontAreas stand in the order of FontArea, so the index picks the font.
  ReportFont& area = fonts_.at(FontAreas->currentIndex());
  // The dialog starts from the color as printed. A desktop color therefore starts as black, and
  // what is stored after acceptance is the dialog's color, no longer the desktop's. On refusal the
  // stored color stays.
  QColor color = PrintedColor(area.color);
  if (!ChooseFontAndColor(this, Context().GetLangMessage(Msg::ColorButton), area.font, color))
    return;
  area.font.setStyleName({});  // a saved report knows bold and italic only
  area.color = ToColorValue(color);
  ApplyFonts();
}

void TReportForm::RequireSource(ReportSource source) {
  if (MayReportOn(Context(), source)) return;
  const Msg refused = Msg::ReportSourceClosed;
  throw Refusal(refused, Context().GetLangMessage(refused).arg(chooser_->SourceName(source)));
}

void TReportForm::FileComboChange() {
  // Both checks come before anything is changed, so a refused source leaves the report in use with
  // its rows and column widths.
  try {
    RequireSource(chooser_->PickedSource());
    if (chooser_->PickedSource() == ReportSource::Contacts) RequireReadableContactsRights();
  } catch (const Error&) {
    chooser_->Replace([](ReportDefinition&) {});  // which shows the source in use again
    throw;
  }
  // The old rows go before the entries do, or the grid would show a result that the new entries do
  // not describe. With the query closed, ShowPagesAndRecords just blanks the counts. Loading comes
  // last, as it may fail.
  ReportQuery.Close();
  ColumnWidths.clear();
  ShowPagesAndRecords();
  SetFirstHeaderLine(chooser_->SourceName());
  chooser_->Replace(
      [this](ReportDefinition& report) { report.AssignFromFile(chooser_->PickedSource()); });
}

// The contacts are not offered while another user's rights on them cannot be read.
void TReportForm::RequireReadableContactsRights() { UsersRefusingContacts(Context(), true); }

// Needs rows to work on: RequireResult aborts when there are none.
ReportPages TReportForm::Pages() {
  const Dataset& rows = RequireResult();
  const auto* table = dynamic_cast<const Table*>(&rows);
  return {{rows, table != nullptr ? table->CountRows() : rows.RecordCount(), LinesOf(*Header),
           LinesOf(*Footer), fonts_, Context().Today()},
          page_};
}

void TReportForm::ShowPagesAndRecords() {
  NoOfPages->clear();
  NoOfRecords->clear();
  // Without this check Pages would ask the user to run the report whenever fonts are applied to an
  // empty window.
  if (QuerySource.Data() == nullptr || !QuerySource.Data()->IsOpen()) return;
  ReportPages pages = Pages();
  // The pages are laid out for the printer, so the count is that of the paper and follows its page
  // settings and fonts.
  pages.LayOut(printer_, Medium::Printer);
  NoOfPages->setText(Context().GetLangMessage(Msg::PageCount) + QString::number(pages.PageCount()));
  NoOfRecords->setText(Context().GetLangMessage(Msg::RecordCount) +
                       QString::number(pages.RecordCount()));
}

}  // namespace vantorel
