/*
 * Registers an SQLite file layer that passes its calls on to the system's default layer, but lets
 * a test make reads and writes fail first. A test sets counts through Faults(), and a connection
 * opened under the name from FaultyVfsName() then meets them in Read and Write. The counts, the
 * last planted error code and the method tables are globals, so they are shared by every
 * connection on this layer, and no lock guards them.
 */
#include "FaultyVfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace enginetest {

namespace {

// SQLite hands back a plain sqlite3_file pointer that Real() casts to this type, so base has to
// stay the first member. The real layer's own file object lies in the same allocation, right
// behind this struct.
struct FaultyFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_io;
DiskFaults g_faults;
// Set by a planted failure and handed out by LastError; it stays set until Faults() is called with
// no failures pending.
int g_lastErrno = 0;

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultyFile*>(f)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }

// Counts each call, failed or not, in readsSeen. With failedReads at 2 the first two calls fail
// and the third reaches the real file; INT_MAX is never counted down, so it does not run out.
int Read(sqlite3_file* f, void* buf, int amt, sqlite3_int64 off) {
  ++g_faults.readsSeen;
  if (g_faults.failedReads > 0) {
    if (g_faults.failedReads != INT_MAX) --g_faults.failedReads;
    if (g_faults.shortReads) {
      // SQLite expects the missing part of a short read to be zero-filled. Here the whole buffer
      // is cleared, and no error code is recorded because no system call is meant to have failed.
      std::memset(buf, 0, static_cast<size_t>(amt));
      return SQLITE_IOERR_SHORT_READ;
    }
    g_lastErrno = 5;  // EIO
    return SQLITE_IOERR_READ;
  }
  return Real(f)->pMethods->xRead(Real(f), buf, amt, off);
}

int Write(sqlite3_file* f, const void* buf, int amt, sqlite3_int64 off) {
  if (g_faults.failedWrites > 0) {
    if (g_faults.failedWrites != INT_MAX) --g_faults.failedWrites;
    g_lastErrno = g_faults.writeErrno;
    errno = g_faults.writeErrno;  // as the failed system call leaves it
    return SQLITE_IOERR_WRITE;
  }
  return Real(f)->pMethods->xWrite(Real(f), buf, amt, off);
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReserved(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceChars(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  auto* ff = reinterpret_cast<FaultyFile*>(f);
  // This memory exists because szOsFile asks SQLite for room for both objects.
  ff->real = reinterpret_cast<sqlite3_file*>(ff + 1);
  int rc = g_real->xOpen(g_real, name, ff->real, flags, outFlags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open, so this follows what
  // the real layer did with its own pMethods.
  ff->base.pMethods = ff->real->pMethods ? &g_io : nullptr;
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g_real->xFullPathname(g_real, name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int LastError(sqlite3_vfs*, int n, char* out) {
  // A planted error code goes before the real layer's, which lets a caller tell a full disk from
  // other I/O errors.
  if (g_lastErrno != 0) return g_lastErrno;
  return g_real->xGetLastError ? g_real->xGetLastError(g_real, n, out) : 0;
}

}  // namespace

const char* FaultyVfsName() {
  // The static initializer runs once, however often the name is asked for. The default layer must
  // be looked up before the sizes and path limit below are taken from it.
  static const char* name = [] {
    g_real = sqlite3_vfs_find(nullptr);
    g_io = {};
    g_io.iVersion = 2;  // the shared-memory calls WAL needs; no memory mapping
    g_io.xClose = Close;
    g_io.xRead = Read;
    g_io.xWrite = Write;
    g_io.xTruncate = Truncate;
    g_io.xSync = Sync;
    g_io.xFileSize = FileSize;
    g_io.xLock = Lock;
    g_io.xUnlock = Unlock;
    g_io.xCheckReservedLock = CheckReserved;
    g_io.xFileControl = FileControl;
    g_io.xSectorSize = SectorSize;
    g_io.xDeviceCharacteristics = DeviceChars;
    g_io.xShmMap = ShmMap;
    g_io.xShmLock = ShmLock;
    g_io.xShmBarrier = ShmBarrier;
    g_io.xShmUnmap = ShmUnmap;
    g_vfs = {};
    g_vfs.iVersion = 1;
    g_vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "hl-faulty";
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    g_vfs.xAccess = Access;
    g_vfs.xFullPathname = FullPathname;
    g_vfs.xDlOpen = nullptr;
    g_vfs.xRandomness = Randomness;
    g_vfs.xSleep = Sleep;
    g_vfs.xCurrentTime = CurrentTime;
    g_vfs.xGetLastError = LastError;
    // Zero keeps the system's layer the default, so only connections that ask for this name can
    // meet planted faults.
    sqlite3_vfs_register(&g_vfs, 0);
    return g_vfs.zName;
  }();
  return name;
}

// Drops the recorded error code only if neither count has failures left at the time of the call.
DiskFaults& Faults() {
  if (g_faults.failedReads == 0 && g_faults.failedWrites == 0) g_lastErrno = 0;
  return g_faults;
}

}  // namespace enginetest
