#include "toolkit/qt/QtShellIcons.h"

#include <array>
#include <functional>
#include <string_view>
#include <unordered_map>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStyle>

#include "toolkit/qt/QtBitmapLoader.h"

namespace {

constexpr int32_t SmallSize = 16;
constexpr int32_t LargeSize = 32;
// Icon identities seen by Qt's cache key; only a guard against rendering the
// same nameless icon on every lookup, so it is simply emptied when full.
constexpr size_t MaxCacheKeys = 1024;

struct TStandardIcon {
  QStyle::StandardPixmap Pixmap;
  const char* ThemeName;  // used when there is no style (no QApplication)
};

// The order documented in the header.
constexpr std::array<TStandardIcon, ShellStandardIconCount> StandardIcons = {{
    {QStyle::SP_FileIcon, "text-x-generic"},
    {QStyle::SP_FileLinkIcon, "emblem-symbolic-link"},
    {QStyle::SP_DirHomeIcon, "user-home"},
    {QStyle::SP_DirClosedIcon, "folder"},
    {QStyle::SP_DirOpenIcon, "folder-open"},
    {QStyle::SP_DirLinkIcon, "folder-remote"},
    {QStyle::SP_DriveFDIcon, "media-floppy"},
    {QStyle::SP_DriveCDIcon, "media-optical"},
    {QStyle::SP_DriveHDIcon, "drive-harddisk"},
    {QStyle::SP_DriveNetIcon, "network-server"},
    {QStyle::SP_DriveDVDIcon, "media-optical"},
    {QStyle::SP_ComputerIcon, "computer"},
    {QStyle::SP_DesktopIcon, "user-desktop"},
    {QStyle::SP_TrashIcon, "user-trash"},
    {QStyle::SP_MessageBoxInformation, "dialog-information"},
    {QStyle::SP_MessageBoxWarning, "dialog-warning"},
    {QStyle::SP_MessageBoxCritical, "dialog-error"},
    {QStyle::SP_MessageBoxQuestion, "dialog-question"},
    {QStyle::SP_DialogHelpButton, "help-contents"},
    {QStyle::SP_DialogOkButton, "dialog-ok"},
    {QStyle::SP_DialogCancelButton, "dialog-cancel"},
    {QStyle::SP_DialogSaveButton, "document-save"},
    {QStyle::SP_DialogOpenButton, "document-open"},
    {QStyle::SP_BrowserReload, "view-refresh"},
}};

// What the application can give: nothing, icons of the icon theme, or also a style.
enum TAppLevel { alNone, alGui, alWidgets };

TAppLevel AppLevel() {
  QCoreApplication* App = QCoreApplication::instance();
  if (qobject_cast<QApplication*>(App)) return alWidgets;
  if (qobject_cast<QGuiApplication*>(App)) return alGui;
  return alNone;
}

// The icon at Size x Size pixels, with Ratio device pixels per pixel (2 for
// the detailed copy a HiDPI screen shows): Qt may hand back a smaller pixmap
// when the icon has no such size; it is scaled to fit and centred on
// transparency.
TBitmap RenderIcon(const QIcon& Icon, int32_t Size, int32_t Ratio = 1) {
  const int32_t Pixels = Size * Ratio;
  QImage Cell(Pixels, Pixels, QImage::Format_ARGB32_Premultiplied);
  Cell.fill(Qt::transparent);
  if (!Icon.isNull()) {
    QImage Image = Icon.pixmap(QSize(Size, Size), qreal(Ratio)).toImage();
    if (!Image.isNull()) {
      Image.setDevicePixelRatio(1);
      if (Image.width() != Pixels && Image.height() != Pixels)
        Image = Image.scaled(Pixels, Pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      QPainter Painter(&Cell);
      Painter.drawImage((Pixels - Image.width()) / 2, (Pixels - Image.height()) / 2, Image);
    }
  }
  return BitmapFromQImage(Cell);
}

std::string PixelKey(const TBitmap& Small, const TBitmap& Large) {
  const auto Bytes = [](const TBitmap& B) {
    return std::string_view(reinterpret_cast<const char*>(B.Bits()),
                            size_t(B.Width()) * size_t(B.Height()) * sizeof(uint32_t));
  };
  const size_t Hash = std::hash<std::string_view>()(Bytes(Small)) * 31 + std::hash<std::string_view>()(Bytes(Large));
  return "pixels:" + std::to_string(Hash);
}

class TShellIcons {
 public:
  const TImageList& List(bool Large) {
    Prepare();
    return Large ? FLarge : FSmall;
  }

  int32_t IndexOf(const std::string& Path) {
    Prepare();
    if (FLevel == alNone) return 0;
    const std::optional<QIcon> Icon = IconOf(Path);
    return Icon ? Add(*Icon) : 0;
  }

  std::string KeyOf(int32_t Index) {
    Prepare();
    return Index >= 0 && size_t(Index) < FKeys.size() ? FKeys[size_t(Index)] : std::string();
  }

 private:
  // (Re)builds the standard part when the lists are new or the application
  // can now give more than when they were made.
  void Prepare() {
    const TAppLevel Level = AppLevel();
    if (FBuilt && Level <= FLevel) return;
    FBuilt = true;
    FLevel = Level;
    FSmall.Clear();
    FLarge.Clear();
    FKeys.clear();
    FIndexes.clear();
    FCacheKeys.clear();
    for (const TStandardIcon& Standard : StandardIcons) {
      QIcon Icon;
      if (Level == alWidgets)
        Icon = QApplication::style()->standardIcon(Standard.Pixmap);
      else if (Level == alGui)
        Icon = QIcon::fromTheme(QString::fromLatin1(Standard.ThemeName));
      Append(Icon, true);
    }
  }

  // The icon for Path, or nullopt for "the standard file icon".
  std::optional<QIcon> IconOf(const std::string& Path) const {
    if (Path.find('\0') == std::string::npos) {
      const QFileInfo Info(QString::fromUtf8(Path.data(), qsizetype(Path.size())));
      if (!Path.empty() && Info.exists()) {
        QIcon Icon = FLevel == alWidgets ? QFileIconProvider().icon(Info) : QAbstractFileIconProvider().icon(Info);
        if (!Icon.isNull()) return Icon;
      }
    }
    return TypeIcon(Path);
  }

  // The icon of the type that the name's extension tells, without touching the disk.
  // The type database is never given a NUL character (Qt's reads outside its
  // cache on such names): the name is looked up without them.
  static std::optional<QIcon> TypeIcon(const std::string& Path) {
    QString Name = QFileInfo(QString::fromUtf8(Path.data(), qsizetype(Path.size()))).fileName();
    Name.remove(QChar(u'\0'));
    // ".txt" alone would be a hidden file without extension; here it names the type.
    if (Name.startsWith(QLatin1Char('.')) && Name.count(QLatin1Char('.')) == 1) Name.prepend(QLatin1Char('x'));
    const QMimeDatabase Types;
    const QMimeType Type = Types.mimeTypeForFile(Name, QMimeDatabase::MatchExtension);
    if (!Type.isValid() || Type.isDefault()) return std::nullopt;
    for (const QString& IconName : {Type.iconName(), Type.genericIconName()})
      if (!IconName.isEmpty() && QIcon::hasThemeIcon(IconName)) return QIcon::fromTheme(IconName);
    return std::nullopt;
  }

  // The index of Icon, appending it when no held icon is the same.
  int32_t Add(const QIcon& Icon) {
    if (Icon.name().isEmpty()) {
      if (auto Found = FCacheKeys.find(Icon.cacheKey()); Found != FCacheKeys.end()) return Found->second;
    } else if (auto Found = FIndexes.find(ThemeKey(Icon)); Found != FIndexes.end()) {
      return Found->second;
    }
    return Append(Icon, false);
  }

  static std::string ThemeKey(const QIcon& Icon) { return "theme:" + Icon.name().toStdString(); }

  // Standard icons are always appended, to keep their documented indexes; a
  // key met twice keeps its first index.
  int32_t Append(const QIcon& Icon, bool Standard) {
    TBitmap Small = RenderIcon(Icon, SmallSize);
    TBitmap Large = RenderIcon(Icon, LargeSize);
    std::string Key = Icon.name().isEmpty() ? PixelKey(Small, Large) : ThemeKey(Icon);
    auto Found = FIndexes.find(Key);
    int32_t Index;
    if (Found != FIndexes.end() && !Standard) {
      Index = Found->second;
    } else {
      Index = FSmall.Add(Small);
      FLarge.Add(Large);
      // What a HiDPI screen shows instead: the icon at twice the pixels.
      FSmall.SetDetail(Index, RenderIcon(Icon, SmallSize, 2), 2);
      FLarge.SetDetail(Index, RenderIcon(Icon, LargeSize, 2), 2);
      FKeys.push_back(Key);
      if (Found == FIndexes.end()) FIndexes.emplace(std::move(Key), Index);
    }
    if (Icon.name().isEmpty()) {
      if (FCacheKeys.size() >= MaxCacheKeys) FCacheKeys.clear();
      FCacheKeys.emplace(Icon.cacheKey(), Index);
    }
    return Index;
  }

  bool FBuilt = false;
  TAppLevel FLevel = alNone;
  TImageList FSmall{SmallSize, SmallSize};
  TImageList FLarge{LargeSize, LargeSize};
  std::vector<std::string> FKeys;                        // by index
  std::unordered_map<std::string, int32_t> FIndexes;     // by key
  std::unordered_map<qint64, int32_t> FCacheKeys;        // nameless icons by Qt's cache key
};

TShellIcons& ShellIcons() {
  static TShellIcons Instance;
  return Instance;
}

}  // namespace

const TImageList& ShellIconList(bool Large) { return ShellIcons().List(Large); }

int32_t ShellIconIndex(const std::string& Path, bool) { return ShellIcons().IndexOf(Path); }

std::string ShellIconKey(int32_t Index) { return ShellIcons().KeyOf(Index); }

void UseDesktopIconTheme() {
  if (!QIcon::themeName().isEmpty() && QIcon::themeName() != QLatin1String("hicolor")) return;
  QStringList Folders;
  for (const QString& Data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    Folders << Data + QStringLiteral("/icons");
  QStringList Search = QIcon::themeSearchPaths();
  for (const QString& Folder : Folders)
    if (!Search.contains(Folder)) Search << Folder;
  QIcon::setThemeSearchPaths(Search);
  for (const char* Theme : {"Adwaita", "breeze", "Tango", "hicolor"})
    for (const QString& Folder : Search)
      if (QFileInfo::exists(Folder + QLatin1Char('/') + QLatin1String(Theme) + QStringLiteral("/index.theme"))) {
        QIcon::setThemeName(QLatin1String(Theme));
        return;
      }
}
