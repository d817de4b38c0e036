/*
 * Builds one dialog in two shapes around the same banner. While the program loads it is a splash
 * window on top, without a button; as About it shows the current login and an OK button that
 * closes it.
 */
#include "app/splash_form.h"

namespace vantorel {

Item ProductBanner(const Item& line) {
  QLabel* picture = Label();
  picture->setPixmap(Icon("application").pixmap(64, 64));
  QLabel* title = Untranslated(Heading("TitleLabel", kProductTitle));
  QFont large = title->font();
  large.setPointSize(17);
  title->setFont(large);
  // The stretches above and below keep the title and the line centred beside the picture.
  const Row banner{picture, Grow(Column{Stretch(), title, line, Stretch()})};
  banner.layout->setSpacing(18);
  return banner;
}

TSplashForm::TSplashForm(QWidget* parent, AppContext& context, Purpose purpose)
    : TDialog(parent, context, "SplashForm", {}) {
  if (purpose == Purpose::Loading) {
    setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    // The splash must not take the keyboard from whatever the user is doing while the program
    // loads.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetContent(ProductBanner(Label("LoadingLabel", "Loading ...")), 32);
  } else {
    QLabel* user = Untranslated(Label("UserName", context.User.CurrentLogin));
    SetContent(Column{ProductBanner(Row{Label("UserLabel", "User Name: "), Grow(user)}),
                      Row{Stretch(), DefaultButton("OkBtn", "OK", [this] { accept(); })}},
               20);
  }
  Prepare();
  setWindowTitle(kProductTitle);
}

}  // namespace vantorel
