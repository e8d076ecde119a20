// Makes the database every new program folder starts from, at build time:
// a copy of it is what the first start in a folder writes, far quicker than
// creating the tables one by one.

#include "shell/core/progtables.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    QFile::remove(path);
    try {
        progtables::writeNewDatabase(path);
    } catch (const tbl::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
