#pragma once

namespace chapters {

/// Registers the text programs of the company documents (91-93, 95, 96).
void registerDocumentTexts();

} // namespace chapters
