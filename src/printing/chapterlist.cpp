#include "printing/chapters.h"

// One line per text program, in print-code order. Each program lives in a file of its own
// that defines the function named here.

namespace printing {

const std::vector<ChapterProgram>& chapterPrograms()
{
    static const std::vector<ChapterProgram> all{};
    return all;
}

} // namespace printing
