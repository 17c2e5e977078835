#include "player/reader/SlotFile.h"

#include <QBuffer>
#include <QDataStream>
#include <cstring>

#include "player/presentation/DisplaySurfaces.h"

namespace {

constexpr char kMark[] = "ZUNTA-SLOT\n";
// Version 1 lacks the place of a page-full wait (waitAt), which that version never saved at; this
// player reads both and writes 2.
constexpr quint32 kVersion = 2;
constexpr auto kStreamVersion = QDataStream::Qt_6_4;
// Larger pictures than this are no surface of the player.
constexpr int kLargestSide = 16384;
// How many characters of the page the slot page shows.
constexpr int kSummaryWords = 40;

void WriteImage(QDataStream& out, const QImage& image) {
  out << qint32(image.width()) << qint32(image.height()) << qint32(image.format())
      << image.colorTable();
  if (!image.isNull()) {
    out.writeRawData(reinterpret_cast<const char*>(image.constBits()),
                     static_cast<int>(image.sizeInBytes()));
  }
}

bool ReadImage(QDataStream& in, QImage& image) {
  qint32 width = 0;
  qint32 height = 0;
  qint32 format = 0;
  QList<QRgb> colors;
  in >> width >> height >> format >> colors;
  if (in.status() != QDataStream::Ok || width < 0 || height < 0 || width > kLargestSide ||
      height > kLargestSide) {
    return false;
  }
  // A null picture: no surface has a base picture until one is loaded.
  if (width == 0 || height == 0) {
    image = QImage();
    return true;
  }
  if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats) {
    return false;
  }
  image = QImage(width, height, static_cast<QImage::Format>(format));
  if (image.isNull()) {
    return false;
  }
  image.setColorTable(colors);
  const auto size = static_cast<int>(image.sizeInBytes());
  return in.readRawData(reinterpret_cast<char*>(image.bits()), size) == size;
}

// Every field of the player state that belongs to play, in the record's order.
template <typename State, typename Visit>
void VisitPlayFields(State& s, Visit&& v) {
  v(s.InputArrived);
  for (auto& line : s.ScriptLines) {
    v(line);
  }
  v(s.CurrentLine);
  for (auto& flag : s.Flags) {
    v(flag);
  }
  for (auto& flag : s.StrFlags) {
    v(flag);
  }
  v(s.SelectResult);
  for (auto& n : s.LastSpriteDraw) {
    v(n);
  }
  for (auto& n : s.LastImageDraw) {
    v(n);
  }
  v(s.ShadowColor);
  v(s.ShadowOffsetX);
  v(s.ShadowOffsetY);
  v(s.KeyBuffer);
  v(s.MouseBuffer);
  v(s.MouseX);
  v(s.MouseY);
  v(s.InputCaption);
  v(s.InputMessage);
  v(s.InputText);
  v(s.TextAreaTop);
  v(s.TextAreaLeft);
  v(s.TextAreaBottom);
  v(s.TextAreaRight);
  v(s.PrevPageShown);
  v(s.EffectBusy);
  v(s.CursorX);
  v(s.CursorY);
  v(s.TextHidden);
  v(s.ScreenWidth);
  v(s.ScreenHeight);
  v(s.LineClosed);
  v(s.StepTextPacing);
  v(s.StepTextActive);
  v(s.StepTextMode);
  v(s.PrintingText);
  v(s.CharSpaceX);
  v(s.CharSpaceY);
  v(s.SkipKeyHeld);
  v(s.MessageSkipEnabled);
  v(s.AutoPTO);
  v(s.ChoiceOpen);
  v(s.JumpAtCloseLine);
  v(s.ChoiceCloseTarget);
  v(s.RightClickDisabled);
  for (auto& item : s.ChoiceItems) {
    v(item);
  }
  v(s.ChoiceIndex);
  v(s.ChoiceCount);
  v(s.ChoiceSavedX);
  v(s.ChoiceSavedY);
  v(s.SelectPosX);
  v(s.SelectPosY);
  v(s.SelectRowGap);
  v(s.FullScreen);
  v(s.SavedClientHeight);
  v(s.SavedClientWidth);
  v(s.ScriptName);
}

template <typename Snapshot, typename Visit>
void VisitSnapshot(Snapshot& snapshot, Visit&& v) {
  VisitPlayFields(snapshot.state, v);
  for (auto& surface : snapshot.surfaces) {
    v(surface.bitmap);
    v(surface.base);
    v(surface.x);
    v(surface.y);
    v(surface.textColor);
    v(surface.font.face);
    v(surface.font.points);
    v(surface.font.bold);
    v(surface.font.italic);
  }
  v(snapshot.caption);
  v(snapshot.clientWidth);
  v(snapshot.clientHeight);
  v(snapshot.fullScreen);
  v(snapshot.music);
  v(snapshot.wait);
  v(snapshot.backlogPages);
  v(snapshot.pageText);
}

struct Writer {
  QDataStream& out;
  void operator()(const QImage& image) { WriteImage(out, image); }
  void operator()(WaitKind wait) { out << qint32(wait); }
  void operator()(int value) { out << qint32(value); }
  template <typename T>
  void operator()(const T& value) {
    out << value;
  }
};

