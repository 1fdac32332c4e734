// The dumped tables of the coaches ("coaches") and the ballparks ("parks"): each record's columns and its
// row writer.
#pragma once

class CALENDAR_DATE;
class COACH;
class PARK;
class SQLDB_TABLE_OBJECT;

bool coach_sql_columns(SQLDB_TABLE_OBJECT* table);
// His age brought up to today; the salary in the world's currency (the extension's salary as stored).
// Without a table object an error and false.
bool coach_sql_row(SQLDB_TABLE_OBJECT* table, COACH& coach, const CALENDAR_DATE& today, double currency_factor);
bool park_sql_columns(SQLDB_TABLE_OBJECT* table);
bool park_sql_row(SQLDB_TABLE_OBJECT* table, const PARK& park);
