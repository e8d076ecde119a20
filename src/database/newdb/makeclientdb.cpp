// Makes, at build time, the new client database and client copy that every new client/year
// starts from: copies of them are what a creation writes, far quicker than creating the
// tables one by one.

#include "database/createab.h"
#include "platform/table/error.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CONTAINER CEGALL\n", argv[0]);
        return 2;
    }
    try {
        writeNewClientDatabases(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]));
    } catch (const tbl::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
