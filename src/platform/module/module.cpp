#include "platform/module/module.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace module {

namespace {

QString& testFolder()
{
    static QString folder;
    return folder;
}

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

template <typename T> bool readAt(QFile& f, qint64 offset, T* out)
{
    return f.seek(offset) && f.read(reinterpret_cast<char*>(out), sizeof(T)) == qint64(sizeof(T));
}

/// How far the file must reach by what its ELF header says: its program headers, the end of
/// every segment's bytes in the file, and its section headers. The loader maps the segments
/// without looking at the file's size, and touching a page past the end is a bus error.
template <typename Ehdr, typename Phdr> std::optional<quint64> elfEnd(QFile& f)
{
    Ehdr eh;
    if (!readAt(f, 0, &eh) || eh.e_phentsize != sizeof(Phdr))
        return std::nullopt;
    quint64 end = quint64(eh.e_phoff) + quint64(eh.e_phnum) * sizeof(Phdr);
    for (unsigned i = 0; i < eh.e_phnum; ++i) {
        Phdr ph;
        if (!readAt(f, qint64(eh.e_phoff + i * sizeof(Phdr)), &ph))
            return std::nullopt;
        end = std::max(end, quint64(ph.p_offset) + quint64(ph.p_filesz));
    }
    if (eh.e_shnum > 0)
        end = std::max(end, quint64(eh.e_shoff) + quint64(eh.e_shnum) * eh.e_shentsize);
    return end;
}

/// Why the open file cannot be a whole shared module, in words for the log; empty when it can.
QString wholeModule(QFile& f)
{
    unsigned char ident[EI_NIDENT];
    if (f.read(reinterpret_cast<char*>(ident), EI_NIDENT) != EI_NIDENT ||
        std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("not an ELF file");
    std::optional<quint64> end;
    if (ident[EI_CLASS] == ELFCLASS64)
        end = elfEnd<Elf64_Ehdr, Elf64_Phdr>(f);
    else if (ident[EI_CLASS] == ELFCLASS32)
        end = elfEnd<Elf32_Ehdr, Elf32_Phdr>(f);
    if (!end)
        return QStringLiteral("the ELF headers cannot be read");
    if (quint64(f.size()) < *end)
        return QStringLiteral("cut short: %1 bytes of %2").arg(f.size()).arg(*end);
    return {};
}

/// Loads the module `path` after checking it whole; nullptr with `why` when it is not. The
/// loader is given the path itself, which it maps as it stands (QLibrary would first try a
/// subfolder for the processor, "haswell/", which the check never saw), and the file it mapped
/// must be the one the check read: one put in its place meanwhile is not kept.
void* loadChecked(const QString& path, QString& why)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }
    void* handle = nullptr;
    {
        QFile f;
        if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            why = f.errorString();
        else
            why = wholeModule(f);
    }
    if (why.isEmpty()) {
        handle = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
        struct stat checked, mapped;
        if (!handle) {
            why = QString::fromLocal8Bit(::dlerror());
        } else if (::fstat(fd, &checked) != 0 || ::stat(name.constData(), &mapped) != 0 ||
                   checked.st_dev != mapped.st_dev || checked.st_ino != mapped.st_ino) {
            ::dlclose(handle);
            handle = nullptr;
            why = QStringLiteral("replaced while it was checked");
        }
    }
    ::close(fd);
    return handle;
}

} // namespace

void setTestFolder(const QString& folder)
{
    testFolder() = folder;
}

QString modulePath(const char* name)
{
    const QString beside = programFolder() + QLatin1Char('/') + fileName(name);
    if (testFolder().isEmpty() || QFileInfo::exists(beside))
        return beside;
    return testFolder() + QLatin1Char('/') + fileName(name);
}

QFunctionPointer resolve(const char* name, const char* symbol, QString* error)
{
    // Loaded modules stay loaded for the run: what they handed out may still be in use.
    static std::mutex guard;
    static std::map<std::string, void*> loaded;
    const std::lock_guard lock(guard);
    void*& handle = loaded[name];
    const QString path = modulePath(name);
    QString why;
    if (!handle)
        handle = loadChecked(path, why);
    QFunctionPointer f = nullptr;
    if (handle && !(f = reinterpret_cast<QFunctionPointer>(::dlsym(handle, symbol))))
        why = QStringLiteral("no entry point %1").arg(QLatin1String(symbol));
    if (!f) {
        // The loader's words and the path are for the log; the user is told what is missing.
        qWarning().noquote() << path << why;
        if (error)
            *error =
                QStringLiteral("A(z) %1 programrész hiányzik vagy sérült.").arg(fileName(name));
    }
    return f;
}

} // namespace module
