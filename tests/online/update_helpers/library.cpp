// The library the NEEDS_LIBRARY stand-in is linked to; it is never installed where the system's
// loader looks.
int MissingLibraryValue() {
  return 0;
}
