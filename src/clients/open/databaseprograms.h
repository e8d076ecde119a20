#pragma once

/// Puts the client database's programs on the menu: the index rebuild
/// ("Adatok rendezése") and the database repair of the open client.
void registerDatabasePrograms();
