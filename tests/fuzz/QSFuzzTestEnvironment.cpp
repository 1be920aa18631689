// The PDF library's look-up of the standard fonts has fontconfig keep a configuration it never
// frees; the leak checker is told of that one library only, so that the readers' own allocations
// stay checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
