// The floor of the first-page measurement: a minimal Qt program that shows the same page as the
// player's first-page novel (a picture and a line of text with its shadow in a 640 x 480 window)
// and does nothing else.
//   bare_page PICTURE TEXT
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class Page : public QWidget {
 public:
  Page(const QString& picture, const QString& text) : page_(640, 480, QImage::Format_RGB32) {
    page_.fill(Qt::black);
    QPainter painter(&page_);
    painter.drawImage(0, 0, QImage(picture));
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(19);
    painter.setFont(font);
    const int baseline = QFontMetrics(font).height() + QFontMetrics(font).ascent();
    painter.setPen(Qt::black);
    painter.drawText(2, baseline + 2, text);
    painter.setPen(Qt::white);
    painter.drawText(0, baseline, text);
    painter.end();
    setFixedSize(640, 480);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, page_); }

 private:
  QImage page_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 3) {
    return 2;
  }
  Page page(arguments[1], arguments[2]);
  page.show();
  return QApplication::exec();
}
