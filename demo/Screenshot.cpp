#include "demo/Screenshot.h"

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>

bool SaveScreenshot(QWidget& Window, const QString& Path, QString& Error) {
  // Shown, so that polish, layout and the first paints all happen, but on no
  // screen.
  Window.setAttribute(Qt::WA_DontShowOnScreen);
  Window.show();
  QApplication::processEvents();
  const QImage Picture = Window.grab().toImage();
  Window.hide();
  QImageWriter Writer(Path, "png");
  if (Writer.write(Picture)) return true;
  Error = Writer.errorString();
  return false;
}
