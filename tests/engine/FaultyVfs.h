#pragma once
// A SQLite file layer over the system's that fails reads and writes on request,
// as a failing disk does: reads that error out or come back short (zero-filled),
// and writes that fail with a given system error (ENOSPC: the disk is full).
#include <climits>

namespace enginetest {

struct DiskFaults {
  int failedReads = 0;    // the next this many reads fail (INT_MAX: for ever)
  bool shortReads = false;  // a failed read comes back short instead of as an error
  int failedWrites = 0;   // the next this many writes fail
  int writeErrno = 0;     // the system error behind a failed write
  int readsSeen = 0;
};

// Registers the layer on first use and returns its name for Prefs.
const char* FaultyVfsName();
// The faults to plant; reset between tests.
DiskFaults& Faults();

}  // namespace enginetest
