#pragma once
#include <string>

#include "classroom/class_verdict_record.h"

// The export of a class's verdicts as Russian spreadsheets open it: UTF-8
// with a byte order mark, ";" between fields, CRLF between rows.
std::string VerdictCsvHeader();
std::string VerdictCsvRow(const TStoredVerdict& row);
