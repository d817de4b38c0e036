#include "app/splash_form.h"

namespace vantorel {

TSplashForm::TSplashForm(QWidget* parent, AppContext& context, Purpose purpose)
    : TDialog(parent, context, "SplashForm", {}) {
  QLabel* picture = Label();
  picture->setPixmap(Icon("application").pixmap(72, 72));
  QLabel* title = Untranslated(Heading("TitleLabel", kProductTitle));
  QFont large = title->font();
  large.setPointSize(17);
  title->setFont(large);
  const auto banner = [&](const Item& line) {
    Row row{picture, Grow(Column{Stretch(), title, line, Stretch()})};
    row.layout->setSpacing(18);
    return row;
  };

  if (purpose == Purpose::Loading) {
    setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetContent(banner(Label("LoadingLabel", "Loading ...")), 32);
  } else {
    SetContent(Column{banner(Row{Label("UserLabel", "User Name: "),
                                 Grow(Untranslated(Label("UserName", context.User.CurrentLogin)))}),
                      Row{Stretch(), DefaultButton("OkBtn", "OK", [this] { accept(); })}},
               20);
  }
  Prepare();
  setWindowTitle(kProductTitle);
}

}  // namespace vantorel
