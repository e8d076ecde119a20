#pragma once

// Found before Qt's own header by the libraries of the core floor only (bsz_check_floor):
// every Qt PrintSupport header includes it, so a core that includes one fails here.
#error "A core includes a Qt PrintSupport header: widgets, painting and printing belong to the screens"
