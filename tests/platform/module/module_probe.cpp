// A program of its own that loads one module as the program does, with nothing set for
// tests: what a copy of the program finds beside itself, it loads, and nothing else.
//
//     module_probe <module> <entry point>   prints "loaded" or the user's message

#include "platform/module/module.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QString why;
    const bool loaded = module::resolve(argv[1], argv[2], &why) != nullptr;
    std::printf("%s\n", loaded ? "loaded" : why.toUtf8().constData());
    return loaded ? 0 : 1;
}
