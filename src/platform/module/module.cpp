#include "platform/module/module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace module {

namespace {

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString fileName(const char* name)
{
    return QStringLiteral("libbsz_%1.so").arg(QLatin1String(name));
}

} // namespace

QString modulePath(const char* name)
{
    const QString beside = programFolder() + QLatin1Char('/') + fileName(name);
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral(BSZ_BUILD_MODULE_DIR) + QLatin1Char('/') + fileName(name);
}

QFunctionPointer resolve(const char* name, const char* symbol, QString* error)
{
    // Loaded modules stay loaded for the run: what they handed out may still be in use.
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
    const std::lock_guard lock(guard);
    auto& library = loaded[name];
    if (!library)
        library = std::make_unique<QLibrary>(modulePath(name));
    QString why;
    QFunctionPointer f = nullptr;
    if (!library->isLoaded() && !library->load())
        why = library->errorString();
    else if (!(f = library->resolve(symbol)))
        why = QStringLiteral("nincs benne %1 belépési pont").arg(QLatin1String(symbol));
    if (!f && error)
        *error = QStringLiteral("A(z) %1 programrész nem tölthető be (%2).")
                     .arg(QFileInfo(library->fileName()).fileName(), why);
    return f;
}

} // namespace module
