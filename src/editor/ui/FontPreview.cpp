/*
 * A framed picture box that draws its Surface page inside its frame and keeps the page matched to
 * the box's inner size and to the screen's pixel ratio. Resizes follow the contents rect. Showing
 * the widget and moving it to another screen read the ratio again, and emit PixelRatioChanged only
 * when it really changed, so that the owner redraws. A dropped local file is tried as the
 * background, and Dropped follows every drop that carries URLs.
 */
#include "editor/ui/FontPreview.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

#include "editor/ui/PictureFiles.h"

FontPreview::FontPreview(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setLineWidth(2);
  setAcceptDrops(true);
  // Called at construction so the page starts at the screen's ratio; no signal is emitted here.
  FollowScreenRatio();
}

bool FontPreview::FollowScreenRatio() {
  const double ratio = devicePixelRatioF();
  // Comparing with the page's own ratio makes repeated show and screen events do nothing unless
  // the ratio differs.
  if (ratio == page_.PixelRatio()) {
    return false;
  }
  page_.SetPixelRatio(ratio);
  return true;
}

bool FontPreview::LoadBackground(const QString& path) {
  const QImage picture = ReadPictureFile(path);
  if (picture.isNull()) {
    return false;
  }
  // The box keeps its size: the picture shows from its top-left corner, clipped to the box.
  const int width = page_.Width();
  const int height = page_.Height();
  page_.SetBasePicture(picture.convertToFormat(QImage::Format_RGB32));
  page_.Resize(width, height);
  page_.Clear();
  return true;
}

void FontPreview::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  if (FollowScreenRatio()) {
    emit PixelRatioChanged();
  }
}

void FontPreview::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The page takes the inner size only, so the frame's border is never drawn over.
  page_.Resize(contentsRect().width(), contentsRect().height());
}

bool FontPreview::event(QEvent* event) {
  // Qt tells a widget of a change of screen by this event.
  if (event->type() == QEvent::ScreenChangeInternal && FollowScreenRatio()) {
    emit PixelRatioChanged();
  }
  return QFrame::event(event);
}

void FontPreview::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), page_.Image());
}

void FontPreview::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) {
    event->acceptProposedAction();
  }
}

void FontPreview::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty()) {
    return;
  }
  event->acceptProposedAction();
  // Only the first dropped file counts.
  if (urls.first().isLocalFile()) {
    LoadBackground(urls.first().toLocalFile());
  }
  // Emitted also when the file was not local or not a picture, so the owner redraws over whatever
  // background is current.
  emit Dropped();
}