struct Reader {
  QDataStream& in;
  bool ok = true;
  void operator()(QImage& image) { ok = ReadImage(in, image) && ok; }
  void operator()(WaitKind& wait) {
    qint32 value = 0;
    in >> value;
    ok = ok && value >= qint32(WaitKind::None) && value <= qint32(WaitKind::Dialog);
    wait = static_cast<WaitKind>(value);
  }
  void operator()(int& value) {
    qint32 read = 0;
    in >> read;
    value = read;
  }
  template <typename T>
  void operator()(T& value) {
    in >> value;
  }
};

QByteArray EncodeSummary(const SlotSummary& summary) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  summary.thumbnail.save(&buffer, "PNG");
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(kStreamVersion);
  out << summary.saved << summary.words << png;
  return bytes;
}

// Opens a slot file's stream behind its mark and version; the version, or 0 when the file is not
// ours or of a version this player does not read.
quint32 OpenSlot(QDataStream& in) {
  char mark[sizeof kMark - 1];
  if (in.readRawData(mark, sizeof mark) != sizeof mark ||
      std::memcmp(mark, kMark, sizeof mark) != 0) {
    return 0;
  }
  quint32 version = 0;
  in >> version;
  return in.status() == QDataStream::Ok && version >= 1 && version <= kVersion ? version : 0;
}

// Whether a snapshot read from a file is one play can go on from: every number that indexes a
// table or sizes the window lies in its range, and every surface has its bitmap.
bool Plausible(const PlaySnapshot& snapshot) {
  const PlayerState& s = snapshot.state;
  constexpr int kLargestClient = 4096;
  if (s.CurrentLine < -1 || s.CurrentLine >= PlayerState::kLastLine ||
      s.ChoiceCount > s.ChoiceItems.size() || s.ChoiceIndex < -1 ||
      s.ChoiceIndex >= static_cast<int>(s.ChoiceItems.size()) || snapshot.clientWidth < 1 ||
      snapshot.clientHeight < 1 || snapshot.clientWidth > kLargestClient ||
      snapshot.clientHeight > kLargestClient || snapshot.waitAt < 0) {
    return false;
  }
  for (const SurfaceSnapshot& surface : snapshot.surfaces) {
    if (surface.bitmap.isNull()) {
      return false;
    }
  }
  return true;
}

std::optional<SlotSummary> ReadSummary(QDataStream& in) {
  QByteArray bytes;
  in >> bytes;
  QDataStream part(bytes);
  part.setVersion(kStreamVersion);
  SlotSummary summary;
  QByteArray png;
  part >> summary.saved >> summary.words >> png;
  if (in.status() != QDataStream::Ok || part.status() != QDataStream::Ok ||
      !summary.thumbnail.loadFromData(png, "PNG")) {
    return std::nullopt;
  }
  return summary;
}

}  // namespace

SlotSummary SummaryOf(const PlaySnapshot& snapshot) {
  SlotSummary summary;
  summary.saved = QDateTime::currentDateTime();
  // At a full page inside a line the line's words went to the backlog as the page filled.
  const QString& words = snapshot.pageText.isEmpty() && !snapshot.backlogPages.isEmpty()
                             ? snapshot.backlogPages.last()
                             : snapshot.pageText;
  summary.words = words.simplified().left(kSummaryWords);
  summary.thumbnail = snapshot.surfaces[0].bitmap.scaled(
      kThumbnailWidth, kThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return summary;
}

QByteArray EncodeSlot(const SlotSummary& summary, const PlaySnapshot& snapshot) {
  QByteArray body;
  {
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    VisitSnapshot(snapshot, Writer{out});
    out << qint32(snapshot.waitAt);
  }
  QByteArray bytes(kMark, sizeof kMark - 1);
  QDataStream out(&bytes, QIODevice::Append);
  out.setVersion(kStreamVersion);
  out << kVersion << EncodeSummary(summary) << qCompress(body, 1);
  return bytes;
}

std::optional<SlotSummary> DecodeSlotSummary(QIODevice& file) {
  QDataStream in(&file);
  in.setVersion(kStreamVersion);
  if (OpenSlot(in) == 0) {
    return std::nullopt;
  }
  std::optional<SlotSummary> summary = ReadSummary(in);
  // The saved point follows as one block of the length its size field gives: a file cut short
  // shows as damaged without reading the block itself.
  quint32 length = 0;
  in >> length;
  if (in.status() != QDataStream::Ok || in.device()->bytesAvailable() != length) {
    return std::nullopt;
  }
  return summary;
}

std::optional<PlaySnapshot> DecodeSlot(const QByteArray& bytes) {
  QDataStream in(bytes);
  in.setVersion(kStreamVersion);
  const quint32 version = OpenSlot(in);
  if (version == 0 || !ReadSummary(in)) {
    return std::nullopt;
  }
  QByteArray compressed;
  in >> compressed;
  const QByteArray body = qUncompress(compressed);
  if (in.status() != QDataStream::Ok || !in.atEnd() || body.isEmpty()) {
    return std::nullopt;
  }
  QDataStream fields(body);
  fields.setVersion(kStreamVersion);
  PlaySnapshot snapshot;
  Reader reader{fields};
  VisitSnapshot(snapshot, reader);
  if (version >= 2) {
    reader(snapshot.waitAt);
  }
  if (!reader.ok || fields.status() != QDataStream::Ok || !fields.atEnd() || !Plausible(snapshot)) {
    return std::nullopt;
  }
  return snapshot;
}
