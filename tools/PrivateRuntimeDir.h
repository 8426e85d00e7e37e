#pragma once
// A runtime directory of the tool's own for Qt, when the environment gives none.
//
// Qt's platform layer looks up the user's runtime directory (XDG_RUNTIME_DIR).
// Run outside a desktop session (a terminal over ssh, a CI job, a container)
// there is none: Qt warns on standard error and falls back to a folder under
// the temporary directory shared by every run of the user, which stays behind.
// A one-shot tool needs nothing there that outlives it, so it gets a fresh
// directory of its own (mode 0700, as Qt requires), removed when the tool ends.
// Create one before the Q(Gui)Application and keep it until after it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class TPrivateRuntimeDir {
 public:
  // Sets XDG_RUNTIME_DIR for this process when it is unset or empty; Name
  // begins the directory's name (the tool's name).
  explicit TPrivateRuntimeDir(const char* Name) {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    FDir.emplace(QDir::tempPath() + QLatin1Char('/') + QLatin1String(Name) + QStringLiteral("-XXXXXX"));
    if (FDir->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FDir->path()));
  }
  TPrivateRuntimeDir(const TPrivateRuntimeDir&) = delete;
  TPrivateRuntimeDir& operator=(const TPrivateRuntimeDir&) = delete;

 private:
  std::optional<QTemporaryDir> FDir;
};
