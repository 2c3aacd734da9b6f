#pragma once

// Ends the event loop on SIGINT and SIGTERM, so that the store closes and an
// SQLite store folds its log back into its file before the server exits.
void QuitOnSignals();
