#pragma once

// Shared modules of the program: a part whose libraries are large (the network, the
// spreadsheet writer) lives in a module of its own, loaded on its first use, so that
// they are not loaded at every start. A module has one C entry point.
//
//     using Get = void (*)(const QUrl*, qint64, qint64, QString*);
//     QString why;
//     auto get = module::entry<Get>("http", "bsz_http_get", &why);
//     if (!get)
//         return uzen12(..., why);

#include <QString>
#include <QtGlobal>

namespace module {

/// The file of the module `name`: "libbsz_<name>.so" beside the program, and only there
/// (a program copied without its modules has none). A test program of the build tree, which
/// does not stand beside them, is given their folder with setTestFolder().
QString modulePath(const char* name);

/// Where a test program finds the modules it has not got beside it (the build tree's
/// folder of them); empty: nowhere else. The program itself never sets it.
void setTestFolder(const QString& folder);

/// The address of the entry point `symbol` of the module `name`, loaded on first use and
/// kept loaded for the run. A file shorter than its own headers say (cut short in a copy) is
/// not loaded. nullptr when the module is missing, damaged or has no such entry point;
/// `error` then says which module, in words for the user ("A(z) libbsz_print.so programrész
/// hiányzik vagy sérült."), and the log says why.
QFunctionPointer resolve(const char* name, const char* symbol, QString* error = nullptr);

template <typename F> F entry(const char* name, const char* symbol, QString* error = nullptr)
{
    return reinterpret_cast<F>(resolve(name, symbol, error));
}

} // namespace module
