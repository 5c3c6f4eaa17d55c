/*
 * Resolves the file name against the current directory and starts it detached with the given
 * arguments. It returns false for a missing file or a failed start.
 */
#include "platform/qt/ProgramStart.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace orvane::platform {

bool StartProgramIfExists(const std::string& file, const std::vector<std::string>& args) {
  QString path = QDir::current().filePath(QString::fromStdString(file));
  if (!QFileInfo(path).isFile()) return false;
  QStringList list;
  for (const auto& a : args) list << QString::fromStdString(a);
  return QProcess::startDetached(path, list);
}

}  // namespace orvane::platform
