#pragma once

// Release of SQLite handles held by shared pointers.

struct sqlite3;
struct sqlite3_stmt;

/// Closes a connection handle with sqlite3_close.
struct SQLiteDatabaseDeleter {
    void operator()(sqlite3* database) const;
};

/// Finalises a compiled statement with sqlite3_finalize.
struct SQLiteStatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
};
