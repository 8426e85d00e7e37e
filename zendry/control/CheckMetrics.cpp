#include "zendry/control/CheckMetrics.h"

#include <QApplication>
#include <QStyle>

namespace {

struct TCheckMetrics {
  int32_t Width = 13;
  int32_t Height = 13;
};

// The application's style decides; without a widgets application (a tool
// that only measures) the classic 13 x 13 glyph stands in.
TCheckMetrics Measure() {
  TCheckMetrics Metrics;
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QStyle* Style = QApplication::style();
    Metrics.Width = Style->pixelMetric(QStyle::PM_IndicatorWidth);
    Metrics.Height = Style->pixelMetric(QStyle::PM_IndicatorHeight);
  }
  return Metrics;
}

const TCheckMetrics& Metrics() {
  static const TCheckMetrics Measured = Measure();
  return Measured;
}

}  // namespace

int32_t CheckWidth() { return Metrics().Width; }
int32_t CheckHeight() { return Metrics().Height; }
