#include "app/parts.h"
#include "platform/forms/fontwarmup.h"
#include "shell/application.h"
#include "shell/foprog.h"

int main(int argc, char** argv)
{
    // Overlaps the font configuration with the start-up work before the first window.
    forms::startFontWarmUp();
    foprogApplication app(argc, argv);
    installQtTranslation(app);
    registerProgramParts();
    return foprog();
}
