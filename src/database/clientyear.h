#pragma once

#include <QString>

/// One client's data for one year, as the database layer is handed it: the
/// run-wide state is read by the callers, never below them.
struct ClientYear
{
    QString folder;        ///< the client/year folder, ending with '/'
    QString code;          ///< the client's code, three digits
    int year = 0;          ///< the report year
    QString build;         ///< the build of this program that stamps new data
    QString programFolder; ///< the program folder, ending with '/'
};
