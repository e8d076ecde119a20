#include "app/parts.h"
#include "shell/application.h"
#include "shell/foprog.h"

int main(int argc, char** argv)
{
    foprogApplication app(argc, argv);
    installQtTranslation(app);
    registerProgramParts();
    return foprog();
}
