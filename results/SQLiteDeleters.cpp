#include "results/SQLiteDeleters.h"

#include <sqlite3.h>

void SQLiteDatabaseDeleter::operator()(sqlite3* database) const
{
    // close_v2 defers the close until the last compiled statement is gone, so
    // a statement still held by a use never outlives a dangling handle.
    sqlite3_close_v2(database);
}

void SQLiteStatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}
