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

/// The file of the module `name`: "libbsz_<name>.so" beside the program; where the
/// program has not got it (a test program of the build tree), the build tree's own.
QString modulePath(const char* name);

/// The address of the entry point `symbol` of the module `name`, loaded on first use and
/// kept loaded for the run. nullptr when the module cannot be loaded or has no such entry
/// point; `error` then says why, in words for the user.
QFunctionPointer resolve(const char* name, const char* symbol, QString* error = nullptr);

template <typename F> F entry(const char* name, const char* symbol, QString* error = nullptr)
{
    return reinterpret_cast<F>(resolve(name, symbol, error));
}

} // namespace module
